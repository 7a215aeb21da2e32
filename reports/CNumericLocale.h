#pragma once
// While alive, numbers printed by C library calls on this thread use a decimal point.
// Qt takes the process locale from the environment, so on a Russian desktop printf writes
// "0,5"; file formats such as XLSX need "0.5" whatever the teacher's language.
#if defined(_WIN32)
#include <string>
#else
#include <locale.h>
#endif

class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
#if defined(_WIN32)
    int previousThreadMode_;
    std::string previousNumeric_;
#else
    locale_t numericC_;
    locale_t previous_;
#endif
};
