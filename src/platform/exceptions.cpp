// The exceptions that carry the system's English error messages.
#include "exceptions.h"
#include "filenames.h"

#include <cstring>

Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

EInOutError::EInOutError(QString message, int errorCode)
    : Exception(std::move(message)), m_errorCode(errorCode) {}

QString SysErrorMessage(int errorCode) {
    // strerror texts are English under the C locale the programs run their messages in.
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

void RaiseLastOSError(int errorCode, const QString& fileName) {
    QString text = SysErrorMessage(errorCode);
    if (!fileName.isEmpty())
        text += QStringLiteral(": ") + FileNameForDisplay(fileName);
    throw EInOutError(text, errorCode);
}
