// A shell service for tests: records what would have been opened.
#pragma once

#include "platform/shell.h"

#include <QStringList>

class TRecordingShell : public IShell {
public:
    QStringList opened;
    void Open(const QString& target) override { opened.append(target); }
};
