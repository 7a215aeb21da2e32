#pragma once
// A folder seen through the latency share (quizzard-latencyfs), for the benchmarks: mounted for
// the life of the object, with the requests it has served counted by kind.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct RequestCounts {
    std::map<std::string, unsigned long long> byKind;
    unsigned long long total() const;
    RequestCounts operator-(const RequestCounts& before) const;
    std::string text() const;  // "5 (getattr 2, open 1, read 2)"; kinds with no request left out
};

class LatencyShare {
public:
    // Mounts source with the round trip given; isMounted() tells whether it worked (FUSE may be
    // missing: then why() says so).
    LatencyShare(const QString& source, int latencyMs);
    ~LatencyShare();
    LatencyShare(const LatencyShare&) = delete;
    LatencyShare& operator=(const LatencyShare&) = delete;

    bool isMounted() const { return mounted_; }
    const QString& why() const { return why_; }
    int latencyMs() const { return latencyMs_; }
    QString filePath(const QString& name) const;  // name inside the mount
    RequestCounts counts() const;                 // since the mount

    // The requests the work makes through this share.
    RequestCounts countsOf(const std::function<void()>& work) const;

private:
    int latencyMs_;
    QTemporaryDir mountPoint_;
    QProcess server_;
    bool mounted_ = false;
    QString why_;
};
