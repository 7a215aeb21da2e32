/*
 * Decides whether the shared record goes through the results helper, and runs it.
 * appendsThroughHelper picks the helper only off Windows, when a helper path exists, is executable
 * and this account cannot write the shared file's folder. appendThroughHelper and
 * writeSittingThroughHelper both start it through startHelper with their bytes on standard input,
 * then judge success by a normal exit and the exit code. The first polls and processes messages
 * meanwhile; the second simply blocks.
 */
#include "ResultsHelperClient.h"

#include "Clock.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#ifndef _WIN32
#include <QFile>
#include <unistd.h>
#endif

namespace {

// Set only by setResultsHelperProgram; when not empty it replaces the installed path, and off
// Linux it is the only one.
QString replacementHelper;

// The helper waits up to about 10 s for the lock itself; this is only against one that hangs.
constexpr std::int64_t HelperDeadlineMs = 20000;
constexpr int HelperPollMs = 10;

// Exit codes of quizzard-results: 0 appended and signed, 5 appended without its code.
constexpr int AppendedAndSigned = 0, AppendedUnsigned = 5;

}  // namespace

// Installed beside the student program; in a build folder it is not, and the program appends itself.
QString resultsHelperProgram() {
#ifdef __linux__
    // The installed path needs a QCoreApplication, as applicationDirPath does.
    if (replacementHelper.isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath() + QStringLiteral("/quizzard-results");
#endif
    return replacementHelper;
}

void setResultsHelperProgram(const QString& replacement) { replacementHelper = replacement; }

bool appendsThroughHelper(const QString& sharedFile) {
#ifdef _WIN32
    Q_UNUSED(sharedFile);
    return false;
#else
    const QString helper = resultsHelperProgram();
    if (helper.isEmpty() || !QFileInfo(helper).isExecutable()) return false;
    const QString folder = QFileInfo(sharedFile).absolutePath();
    // access returns 0 when the folder is writable, so any other result, including a missing
    // folder, selects the helper.
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
#endif
}

namespace {

bool startHelper(QProcess& helper, const QStringList& arguments, const QByteArray& input) {
    // The helper gets an empty environment, nothing inherited from the student's session.
    helper.setProcessEnvironment(QProcessEnvironment());
    helper.start(resultsHelperProgram(), arguments);
    if (!helper.waitForStarted()) return false;
    helper.write(input);
    // Closing the write channel lets the helper see the end of its input after the bytes.
    helper.closeWriteChannel();
    return true;
}

}  // namespace

bool appendThroughHelper(const RecordBytes& record) {
    QProcess helper;
    if (!startHelper(helper, {}, QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()))))
        return false;
    const std::int64_t start = CurrentClock().monotonicMs();
    // Waits 10 ms at a time with messages processed in between; a helper still running after 20000
    // ms by the monotonic clock is killed and the append counts as failed.
    while (helper.state() != QProcess::NotRunning) {
        if (!helper.waitForFinished(HelperPollMs)) ProcessMessages();
        if (helper.state() != QProcess::NotRunning && CurrentClock().monotonicMs() - start > HelperDeadlineMs) {
            helper.kill();
            helper.waitForFinished();
            return false;
        }
    }
    const int code = helper.exitCode();
    // A crash or kill is not a normal exit, so it fails whatever the code; 0 and 5 both mean the
    // record is in the file.
    return helper.exitStatus() == QProcess::NormalExit && (code == AppendedAndSigned || code == AppendedUnsigned);
}

bool writeSittingThroughHelper(const QByteArray& sitting) {
    QProcess helper;
    if (!startHelper(helper, {QString::fromLatin1(HelperSittingArgument)}, sitting)) return false;
    // Blocks up to the same 20 s; here only code 0 counts as written.
    if (!helper.waitForFinished(int(HelperDeadlineMs))) {
        helper.kill();
        helper.waitForFinished();
        return false;
    }
    return helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == AppendedAndSigned;
}
