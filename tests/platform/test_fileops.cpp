// Paths and entries of the file system.
#include "platform/fileops.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, GetTheirFinalDelimiterOnlyWhenMissing) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/books"), "/data/books/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/data/books/"), "/data/books/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("books"), "books/");
}

} // namespace
