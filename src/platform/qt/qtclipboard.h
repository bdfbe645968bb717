// The clipboard service over the desktop's clipboard.
#pragma once

#include "platform/clipboard.h"

class TQtClipboard : public IClipboard {
public:
    void SetText(const QString& text) override;
    QString Text() const override;
};
