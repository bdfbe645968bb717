// The error a malformed reference format or database link raises.
#pragma once

#include "platform/exceptions.h"

class EFormatError : public Exception {
public:
    using Exception::Exception;
};
