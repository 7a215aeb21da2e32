#pragma once
// Case rules for names and groups, on code page 1251 bytes: Latin a..z and Cyrillic А..я change
// case by 32 codes, and ё and Ё, which code page 1251 keeps apart from the other letters, into
// each other.
#include <string>

std::string UpperCaseRu(const std::string& text);
std::string LowerCaseRu(const std::string& text);

// Every run of small Cyrillic letters that follows anything but such a letter or an apostrophe
// begins with a capital; all other letters are small. The length never changes.
std::string CapitalizeWords(const std::string& text);

// А..я, Ё and ё: the letters the registration window lets into names and groups.
bool isCyrillicLetter(unsigned char code);
