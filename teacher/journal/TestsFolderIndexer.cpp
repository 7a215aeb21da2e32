#include "TestsFolderIndexer.h"

#include <QDir>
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

FoundQuestions TestsFolderIndexer::questionsOf(const QString& title) const {
    if (pending_) return {{}, tr("The tests folder is still being searched; the questions are shown by their row.")};
    const QString file = index_.fileOf(title);
    if (file.isEmpty())
        return {{}, tr("No test titled \"%1\" was found in %2; the questions are shown by their row.")
                        .arg(title, QDir::toNativeSeparators(folder_))};
    try {
        return {readTestQuestions(file), {}};
    } catch (const std::exception& error) {  // TestFileError, or memory running out on a huge file
        return {{}, tr("The test file %1 could not be read (%2); the questions are shown by their row.")
                        .arg(QDir::toNativeSeparators(file), QString::fromUtf8(error.what()))};
    }
}
