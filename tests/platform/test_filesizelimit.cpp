// The start-up step that lets a write past the file-size limit fail instead of ending the
// program.
#include "platform/exceptions.h"
#include "platform/filebytes.h"
#include "platform/filesizelimit.h"
#include "testutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Under a limit set as a shell sets it (the signal at its default action), the process lives
// on: the save past the limit fails with the system's text for EFBIG and the file's name, and
// the old file stays as it was, with nothing beside it. The save runs in a child process, so
// that the test itself is never limited.
TEST(FileSizeLimit, AWritePastTheLimitFailsAndTheProgramGoesOn) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    testutil::writeBytes(path, "old");
    const QByteArray big(20000, 'x');
    EXPECT_EXIT(
        {
            testutil::SaveUntilKilled(4096, [&] {
                LetWritesFailPastFileSizeLimit();
                try {
                    SaveBytesAtomically(path, big);
                } catch (const EInOutError& e) {
                    std::fprintf(stderr, "%s %s\n", e.ErrorCode() == EFBIG ? "EFBIG" : "other",
                                 e.what());
                }
            });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "EFBIG File too large: .*/report\\.txt\n");
    EXPECT_EQ(testutil::readBytes(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"report.txt"});
}

} // namespace
