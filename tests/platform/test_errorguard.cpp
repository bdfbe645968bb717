// The guard around event-loop entry points, and the embedded version record.
#include "platform/errorguard.h"
#include "platform/scripteddialogs.h"
#include "platform/versionrecord.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(ErrorGuard, ShowsTheMessageAndGoesOn) {
    TScriptedDialogs dialogs;
    SetErrorBoxCaption("Tarvisco Folianto");
    bool after = false;
    RunGuarded(dialogs, [] { throw EConvertError("''x'' is not a valid integer value"); });
    RunGuarded(dialogs, [] { throw EInOutError("No such file or directory", 2); });
    RunGuarded(dialogs, [&] { after = true; });
    EXPECT_TRUE(after);
    EXPECT_EQ(dialogs.Errors(),
              (QStringList{"''x'' is not a valid integer value", "No such file or directory"}));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].caption, "Tarvisco Folianto");
}

TEST(VersionRecord, FoundInEveryExecutableOnly) {
    TVersionRecordNumbers n;
    ASSERT_TRUE(ReadVersionRecord(QCoreApplication::applicationFilePath(), n));
    EXPECT_EQ(n.major, 1);
    EXPECT_EQ(n.minor, 2);
    EXPECT_EQ(n.release, 0);
    EXPECT_EQ(n.build, 0);
    // The platform library holds the reader but no record of its own.
    EXPECT_FALSE(ReadVersionRecord(QStringLiteral(FOLIANTO_PLATFORM_LIB), n));
}

} // namespace
