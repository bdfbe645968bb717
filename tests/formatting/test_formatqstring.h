// Text comparisons that show both texts readably when they differ.
#pragma once

#include <QString>
#include <gtest/gtest.h>

#define EXPECT_QSTREQ(actual, expected)                                                            \
    EXPECT_EQ(QString(actual).toStdString(), QString(expected).toStdString())
