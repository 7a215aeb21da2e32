#pragma once
// Where something stands in a bank file, as the import's messages name it: "line 12",
// "paragraph 3", "byte 0", in the language of the installed translation.
#include <QString>

QString linePosition(int line);
QString lineColumnPosition(int line, int column);
QString paragraphPosition(int paragraph);
QString bytePosition(qsizetype byte);
