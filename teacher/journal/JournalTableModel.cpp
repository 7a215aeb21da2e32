/*
 * Presents the journal's attempts as a flat table and sorts and filters them through a proxy. The
 * files are read on worker threads: openFolder resets the table, and start hands doWork the open
 * source and a copy of the focus-loss index. take brings the result back to the window's thread,
 * where apply changes the journal between the model's reset or insert signals and emits workDone.
 * Each applied read then queues the record keys its focus-loss files may need, and a second worker
 * reads them in batches through startKeys and takeKeys. A count of folder openings and a
 * comparison of sources keep a folder no longer open out of the table.
 */
#include "JournalTableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStyle>
#include <QtConcurrent>

#include <cmath>

namespace {

// Whole seconds away, with a second started counting as one: a glance away is never "0 s".
qint64 secondsAway(const FocusLossFile& losses) { return (losses.totalAwayMs() + 999) / 1000; }

// Attempts outside exam mode first, then by the number of losses and the time away.
int compareFocusLosses(const FocusLossFile* a, const FocusLossFile* b) {
    // A null side, an attempt with no focus-loss file known, sorts before any attempt with one:
    // with a null and b not, int(false) - int(true) gives -1. Two nulls compare equal.
    if (!a || !b) return int(bool(a)) - int(bool(b));
    // Fewer losses sort first; only equal counts go on to compare the total time away.
    if (a->losses.size() != b->losses.size()) return a->losses.size() < b->losses.size() ? -1 : 1;
    return a->totalAwayMs() < b->totalAwayMs() ? -1 : a->totalAwayMs() > b->totalAwayMs() ? 1 : 0;
}

}  // namespace

namespace {

// A focus-loss file is written after its record, so it may come on a later read.
JournalWork doWork(JournalWork::Kind kind, const std::shared_ptr<JournalSource>& source, FocusLossIndex losses) {
    // The timer covers the whole read, losses included; takeWork sets the poll interval from it.
    QElapsedTimer timer;
    timer.start();
    JournalWork work;
    work.kind = kind;
    // A poll passes the current time to the source; Open and Rescan both rescan it.
    work.read = kind == JournalWork::Poll ? source->poll(QDateTime::currentDateTime()) : source->rescan();
    // losses is this worker's own copy of the model's index, so the window's thread keeps reading
    // its own meanwhile. It is updated only when focus-loss files changed or a folder is first
    // opened, and handed back only when update returns true; an empty optional means the model
    // keeps its index.
    if ((work.read.focusLossesChanged || kind == JournalWork::Open) && losses.update(work.read.focusLossFolders))
        work.focusLosses = std::move(losses);
    work.ms = timer.elapsed();
    return work;
}

}  // namespace

// Each watcher's finished signal arrives on the window's thread, where take and takeKeys take the
// result in.
JournalTableModel::JournalTableModel(Journal& journal, const MarkSettings& marks, QObject* parent)
    : QAbstractTableModel(parent), journal_(journal), marks_(marks) {
    connect(&watcher_, &QFutureWatcher<JournalWork>::finished, this, &JournalTableModel::take);
    connect(&keysRead_, &QFutureWatcher<std::map<RecordPlace, QString>>::finished, this, &JournalTableModel::takeKeys);
}

// The reset begins before journal_.start drops the old attempts, so no view asks for a row that
// has gone. Raising folderOpenings_ makes takeKeys discard keys still being read for the previous
// folder. Clearing pending_ lets start begin the new read at once, and take drops any result whose
// source is not the open one.
void JournalTableModel::openFolder(const QString& folder) {
    beginResetModel();
    journal_.start(folder);
    focusLosses_ = FocusLossIndex();
    recordKeys_.clear();
    keysWanted_.clear();
    ++folderOpenings_;
    rows_ = 0;
    endResetModel();
    pending_ = false;
    start(JournalWork::Open);
}

// Returns false while a read is pending or no folder is open, so polls never stack. workingOn_
// keeps the source for the worker and for the progress counts, and take compares it with the
// journal's source.
bool JournalTableModel::start(JournalWork::Kind kind) {
    if (pending_ || !journal_.source()) return false;
    pending_ = true;
    workingOn_ = journal_.source();
    watcher_.setFuture(QtConcurrent::run(doWork, kind, workingOn_, focusLosses_));
    return true;
}

