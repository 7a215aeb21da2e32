#pragma once
// qzt print-variants: a test on paper, N variants and their answer key as PDF.
#include <QStringList>
#include <QTextStream>

// args: TEST.qzt N OUT.pdf [--questions K]. Returns the exit status; 2 for a wrong command line.
int printVariantsCommand(QStringList args, QTextStream& out, QTextStream& err);
