#pragma once
// Runs a program to its end, as the tests run our tools and the readers that are not ours.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProcessResult {
    int exitCode = -1;  // -1 when it crashed or never ran
    QByteArray out;
    QByteArray err;
};

// The calling test fails when the program does not start or does not finish in time.
ProcessResult runProgram(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 120000);
