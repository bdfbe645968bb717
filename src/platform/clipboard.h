// The clipboard service: the text the user can paste elsewhere.
#pragma once

#include <QString>

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
};

// For tests and headless runs: a clipboard of this process only.
class TMemoryClipboard : public IClipboard {
public:
    QString text;
    void SetText(const QString& t) override { text = t; }
    QString Text() const override { return text; }
};