// Progress of the read last started; 0 before any read.
int JournalTableModel::filesRead() const { return workingOn_ ? workingOn_->filesRead() : 0; }
int JournalTableModel::filesToRead() const { return workingOn_ ? workingOn_->filesToRead() : 0; }

// take and takeKeys ignore a call with nothing finished, so waiting here is harmless when the
// signals already fired. The loop repeats because each takeKeys may start the next batch of keys
// wanted meanwhile.
void JournalTableModel::waitForWork() {
    watcher_.waitForFinished();
    take();
    while (keysPending_) {
        keysRead_.waitForFinished();
        takeKeys();
    }
}

// What a worker read is taken in once, and only for the folder still open.
void JournalTableModel::take() {
    // Called both by the finished signal and by waitForWork. pending_ is cleared first, so
    // whichever call comes second returns here and the work is applied once.
    if (!pending_ || !watcher_.isFinished()) return;
    pending_ = false;
    // A read of a folder since replaced is dropped, and no workDone is emitted for it.
    if (workingOn_ != journal_.source()) return;
    JournalWork work = watcher_.result();
    const bool changed = apply(work);
    emit workDone(changed, work);
}

// A worker read is brought in first, so the rescan here starts from the journal as the model shows
// it. The second wait takes in the key reads the rescan started. Returns false when no folder is
// open.
bool JournalTableModel::refresh() {
    waitForWork();
    const bool changed = journal_.source() && apply(doWork(JournalWork::Rescan, journal_.source(), focusLosses_));
    waitForWork();
    return changed;
}

bool JournalTableModel::apply(JournalWork work) {
    // A new index repaints only the focus-loss column; the rows keep their place.
    const bool lossesChanged = work.focusLosses.has_value();
    if (lossesChanged) {
        focusLosses_ = std::move(*work.focusLosses);
        if (rows_ > 0) emit dataChanged(index(0, FocusLossColumn), index(rows_ - 1, FocusLossColumn));
    }
    // New focus-loss files may belong to any attempt; otherwise only the new attempts want keys.
    const std::size_t firstNew = lossesChanged || work.kind == JournalWork::Open ? 0 : journal_.attempts().size();
    // firstNew is taken before journal_.apply, so it indexes the first appended attempt: with 40
    // attempts and 3 appended, keys are wanted from 40. The guard calls wantKeysFrom on every
    // return path, after the rows are announced.
    const auto wantKeys = qScopeGuard([&] { wantKeysFrom(firstNew); });
    if (work.kind == JournalWork::Open) {
        // A whole folder at once: one reset costs less than thousands of inserts.
        beginResetModel();
        journal_.apply(std::move(work.read));
        rows_ = int(journal_.attempts().size());
        endResetModel();
        return true;
    }
    // Nothing new was read: the table changed only if the losses did.
    if (work.read.none()) return lossesChanged;
    // Appended attempts go after the rows shown, which keep their place; rowCount stays at the
    // rows announced until the insert is. A file read anew may change the seals of rows shown.
    journal_.apply(std::move(work.read));
    // Seals are repainted for the rows already shown before the new rows are inserted.
    if (rows_ > 0) emit dataChanged(index(0, int(JournalColumn::Seal)), index(rows_ - 1, int(JournalColumn::Seal)));
    announceAppended();
    return true;
}

// Queues each attempt from firstAttempt on that a focus-loss file may belong to and whose key is
// not yet read. The set keeps a place once, however often it is asked for.
void JournalTableModel::wantKeysFrom(std::size_t firstAttempt) {
    const std::vector<Attempt>& attempts = journal_.attempts();
    for (std::size_t i = firstAttempt; i < attempts.size(); ++i) {
        const Attempt& a = attempts[i];
        RecordPlace place(a.file, a.offset);
        if (focusLosses_.mayHaveLosses(a) && !recordKeys_.count(place)) keysWanted_.insert(std::move(place));
    }
    startKeys();
}

// One key read runs at a time; while it runs, places gather in keysWanted_ for the next batch.
// std::exchange hands the worker the whole set and leaves it empty. keysOfOpening_ records which
// folder opening the batch belongs to.
void JournalTableModel::startKeys() {
    if (keysPending_ || keysWanted_.empty()) return;
    keysPending_ = true;
    keysOfOpening_ = folderOpenings_;
    keysRead_.setFuture(QtConcurrent::run(&FocusLossIndex::readKeys, std::exchange(keysWanted_, {})));
}

