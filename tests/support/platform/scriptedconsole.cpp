// A console service for tests.
#include "scriptedconsole.h"

void TScriptedConsole::WriteLine(const QString& text) {
    transcript += text;
    transcript += u'\n';
}

void TScriptedConsole::WritePrompt(const QString& text) {
    transcript += text;
}

bool TScriptedConsole::ReadLine(QString& line) {
    // Counted before the empty check, so a test can see whether the code kept reading after input
    // had ended.
    ++reads;
    if (input.isEmpty())
        return false;
    line = input.takeFirst();
    return true;
}
