// The console service over standard output and standard input, text in UTF-8; a name whose
// bytes are not UTF-8 is written as Folianto lists it.
#pragma once

#include "console.h"

class TStdConsole : public IConsole {
public:
    // Raise EInOutError when standard output or standard input fails.
    void WriteLine(const QString& text) override;
    void WritePrompt(const QString& text) override;
    bool ReadLine(QString& line) override;

private:
    bool m_inputEnded = false;
};