// Same guard as take, since waitForWork and the signal may both call it. Keys of an earlier
// opening are thrown away. std::map::merge leaves a place already known with its first key.
void JournalTableModel::takeKeys() {
    if (!keysPending_ || !keysRead_.isFinished()) return;
    keysPending_ = false;
    if (keysOfOpening_ == folderOpenings_) {
        recordKeys_.merge(keysRead_.result());
        if (rows_ > 0) emit dataChanged(index(0, FocusLossColumn), index(rows_ - 1, FocusLossColumn));
    }
    startKeys();
}

// nullptr until the record's key is in; after that, whatever the index finds for the attempt under
// that key.
const FocusLossFile* JournalTableModel::focusLossesOf(const Attempt& attempt) const {
    const auto key = recordKeys_.find({attempt.file, attempt.offset});
    return key == recordKeys_.end() ? nullptr : focusLosses_.lossesOf(attempt, key->second);
}

QString JournalTableModel::sealText(const Attempt& a) {
    QString text;
    switch (a.seal) {
    case RecordSeal::NotChecked: text = tr("not checked"); break;
    case RecordSeal::Confirmed: text = tr("confirmed"); break;
    case RecordSeal::Unsigned: text = tr("unsigned"); break;
    case RecordSeal::Altered: text = tr("altered"); break;
    }
    return a.onlyInCopy ? tr("%1, only in a local copy").arg(text) : text;
}

// The rows between rows_ and the journal's size are announced in one insert: with 10 rows shown
// and 13 attempts, rows 10 to 12 are inserted. A journal no longer than the rows shown inserts
// nothing.
void JournalTableModel::announceAppended() {
    const int now = int(journal_.attempts().size());
    if (now <= rows_) return;
    beginInsertRows({}, rows_, now - 1);
    rows_ = now;
    endInsertRows();
}

// Only the mark column is repainted; the widget invalidates the proxy so sorting by mark follows.
void JournalTableModel::marksChanged() {
    if (rows_ > 0) emit dataChanged(index(0, int(JournalColumn::Mark)), index(rows_ - 1, int(JournalColumn::Mark)));
}

// The pointer is kept, not a copy, so the owner keeps the map alive. Every journal column is
// repainted, from 0 to JournalColumnCount - 1; the focus-loss column shows no endings and is left
// out.
void JournalTableModel::setEndings(const std::unordered_map<std::size_t, AttemptEnding>* endings) {
    endings_ = endings;
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, JournalColumnCount - 1));
}

// An attempt that did not end by the student's own hand (time-out, a question that could not be
// read) is marked beside its test, so a damaged test is never taken for a weak student.
QVariant JournalTableModel::endingData(const Attempt& attempt, JournalColumn column, int role) const {
    // Nothing is shown when no endings were given or the attempt's fingerprint has none. The
    // ending's text is the tooltip of every journal column; the warning icon goes only on the test
    // column, and only for an unusual ending.
    if (!endings_) return {};
    const auto ending = endings_->find(attempt.fingerprint);
    if (ending == endings_->end()) return {};
    if (role == Qt::ToolTipRole) return ending->second.text;
    if (role == Qt::DecorationRole && column == JournalColumn::Test && ending->second.unusual)
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return {};
}

// A flat table: no index has children.
int JournalTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
// The journal's own columns plus the focus-loss column after them.
int JournalTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : JournalColumnCount + 1;
}

