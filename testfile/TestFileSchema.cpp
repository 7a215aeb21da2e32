/*
 * A title is blank when it is empty or all its bytes are 32 and below; a blank title is replaced
 * by the file name in code page 1251.
 */
#include "TestFileSchema.h"

#include "Cp1251.h"
#include "FileNames.h"

#include <algorithm>

namespace TestFileSchema {

bool isBlankTitle(const std::string& title) {
    return std::all_of(title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

std::string titleOf(const std::string& storedTitle, const QString& path) {
    return isBlankTitle(storedTitle) ? toCp1251(fileNameOfPath(path)) : storedTitle;
}

}  // namespace TestFileSchema
