#include "CNumericLocale.h"

#include <clocale>

#if defined(_WIN32)

CNumericLocale::CNumericLocale()
    : previousThreadMode_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)),
      previousNumeric_(std::setlocale(LC_NUMERIC, nullptr)) {
    std::setlocale(LC_NUMERIC, "C");
}

CNumericLocale::~CNumericLocale() {
    std::setlocale(LC_NUMERIC, previousNumeric_.c_str());
    _configthreadlocale(previousThreadMode_);
}

#else

// Only LC_NUMERIC changes: the rest of the thread's locale stays the process's own.
// A locale that cannot be made leaves the thread as it was (uselocale of 0 only asks).
CNumericLocale::CNumericLocale()
    : numericC_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), previous_(uselocale(numericC_)) {}

CNumericLocale::~CNumericLocale() {
    if (!numericC_) return;
    uselocale(previous_);
    freelocale(numericC_);
}

#endif
