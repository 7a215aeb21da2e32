#include "TestsFolderIndexer.h"

#include <QtConcurrent>

TestsFolderIndexer::TestsFolderIndexer(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<TestFolderIndex>::finished, this, [this] {
        index_ = watcher_.result();
        pending_ = false;
        emit indexed();
    });
}

TestsFolderIndexer::~TestsFolderIndexer() { stopRunning(); }

void TestsFolderIndexer::stopRunning() {
    if (stop_) stop_->store(true);
    // It stops between two files, so this waits for one file's read at most.
    watcher_.waitForFinished();
}

void TestsFolderIndexer::index(const QString& folder) {
    stopRunning();
    folder_ = folder;
    index_ = TestFolderIndex{folder, {}, {}};
    stop_ = std::make_shared<std::atomic_bool>(false);
    pending_ = true;
    watcher_.setFuture(QtConcurrent::run([folder, stop = stop_] {
        return indexTestFolder(folder, [&stop] { return stop->load(); });
    }));
}
