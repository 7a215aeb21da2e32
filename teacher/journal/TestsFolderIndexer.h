#pragma once
// The index of the tests folder and of the versions the editor kept of its tests, built on a
// worker thread so a folder of many tests does not hold the window up. The folder is watched, and
// looked at again every few seconds for shares that send no change notices, so a test saved or
// added while the journal is open is found; files that did not change are not read again. A new
// folder asks the run before it to stop.
#include "TestFolder.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

class QFileSystemWatcher;

// The questions of a test as its detail shows them; note says why there are none, source which
// version of the test they come from.
struct FoundQuestions {
    std::vector<TestQuestion> rows;
    QString note;
    QString source;
};

class TestsFolderIndexer : public QObject {
    Q_OBJECT
public:
    explicit TestsFolderIndexer(QObject* parent = nullptr);
    ~TestsFolderIndexer() override;

    void index(const QString& folder);
    void refresh();  // the same folder again, the last index standing until the new one is done
    bool indexing() const { return pending_; }  // until the index of the last run is taken
    bool hasIndex() const { return indexedOnce_; }  // of this folder, maybe not the newest
    const QString& folder() const { return folder_; }
    const TestFolderIndex& current() const { return index_; }  // of the last run that finished
    // Of the version that was current when an attempt of that title was taken.
    FoundQuestions questionsOf(const QString& title, const VersionQuery& query) const;
    // The same from the index as it is now, for a worker: the index may move on meanwhile.
    using QuestionsFinder = std::function<FoundQuestions(const QString& title, const VersionQuery& query)>;
    QuestionsFinder questionsFinder() const;
    static QString sourceText(const ResolvedVersion& version);

signals:
    void indexed();

private:
    static FoundQuestions questionsIn(const TestFolderIndex& index, bool indexed, const QString& title,
                                      const VersionQuery& query);
    void run(bool sameFolder);
    void stopRunning();
    void watchFolders();

    QString folder_;
    TestFolderIndex index_;
    bool indexedOnce_ = false;  // the folder has an index, maybe not the newest
    QFutureWatcher<TestFolderIndex> watcher_;
    std::shared_ptr<std::atomic_bool> stop_;
    bool pending_ = false;
    QFileSystemWatcher* folderWatcher_;
    QTimer changed_;  // a save writes and renames: one index after the burst
    QTimer poll_;
};
