// The exceptions that carry the system's English error messages.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every error the programs report; the message is shown to the user as it stands.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number of the form asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be created, written, read or closed; ErrorCode is the operating system's.
class EInOutError : public Exception {
public:
    EInOutError(QString message, int errorCode);
    int ErrorCode() const noexcept { return m_errorCode; }

private:
    int m_errorCode;
};

// The system's text for an error code (errno), as the programs show it.
QString SysErrorMessage(int errorCode);

// Raises EInOutError for the failure errno describes, naming the file.
[[noreturn]] void RaiseLastOSError(int errorCode, const QString& fileName);
