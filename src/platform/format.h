// Message formatting: "%s" takes a text, "%d" a decimal integer, "%%" is one percent sign.
#pragma once

#include <QString>
#include <initializer_list>
#include <variant>

using FormatArg = std::variant<QString, long long>;

// Formats like the platform's Format for the three directives the messages use. A directive
// whose argument is missing or of the other kind raises EConvertError, as the platform does.
QString Format(const QString& format, std::initializer_list<FormatArg> args);
