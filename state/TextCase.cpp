#include "TextCase.h"

namespace {

constexpr int CaseDistance = 32;
constexpr unsigned char Apostrophe = 39;
constexpr unsigned char CapitalYo = 168, SmallYo = 184;

bool isSmallCyrillic(unsigned char c) { return c >= 224 || c == SmallYo; }
bool isCapitalCyrillic(unsigned char c) { return (c >= 192 && c <= 223) || c == CapitalYo; }
bool isSmallLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || isSmallCyrillic(c); }
bool isCapitalLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || isCapitalCyrillic(c); }

char capitalOf(unsigned char c) { return static_cast<char>(c == SmallYo ? CapitalYo : c - CaseDistance); }
char smallOf(unsigned char c) { return static_cast<char>(c == CapitalYo ? SmallYo : c + CaseDistance); }

}  // namespace

bool isCyrillicLetter(unsigned char code) { return isSmallCyrillic(code) || isCapitalCyrillic(code); }

std::string UpperCaseRu(const std::string& text) {
    std::string result = text;
    for (char& ch : result)
        if (isSmallLetter(static_cast<unsigned char>(ch))) ch = capitalOf(static_cast<unsigned char>(ch));
    return result;
}

std::string LowerCaseRu(const std::string& text) {
    std::string result = text;
    for (char& ch : result)
        if (isCapitalLetter(static_cast<unsigned char>(ch))) ch = smallOf(static_cast<unsigned char>(ch));
    return result;
}

std::string CapitalizeWords(const std::string& text) {
    std::string result = LowerCaseRu(text);
    bool wordStart = true;
    for (char& ch : result) {
        const auto c = static_cast<unsigned char>(ch);
        if (wordStart && isSmallCyrillic(c)) {
            ch = capitalOf(c);
            wordStart = false;
        } else if (c != Apostrophe && !isSmallCyrillic(c)) {
            wordStart = true;
        }
    }
    return result;
}
