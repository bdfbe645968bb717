// The windowing platforms Kestrune asks for: only those whose display the environment names
// and whose plugin is there; and the desktop id its dialogs carry.
#include "extractor/displayplatform.h"
#include "testutil.h"

#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <gtest/gtest.h>

TEST(DialogPlatformRequest, OnlyNamedDisplaysWithTheirPlugin) {
    struct Case {
        const char* wayland;
        const char* x11;
        bool waylandPlugin;
        const char* request;
    };
    const Case cases[] = {
        {"", "", true, ""},
        {"", ":0", true, "xcb;offscreen"},
        {"wayland-0", "", true, "wayland;offscreen"},
        {"wayland-0", ":0", true, "wayland;xcb;offscreen"},
        {"wayland-0", ":0", false, "xcb;offscreen"},
        {"wayland-0", "", false, "offscreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wayland) + " / " + c.x11 + " / " +
                     (c.waylandPlugin ? "1" : "0"));
        EXPECT_EQ(DialogPlatformRequest(c.wayland, c.x11, c.waylandPlugin), QByteArray(c.request));
    }
}

TEST(PlatformPluginInstalled, FindsTheToolkitsOwnPlugins) {
    EXPECT_TRUE(PlatformPluginInstalled(QStringLiteral("offscreen"))); // the tests run on it
    EXPECT_FALSE(PlatformPluginInstalled(QStringLiteral("nonesuch")));
}

// Kestrune's dialogs carry the id of its own desktop entry, not Folianto's, and a program
// icon: a window without one shows a generic icon in its title bar and the window list.
TEST(SetUpDialogApplication, DialogsCarryTheDesktopEntrysIdAndAnIcon) {
    QGuiApplication::setWindowIcon(QIcon());
    SetUpDialogApplication();
    EXPECT_EQ(testutil::desktopEntryProgram(QGuiApplication::desktopFileName()), "kestrune");
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    QDialog dialog; // as the file and folder dialogs take it
    EXPECT_EQ(dialog.windowIcon().cacheKey(), icon.cacheKey());
}
