// The shell service through the desktop's URL handlers.
#pragma once

#include "platform/shell.h"

class TQtShell : public IShell {
public:
    void Open(const QString& target) override;
};
