// The console service: lines and prompts out, lines in. Kestrune talks to its user only
// through it, so that a test can drive a whole run with scripted input.
#pragma once

#include <QString>

class IConsole {
public:
    virtual ~IConsole() = default;

    // Writes the text followed by a line end.
    virtual void WriteLine(const QString& text) = 0;
    // Writes the text without a line end and pushes it out at once; the next output
    // continues the same console line.
    virtual void WritePrompt(const QString& text) = 0;
    // Reads one line, its line end not included. False at the end of input; once the input
    // has ended, every later read is false as well.
    virtual bool ReadLine(QString& line) = 0;
};
