/*
 * Runs a program to its end with the given environment and returns its exit code and its captured
 * stdout and stderr. The calling test fails through gtest if the program does not start or does
 * not finish within the timeout.
 */
#include "RunProgram.h"

#include <QProcess>
#include <gtest/gtest.h>

ProcessResult runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult result;
    if (!process.waitForStarted(timeoutMs)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return result;
    }
    // Closing stdin gives a program that reads input an end of file instead of a wait.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // A program past the timeout is killed and waited for. The kill ends it abnormally, so
        // exitCode becomes -1.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
