#pragma once
// EJpegError: the JPEG reader or writer refused the data. The message is
// the JPEG library's own text.

#include "platform/MovarixError.h"

class EJpegError : public EMovarixError {
public:
    using EMovarixError::EMovarixError;
};