// Empty until the attempt's losses are known. The display gives the count and the total seconds
// away, rounded up. Any other role asked for here, the tooltip, lists each loss with its time and
// its own seconds, also rounded up, so 1500 ms shows as 2 s.
QVariant JournalTableModel::focusLossData(const Attempt& attempt, int role) const {
    const FocusLossFile* losses = focusLossesOf(attempt);
    if (!losses) return {};
    if (role == Qt::DisplayRole)
        return tr("%n loss(es)", nullptr, int(losses->losses.size())) + QStringLiteral(", ") +
               tr("%1 s").arg(secondsAway(*losses));
    QStringList lines;
    for (const FocusLoss& loss : losses->losses)
        lines << tr("%1: away %2 s").arg(QLocale().toString(loss.left.time(), QLocale::LongFormat))
                     .arg(std::ceil(loss.awayMs / 1000.0));
    return lines.join(QLatin1Char('\n'));
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // The focus-loss column is answered before the column number is cast to JournalColumn, and it
    // carries no ending tooltip.
    if (index.column() == FocusLossColumn) {
        if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return focusLossData(attemptAt(index.row()), role);
        return {};
    }
    const auto column = JournalColumn(index.column());
    // Tooltips and icons of every journal column come from how the attempt ended.
    if (role == Qt::ToolTipRole || role == Qt::DecorationRole) return endingData(attemptAt(index.row()), column, role);
    if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole) return {};
    // Right-aligned from TimeSpent on in the enum's order, except the seal, which is text.
    if (role == Qt::TextAlignmentRole)
        return column >= JournalColumn::TimeSpent && column != JournalColumn::Seal ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                                  : QVariant();
    const Attempt& a = attemptAt(index.row());
    switch (column) {
    case JournalColumn::Date: return QLocale().toString(a.date, QLocale::ShortFormat);
    case JournalColumn::LastName: return a.lastName;
    case JournalColumn::FirstName: return a.firstName;
    case JournalColumn::Group: return a.group;
    case JournalColumn::Test: return a.test;
    case JournalColumn::TimeSpent: return a.timeSpent;
    case JournalColumn::Correct: return QStringLiteral("%1 / %2").arg(a.correct).arg(a.asked);
    case JournalColumn::Points: return QLocale().toString(a.points, 'g', 4);
    case JournalColumn::Percent: return QLocale().toString(a.percent, 'f', 1);
    // The mark is worked out on each request from the current mark settings, so a changed scale
    // needs only a repaint.
    case JournalColumn::Mark: return marks_.markOf(a.test, a.correct, a.asked);
    case JournalColumn::Seal: return sealText(a);
    }
    return {};
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles keep the base class's answers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (section == FocusLossColumn) return tr("Focus losses");
    switch (JournalColumn(section)) {
    case JournalColumn::Date: return tr("Date");
    case JournalColumn::LastName: return tr("Last name");
    case JournalColumn::FirstName: return tr("First name");
    case JournalColumn::Group: return tr("Group");
    case JournalColumn::Test: return tr("Test");
    case JournalColumn::TimeSpent: return tr("Time spent");
    case JournalColumn::Correct: return tr("Correct / asked");
    case JournalColumn::Points: return tr("Points");
    case JournalColumn::Percent: return tr("Percent");
    case JournalColumn::Mark: return tr("Mark");
    case JournalColumn::Seal: return tr("Signature");
    }
    return {};
}

JournalProxyModel::JournalProxyModel(JournalTableModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
}

void JournalProxyModel::setJournalFilter(const JournalFilter& filter) {
    filter_ = filter;
    // A whole re-sort: rows let in one by one into a sorted table would take longer.
    invalidate();
}

// Each shown row is mapped back to its attempt, so the vector follows the current sort and filter.
// The pointers point into the journal's attempts and hold only while the journal does not change.
std::vector<const Attempt*> JournalProxyModel::shownAttempts() const {
    std::vector<const Attempt*> shown;
    shown.reserve(std::size_t(rowCount()));
    for (int r = 0; r < rowCount(); ++r) shown.push_back(&source_->attemptAt(mapToSource(index(r, 0)).row()));
    return shown;
}

// A row's visibility depends on its attempt alone.
bool JournalProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return filter_.accepts(source_->attemptAt(sourceRow));
}

// Sorting by focus losses puts attempts with no losses known first, then those with fewer losses
// and less time away. Every other column goes through compareAttempts, which is given the mark
// settings so that marks can be compared.
bool JournalProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (left.column() == FocusLossColumn)
        return compareFocusLosses(source_->focusLossesOf(source_->attemptAt(left.row())),
                                  source_->focusLossesOf(source_->attemptAt(right.row()))) < 0;
    return compareAttempts(source_->attemptAt(left.row()), source_->attemptAt(right.row()),
                           JournalColumn(left.column()), source_->marks()) < 0;
}
