#pragma once
// The index of the tests folder, built on a worker thread so a folder of many tests does not
// hold the window up. A new folder asks the run before it to stop.
#include "TestFolder.h"

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <memory>

// The questions of a test as its detail shows them; note says why there are none.
struct FoundQuestions {
    std::vector<TestQuestion> rows;
    QString note;
};

class TestsFolderIndexer : public QObject {
    Q_OBJECT
public:
    explicit TestsFolderIndexer(QObject* parent = nullptr);
    ~TestsFolderIndexer() override;

    void index(const QString& folder);
    bool indexing() const { return pending_; }  // until the index of the last folder is taken
    const QString& folder() const { return folder_; }
    const TestFolderIndex& current() const { return index_; }  // of the last run that finished
    FoundQuestions questionsOf(const QString& title) const;    // read from the file of that title

signals:
    void indexed();

private:
    void stopRunning();

    QString folder_;
    TestFolderIndex index_;
    QFutureWatcher<TestFolderIndex> watcher_;
    std::shared_ptr<std::atomic_bool> stop_;
    bool pending_ = false;
};
