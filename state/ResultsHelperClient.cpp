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
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
#endif
}

bool appendThroughHelper(const RecordBytes& record) {
    QProcess helper;
    helper.setProcessEnvironment(QProcessEnvironment());
    helper.start(resultsHelperProgram(), {});
    if (!helper.waitForStarted()) return false;
    helper.write(reinterpret_cast<const char*>(record.data()), qint64(record.size()));
    helper.closeWriteChannel();
    const std::int64_t start = CurrentClock().monotonicMs();
    while (helper.state() != QProcess::NotRunning) {
        if (!helper.waitForFinished(HelperPollMs)) ProcessMessages();
        if (helper.state() != QProcess::NotRunning && CurrentClock().monotonicMs() - start > HelperDeadlineMs) {
            helper.kill();
            helper.waitForFinished();
            return false;
        }
    }
    const int code = helper.exitCode();
    return helper.exitStatus() == QProcess::NormalExit && (code == AppendedAndSigned || code == AppendedUnsigned);
}
