// The yes-or-no question, the pause and the abort.
#include "extractor/prompts.h"
#include "platform/exceptions.h"
#include "platform/scriptedconsole.h"

#include <gtest/gtest.h>

namespace {

// Printed after each line that is neither answer, while "User> " is printed only once. For
// {"yes\t", "n", "NO"} two lines are rejected, so the transcript is "User> " plus kAgain twice,
// and the result is false.
const QString kAgain = QStringLiteral("Please answer \"yes\" or \"no\".\nUser> ");

// Answers match "yes" or "no" in any letter case, but exactly. Surrounding blanks, abbreviations
// and other words are rejected. When the input runs out the result is false and the answer is left
// empty, even after a rejected line.
TEST(AskYesNo, AnswersAndRetries) {
    struct Case {
        QStringList input;
        bool result;
        QString transcript;
        QString userAnswer;
    };
    const QList<Case> cases = {
        {{"yes"}, true, "User> ", "yes"},
        {{"YES"}, true, "User> ", "YES"},
        {{"yEs"}, true, "User> ", "yEs"},
        {{"no"}, false, "User> ", "no"},
        {{"No"}, false, "User> ", "No"},
        {{"y", "yes ", " no", "", "ja", "nein", "Yes"},
         true,
         "User> " + kAgain + kAgain + kAgain + kAgain + kAgain + kAgain,
         "Yes"},
        {{"yes\t", "n", "NO"}, false, "User> " + kAgain + kAgain, "NO"},
        {{}, false, "User> ", ""},
        {{"maybe"}, false, "User> " + kAgain, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.join(u'|').toStdString());
        TScriptedConsole console(c.input);
        // Seeded with text so the checks show that the answer is always overwritten.
        QString answer = QStringLiteral("before");
        EXPECT_EQ(AskYesNo(console, answer), c.result);
        EXPECT_EQ(console.transcript, c.transcript);
        EXPECT_EQ(answer, c.userAnswer);
        EXPECT_TRUE(console.input.isEmpty());
    }
}

// Three calls after the input is gone cost exactly three reads, because each call returns false at
// once.
TEST(AskYesNo, EndOfInputNeverAsksForever) {
    TScriptedConsole console;
    QString answer;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(AskYesNo(console, answer));
    EXPECT_EQ(console.reads, 3);
}

// Pause reads exactly one line, whatever it holds, and it returns even when no line is left.
TEST(Pause, TakesOneLineOfAnyKind) {
    for (const QStringList& input :
         {QStringList{""}, QStringList{"anything", "next"}, QStringList{}}) {
        SCOPED_TRACE(input.join(u'|').toStdString());
        TScriptedConsole console(input);
        Pause(console);
        EXPECT_EQ(console.transcript, "Press Enter to continue...\n");
        EXPECT_EQ(console.reads, 1);
        // One line is consumed, clamped at zero: {"anything", "next"} leaves one and the empty
        // list leaves none.
        EXPECT_EQ(console.input.size(), std::max<qsizetype>(0, input.size() - 1));
    }
}

// FAIL is reached only if AbortByUser returns instead of throwing.
TEST(AbortByUser, RaisesTheMessage) {
    try {
        AbortByUser();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Aborted by user.");
    }
}

} // namespace
