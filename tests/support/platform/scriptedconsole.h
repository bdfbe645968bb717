// A console service for tests: input lines come from a queue (its end is the end of
// input), and everything written is kept as one transcript, exactly as the console shows it.
#pragma once

#include "platform/console.h"

#include <QString>
#include <QStringList>

class TScriptedConsole : public IConsole {
public:
    explicit TScriptedConsole(QStringList input = {}) : input(std::move(input)) {}

    QStringList input;  // lines still to be read, first one first
    QString transcript; // lines end with "\n"; prompts stand as written
    int reads = 0;      // calls of ReadLine, the ones at the end of input included

    void WriteLine(const QString& text) override;
    void WritePrompt(const QString& text) override;
    bool ReadLine(QString& line) override;
};
