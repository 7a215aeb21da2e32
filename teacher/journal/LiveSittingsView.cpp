/*
 * Shows the sittings in progress and polls them on a worker thread every two seconds. `sittings_`
 * is shared with the running poll, and `polled_` records which sittings that poll read, so a
 * result from a folder that was replaced is dropped and a fresh poll starts. `showPoll` rebuilds
 * the table from each result and hides finished sittings whose record the journal already holds,
 * through the `held_` callback. It emits `endingsChanged` when the endings keyed by record
 * fingerprint change. Extra minutes go to the selected running sittings as grant files in the
 * sittings folder.
 */
#include "LiveSittingsView.h"

#include "Clock.h"
#include "SittingFiles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Timer period between polls; a tick that comes while a poll still runs is skipped by `pollNow`.
constexpr int PollMilliseconds = 2000;
// Upper bound of one grant in the dialog; the total a sitting holds is capped separately by
// `MostGrantedMinutes`.
constexpr int MostMinutesAtOnce = 240;

// Order must match the header labels and the `texts` list in `fillRow`; `ColumnCount`, last, gives
// the nine columns.
enum Column { Student, Group, Test, Workstation, Answered, TimeLeft, LastSave, State, FocusLosses, ColumnCount };

// No value gives a dash, and a negative value shows as 0:00; 125400 ms gives 125 s, shown as
// "2:05".
QString timeLeftText(const std::optional<qint64>& msLeft) {
    if (!msLeft) return QStringLiteral("—");
    const qint64 seconds = std::max<qint64>(0, *msLeft / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Only these states take extra minutes; finished and abandoned sittings are skipped by
// `grantMinutes`.
bool stillRuns(const LiveSittingRow& row) {
    return row.state == LiveState::Running || row.state == LiveState::Interrupted || row.state == LiveState::Resumed;
}

}  // namespace

LiveSittingsView::LiveSittingsView(QWidget* parent)
    : QWidget(parent), sittings_(std::make_shared<LiveSittings>()), poll_(new QTimer(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("In progress"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setHorizontalHeaderLabels({tr("Student"), tr("Group"), tr("Test"), tr("Workstation"), tr("Answered"),
                                       tr("Time left"), tr("Last save"), tr("State"), tr("Focus losses")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);
    refused_ = new QLabel(this);
    refused_->setStyleSheet(QStringLiteral("color: #a00000"));
    refused_->setWordWrap(true);
    refused_->hide();
    layout->addWidget(refused_);
    addMinutes_ = new QPushButton(tr("Add minutes..."), this);
    connect(addMinutes_, &QPushButton::clicked, this, &LiveSittingsView::askAndGrantMinutes);
    layout->addWidget(addMinutes_, 0, Qt::AlignLeft);
    // A poll of sittings that `openFolder` has since replaced is stale, so its result is dropped
    // and a poll of the current sittings starts.
    connect(&watcher_, &QFutureWatcher<LivePoll>::finished, this, [this] {
        if (polled_ == sittings_) showPoll(watcher_.result());
        else pollNow();
    });
    connect(poll_, &QTimer::timeout, this, &LiveSittingsView::pollNow);
    poll_->start(PollMilliseconds);
}

LiveSittingsView::~LiveSittingsView() = default;

// A poll under way keeps the sittings it reads; it is not waited for, and what it finds is dropped.
void LiveSittingsView::openFolder(const QString& resultsFolder) {
    // A new object rather than reopening the old one, because the running poll still holds the old
    // one through its shared pointer.
    sittings_ = std::make_shared<LiveSittings>();
    sittings_->open(resultsFolder);
    pollNow();
}

// Tells whether the journal holds the record with a fingerprint; while unset, finished sittings
// stay in the table.
void LiveSittingsView::setRecordInJournal(std::function<bool(std::size_t)> held) { held_ = std::move(held); }

void LiveSittingsView::pollNow() {
    // At most one poll runs; the clock is read here on the window's thread and passed to the
    // worker.
    if (watcher_.isRunning()) return;
    const qint64 now = CurrentClock().wallClockMs();
    polled_ = sittings_;
    watcher_.setFuture(QtConcurrent::run([sittings = sittings_, now] { return sittings->poll(now); }));
}

// One timer bounds both waits together; events are processed in 10 ms slices so the watcher's
// finished signal gets delivered. Returns false when `ms` runs out.
bool LiveSittingsView::pollAndWait(int ms) {
    QElapsedTimer timer;
    timer.start();
    const auto waitFor = [&](const std::function<bool()>& done) {
        while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    if (!waitFor([this] { return !watcher_.isRunning(); })) return false;
    QCoreApplication::processEvents();  // the poll that was under way is shown
    // Counted after the earlier poll is shown, so only the poll started below can raise
    // `shownPolls_`.
    const int shown = shownPolls_;
    pollNow();
    return waitFor([this, shown] { return shownPolls_ > shown; });
}

QString LiveSittingsView::stateText(LiveState state) {
    switch (state) {
    case LiveState::Running: return tr("running");
    case LiveState::Interrupted: return tr("interrupted");
    case LiveState::Resumed: return tr("resumed");
    case LiveState::Finished: return tr("finished");
    case LiveState::Abandoned: return tr("abandoned");
    }
    return {};
}

QString LiveSittingsView::endingText(SittingEnding ending, int question) {
    switch (ending) {
    case SittingEnding::None: return {};
    case SittingEnding::Finished: return tr("finished by the student");
    case SittingEnding::TimeOut: return tr("the time ran out");
    case SittingEnding::UnreadableQuestion: return tr("question %1 of the test file could not be read").arg(question);
    }
    return {};
}

// Rows are rebuilt whole; the selection is kept by sitting.
void LiveSittingsView::showPoll(LivePoll poll) {
    // Ids are read before `last_` is replaced, because `shown_` points into `last_.rows`.
    std::vector<std::uint64_t> selected;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        if (index.row() < int(shown_.size())) selected.push_back(shown_[std::size_t(index.row())]->id);
    last_ = std::move(poll);
    ++shownPolls_;
    shown_.clear();
    // Keyed by record fingerprint; the flag is true for every ending except the student's own
    // finish.
    std::unordered_map<std::size_t, AttemptEnding> endings;
    for (const LiveSittingRow& row : last_.rows) {
        if (row.recordFingerprint && row.ending != SittingEnding::None)
            endings[*row.recordFingerprint] = {endingText(row.ending, row.unreadableQuestion),
                                               row.ending != SittingEnding::Finished};
        const bool recorded = row.recordFingerprint && held_ && held_(*row.recordFingerprint);
        // Finished sittings not yet in the journal stay shown.
        if (!(row.state == LiveState::Finished && recorded)) shown_.push_back(&row);
    }
    table_->setRowCount(int(shown_.size()));
    for (int r = 0; r < int(shown_.size()); ++r) {
        fillRow(r, *shown_[std::size_t(r)]);
        if (std::find(selected.begin(), selected.end(), shown_[std::size_t(r)]->id) != selected.end()) table_->selectRow(r);
    }
    refused_->setVisible(!last_.refused.isEmpty());
    refused_->setText(tr("Sittings that cannot be read: %1").arg(last_.refused.join(QStringLiteral("; "))));
    // Emitted only on a change, so an unchanged two-second poll wakes no listener.
    if (endings != endings_) {
        endings_ = std::move(endings);
        emit endingsChanged();
    }
}

void LiveSittingsView::fillRow(int row, const LiveSittingRow& s) {
    const QString ending = endingText(s.ending, s.unreadableQuestion);
    const QStringList texts = {
        s.lastName + QLatin1Char(' ') + s.firstName,
        s.group,
        s.test,
        s.workstation,
        QStringLiteral("%1 / %2").arg(s.answered).arg(s.asked),
        timeLeftText(s.msLeft) + (s.addedMinutes > 0 ? tr(" (+%1 min)").arg(s.addedMinutes) : QString()),
        QDateTime::fromMSecsSinceEpoch(s.lastSaveMs).toLocalTime().toString(QStringLiteral("HH:mm:ss")),
        stateText(s.state) + (ending.isEmpty() ? QString() : QStringLiteral(": ") + ending),
        QString::number(s.focusLosses),
    };
    for (int c = 0; c < ColumnCount; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        // Answered, time left, last save and focus losses are right-aligned; the state text stays
        // left.
        if (c >= Answered && c != State) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (s.state == LiveState::Interrupted || s.state == LiveState::Abandoned)
            item->setForeground(QColor(0xa0, 0, 0));
        table_->setItem(row, c, item);
    }
}

bool LiveSittingsView::grantMinutes(int minutes) {
    bool allWritten = true;
    const QString folder = sittings_->sittingsFolder();
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        if (index.row() >= int(shown_.size())) continue;
        const LiveSittingRow& row = *shown_[std::size_t(index.row())];
        if (!stillRuns(row)) continue;
        // The larger of the polled and the written grant is kept, so a grant written since the
        // last poll is not lost. For example, a row showing 10, a file holding 15 and 5 new
        // minutes give 20.
        const int total = std::max(row.addedMinutes, readGrantMinutes(folder, row.id)) + minutes;
        // The write comes before `&&`, so one failure does not skip the later rows.
        allWritten = writeGrantMinutes(folder, row.id, std::min(total, MostGrantedMinutes)) && allWritten;
    }
    // Polls at once so the new time shows without waiting for the timer.
    pollNow();
    return allWritten;
}

void LiveSittingsView::askAndGrantMinutes() {
    // With no selection the dialog is not shown.
    if (table_->selectionModel()->selectedRows().isEmpty()) return;
    bool ok = false;
    // Default 5, range 1 to `MostMinutesAtOnce`; `ok` stays false when the dialog is cancelled.
    const int minutes = QInputDialog::getInt(this, tr("Add minutes"), tr("Minutes to add to the selected tests:"), 5, 1,
                                             MostMinutesAtOnce, 1, &ok);
    if (ok && !grantMinutes(minutes))
        QMessageBox::warning(this, tr("Add minutes"), tr("The extra time could not be written to the sittings folder."));
}
