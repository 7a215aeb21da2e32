#pragma once
// The journal's attempts as a table, and the proxy that filters and sorts it with the journal's
// own rules.
#include "FocusLossIndex.h"
#include "Journal.h"
#include "JournalView.h"
#include "LiveSittingsView.h"

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QSortFilterProxyModel>
#include <optional>
#include <unordered_map>

// What a worker read for the table: the journal's new records and the focus losses, if they changed.
struct JournalWork {
    enum Kind { Open, Poll, Rescan } kind = Poll;
    JournalRead read;
    std::optional<FocusLossIndex> focusLosses;
    qint64 ms = 0;  // how long it took
};

// After the journal's own columns: exam mode's focus losses of the attempt, "2 losses, 41 s".
inline constexpr int FocusLossColumn = JournalColumnCount;

class JournalTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    JournalTableModel(Journal& journal, const MarkSettings& marks, QObject* parent = nullptr);
    // The journal changes only through these, so views never see attempts the model has not
    // announced: a reopen is a reset begun before the old attempts go, an append an insert.
    // The files are read on a worker thread: openFolder empties the table and starts reading,
    // start looks for what changed unless a read is under way; workDone tells when it is in.
    void openFolder(const QString& folder);
    bool start(JournalWork::Kind kind);
    bool busy() const { return pending_; }
    int filesRead() const;
    int filesToRead() const;
    void waitForWork();  // blocks until the read under way is in, and the record keys it wanted
    bool refresh();      // looks at every file on this thread; true when the journal changed
    void marksChanged();
    // How attempts ended, by their record's fingerprint, as their sittings tell: shown beside them.
    void setEndings(const std::unordered_map<std::size_t, AttemptEnding>* endings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const Attempt& attemptAt(int row) const { return journal_.attempts()[std::size_t(row)]; }
    const MarkSettings& marks() const { return marks_; }
    // Never reads on the window's thread: nullptr until the record's key, read on a worker, is in.
    const FocusLossFile* focusLossesOf(const Attempt& attempt) const;
    // "confirmed", "unsigned", "altered", with "only in a local copy" where the shared file lacks it.
    static QString sealText(const Attempt& attempt);

signals:
    void workDone(bool changed, const JournalWork& work);

private:
    void take();
    bool apply(JournalWork work);
    void wantKeysFrom(std::size_t firstAttempt);
    void startKeys();
    void takeKeys();
    void announceAppended();
    QVariant focusLossData(const Attempt& attempt, int role) const;
    QVariant endingData(const Attempt& attempt, JournalColumn column, int role) const;

    Journal& journal_;
    const MarkSettings& marks_;
    FocusLossIndex focusLosses_;
    QFutureWatcher<JournalWork> watcher_;
    bool pending_ = false;
    std::shared_ptr<JournalSource> workingOn_;
    const std::unordered_map<std::size_t, AttemptEnding>* endings_ = nullptr;
    // The record keys of the attempts a focus-loss file may belong to, read on a worker; a key of
    // a folder no longer open is not taken.
    std::map<RecordPlace, QString> recordKeys_;
    std::set<RecordPlace> keysWanted_;
    QFutureWatcher<std::map<RecordPlace, QString>> keysRead_;
    bool keysPending_ = false;
    int folderOpenings_ = 0, keysOfOpening_ = 0;
    int rows_ = 0;
};

class JournalProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit JournalProxyModel(JournalTableModel* source, QObject* parent = nullptr);
    void setJournalFilter(const JournalFilter& filter);
    std::vector<const Attempt*> shownAttempts() const;  // in the order shown

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    JournalTableModel* source_;
    JournalFilter filter_;
};
