// The shell service: hands a link or a folder to the desktop, which opens it in the
// user's browser or file manager. Failures are not reported.
#pragma once

#include <QString>
#include <QStringList>

class IShell {
public:
    virtual ~IShell() = default;
    // A URL with a scheme, or a local folder or file path.
    virtual void Open(const QString& target) = 0;
};
