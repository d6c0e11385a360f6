#pragma once
// The report engine's error: a template file that is missing, unreadable or
// damaged (with the line where reading stopped), or a layout that cannot be
// printed.

#include "platform/MovarixError.h"

class EReportError : public EMovarixError {
public:
    using EMovarixError::EMovarixError;
};
