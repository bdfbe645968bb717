// The windowing platforms Kestrune asks for: only those whose display the environment names.
#include "extractor/displayplatform.h"

#include <gtest/gtest.h>

TEST(DialogPlatformRequest, OnlyNamedDisplays) {
    struct Case {
        const char* wayland;
        const char* x11;
        const char* request;
    };
    const Case cases[] = {
        {"", "", ""},
        {"", ":0", "xcb;offscreen"},
        {"wayland-0", "", "wayland;offscreen"},
        {"wayland-0", ":0", "wayland;xcb;offscreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wayland) + " / " + c.x11);
        EXPECT_EQ(DialogPlatformRequest(c.wayland, c.x11), QByteArray(c.request));
    }
}
