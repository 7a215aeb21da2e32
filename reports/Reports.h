#pragma once
// The words of the reports and exports, translated into the teacher's language with the
// teacher's program; tools that load no translation keep them English.
#include <QCoreApplication>

class Reports {
    Q_DECLARE_TR_FUNCTIONS(Reports)
};
