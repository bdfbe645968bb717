// Folianto's own set-up of its application object.
#include "app/application.h"
#include "testutil.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The windows carry the id of Folianto's own desktop entry, by which the desktop (under
// Wayland by that alone) shows them with the entry's icon and name.
TEST(SetUpApplication, WindowsCarryTheDesktopEntrysId) {
    SetUpApplication();
    EXPECT_EQ(testutil::desktopEntryProgram(QGuiApplication::desktopFileName()), "folianto");
}
