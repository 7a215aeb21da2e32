#include "FilePositions.h"

#include <QCoreApplication>

QString linePosition(int line) { return QCoreApplication::translate("BankImport", "line %1").arg(line); }

QString lineColumnPosition(int line, int column) {
    return QCoreApplication::translate("BankImport", "line %1, column %2").arg(line).arg(column);
}

QString paragraphPosition(int paragraph) {
    return QCoreApplication::translate("BankImport", "paragraph %1").arg(paragraph);
}

QString bytePosition(qsizetype byte) { return QCoreApplication::translate("BankImport", "byte %1").arg(byte); }
