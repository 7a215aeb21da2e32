/*
 * Mounts a source folder through the quizzard-latencyfs server, run as a child process, for the
 * object's life. The server is taken as mounted once its stats file shows in the fresh mount
 * point. counts() parses that file's kind-and-count lines, and countsOf() subtracts a snapshot
 * taken before the work from one taken after.
 */
#include "LatencyShare.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

const QString StatsFile = QStringLiteral(".latencyfs-stats");
constexpr int MountWaitMs = 5000;

}  // namespace

unsigned long long RequestCounts::total() const {
    unsigned long long sum = 0;
    for (const auto& [kind, count] : byKind) sum += count;
    return sum;
}

// Only kinds in this later snapshot are kept, and one missing from before counts from zero: {read
// 7, open 1} minus {read 5} gives {read 2, open 1}.
RequestCounts RequestCounts::operator-(const RequestCounts& before) const {
    RequestCounts difference;
    for (const auto& [kind, count] : byKind) {
        const auto earlier = before.byKind.find(kind);
        difference.byKind[kind] = count - (earlier == before.byKind.end() ? 0 : earlier->second);
    }
    return difference;
}

std::string RequestCounts::text() const {
    std::string kinds;
    for (const auto& [kind, count] : byKind) {
        if (count == 0) continue;
        kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    }
    return std::to_string(total()) + (kinds.empty() ? "" : " (" + kinds + ")");
}

LatencyShare::LatencyShare(const QString& source, int latencyMs) : latencyMs_(latencyMs) {
#ifdef QUIZZARD_LATENCYFS
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        why_ = QStringLiteral("no /dev/fuse on this machine");
        return;
    }
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps the server in the foreground, so QProcess follows its lifetime.
    server_.start(QStringLiteral(QUIZZARD_LATENCYFS),
                  {QStringLiteral("--latency-ms=%1").arg(latencyMs), source, mountPoint_.path(), QStringLiteral("-f")});
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms for up to 5 s; a server that exits first ends the wait.
    while (waited.elapsed() < MountWaitMs && server_.state() != QProcess::NotRunning) {
        if (QFileInfo::exists(filePath(StatsFile))) {
            mounted_ = true;
            return;
        }
        QThread::msleep(20);
    }
    why_ = QStringLiteral("quizzard-latencyfs did not mount (is FUSE usable here? fusermount3 installed?)");
#else
    (void)source;
    why_ = QStringLiteral("built without FUSE 3 (libfuse3-dev)");
#endif
}

LatencyShare::~LatencyShare() {
    if (server_.state() == QProcess::NotRunning) return;
    // Unmounting lets the server exit; one still running after 5 s is killed.
    QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), mountPoint_.path()});
    if (!server_.waitForFinished(MountWaitMs)) server_.kill();
    server_.waitForFinished();
}

QString LatencyShare::filePath(const QString& name) const { return QDir(mountPoint_.path()).filePath(name); }

RequestCounts LatencyShare::counts() const {
    RequestCounts counts;
    QFile stats(filePath(StatsFile));
    // A file that cannot be opened gives empty counts. Lines that a space does not split into
    // exactly two parts, such as the trailing empty one, are skipped.
    if (!stats.open(QIODevice::ReadOnly)) return counts;
    for (const QByteArray& line : stats.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2) counts.byKind[parts[0].toStdString()] = parts[1].toULongLong();
    }
    return counts;
}

RequestCounts LatencyShare::countsOf(const std::function<void()>& work) const {
    const RequestCounts before = counts();
    work();
    return counts() - before;
}
