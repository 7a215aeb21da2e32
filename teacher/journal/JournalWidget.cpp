/*
 * Builds the journal window: bars for the results folder, the tests folder and the filter, the
 * attempt table beside the live sittings, the totals and warnings, and the actions. Reads go
 * through the table model's worker. They are started by opening a folder, by refresh or by the
 * poll timer, and takeWork widens the timer's interval with what each poll cost. waitForRead runs
 * a local event loop under a progress dialog until the model's workDone. Every analysis, report
 * and export works on the attempts the proxy shows, in its order; the tests-folder index resolves
 * which version of a test each attempt was taken with. Exports run on a worker while polling is
 * stopped and the window's parts are disabled.
 */
#include "JournalWidget.h"

#include "AttemptDetailView.h"
#include "ItemAnalysisView.h"
#include "JournalCsv.h"
#include "JournalFolders.h"
#include "JournalXlsx.h"
#include "LiveSittingsView.h"
#include "MarkScaleDialog.h"
#include "MarkScaleStore.h"
#include "PaperVariantsDialog.h"
#include "QuestionMatrixView.h"
#include "StudentReport.h"
#include "WholeFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>
#include <map>

namespace {

// Network shares send no change notices: the folder is polled, less often when a poll costs more,
// so a slow share is never kept busy by the journal alone.
constexpr int PollMilliseconds = 1000, LongestPollMilliseconds = 15000, PollCostFactor = 20;
// Settings key for the item analysis's minimum number of answers per question.
const char* const MinimumSampleKey = "journal/minimumSample";

// The stored value, or DefaultMinimumSample when none is stored, but never below 1: a stored 0 or
// -3 reads as 1.
int storedMinimumSample() {
    return std::max(1, QSettings().value(QLatin1String(MinimumSampleKey), DefaultMinimumSample).toInt());
}

// Writes through writeWholeFile. The result is empty on success, and otherwise the device's error
// text; a short write also counts as a failure.
QString writeBytes(const QString& path, const QByteArray& bytes) {
    return writeWholeFile(path, [&](QIODevice& out) { return out.write(bytes) == bytes.size() ? QString() : out.errorString(); });
}

// Rebuilds the box with All first, whose data is empty. The choice is kept by its data while it is
// still offered; otherwise findData gives -1 and index 0, All, is chosen. Signals are blocked
// meanwhile, so clearing and refilling the box does not reapply the filter at each step.
void setChoices(QComboBox* box, const QStringList& values) {
    const QString current = box->currentData().toString();
    box->blockSignals(true);
    box->clear();
    box->addItem(JournalWidget::tr("All"), QString());
    for (const QString& v : values) box->addItem(v, v);
    box->setCurrentIndex(std::max(0, box->findData(current)));
    box->blockSignals(false);
}

// Over the window once the work has taken a second. The second is counted from the value set
// here: a dialog never given one waits for its default four.
void showPastASecond(QProgressDialog& progress, const QString& title) {
    progress.setWindowTitle(title);
    // Window-modal: the journal window behind it takes no input while it shows.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    progress.setValue(0);
}

// While a read or an export runs, the window's parts take no input. The window itself stays
// enabled: its progress dialog, a window of its own, would be greyed out with it.
class InputHeld {
public:
    // Only direct children that are enabled and are not windows are disabled and remembered, so a
    // part that was already disabled stays disabled afterwards.
    explicit InputHeld(QWidget* window) {
        for (QWidget* part : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!part->isWindow() && part->isEnabled()) {
                part->setEnabled(false);
                held_ << part;
            }
    }
    // QPointer skips any part deleted while input was held.
    ~InputHeld() {
        for (const QPointer<QWidget>& part : held_)
            if (part) part->setEnabled(true);
    }
    // Not copyable, so each held part is re-enabled exactly once.
    InputHeld(const InputHeld&) = delete;
    InputHeld& operator=(const InputHeld&) = delete;

private:
    QList<QPointer<QWidget>> held_;
};

}  // namespace

JournalWidget::JournalWidget(QWidget* parent)
    : QWidget(parent),
      model_(new JournalTableModel(journal_, marks_, this)),
      proxy_(new JournalProxyModel(model_, this)),
      poll_(new QTimer(this)),
      indexer_(new TestsFolderIndexer(this)) {
    // Assigned after model_ is built; the model holds a reference to marks_, so it sees these
    // settings without another call.
    marks_ = storedMarkSettings();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeFolderBar());
    layout->addWidget(makeTestsBar());
    layout->addWidget(makeFilterBar());
    table_ = new QTableView(this);
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // Sorted by date, oldest first, until the teacher clicks a header.
    table_->sortByColumn(int(JournalColumn::Date), Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Other columns fit their contents; the test title takes the width that is left.
    table_->horizontalHeader()->setSectionResizeMode(int(JournalColumn::Test), QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    // Rows are one line of text plus 6 pixels high.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // The view's row is a proxy row; showDetailOf maps it to the attempt.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { showDetailOf(index.row()); });
    layout->addWidget(makeTableAndLiveView(), 1);
    totals_ = new QLabel(this);
    warnings_ = new QLabel(this);
    warnings_->setStyleSheet(QStringLiteral("color: #a00000"));
    warnings_->setWordWrap(true);
    tampering_ = new QLabel(this);
    tampering_->setStyleSheet(QStringLiteral("color: #ffffff; background: #b00000; padding: 4px; font-weight: bold"));
    tampering_->setWordWrap(true);
    layout->addWidget(totals_);
    layout->addWidget(tampering_);
    layout->addWidget(warnings_);
    layout->addWidget(makeActionBar());

    connect(poll_, &QTimer::timeout, this, &JournalWidget::pollNow);
    connect(model_, &JournalTableModel::workDone, this, &JournalWidget::takeWork);
    // Totals follow the shown rows whenever rows are inserted, reset or re-sorted.
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, &JournalWidget::updateTotals);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &JournalWidget::updateTotals);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &JournalWidget::updateTotals);
    connect(indexer_, &TestsFolderIndexer::indexed, this, &JournalWidget::updateTestsStatus);
    // Polling starts at once but does nothing until a folder is open, because the model's start
    // needs a source.
    poll_->start(PollMilliseconds);
    updateTotals();
    const QString tests = rememberedTestsFolder();
    // The tests folder last chosen, else the one param.ini names, else the program's own folder.
    setTestsFolder(tests.isEmpty() ? defaultTestsFolder(QApplication::applicationDirPath()) : tests);
}

// Children outlive the members, and the table asks the model for sizes to its last moment: it
// goes while the journal and the marks it shows are still there.
JournalWidget::~JournalWidget() { delete table_; }

// The tests in progress stand beside the attempts; a finished one leaves once its record is here.
QWidget* JournalWidget::makeTableAndLiveView() {
    // The table gets three parts of the width to the live view's two.
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(table_);
    live_ = new LiveSittingsView(splitter);
    // The live view asks the journal whether a sitting's record, by its fingerprint, has arrived,
    // so that finished sittings can leave.
    live_->setRecordInJournal([this](std::size_t fingerprint) { return journal_.holdsRecord(fingerprint); });
    // The model keeps a pointer to the live view's endings. The pointer is passed again on each
    // change so that the model repaints.
    model_->setEndings(&live_->endings());
    connect(live_, &LiveSittingsView::endingsChanged, this, [this] { model_->setEndings(&live_->endings()); });
    splitter->addWidget(live_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    return splitter;
}

QWidget* JournalWidget::makeFolderBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Results folder:"), bar));
    folderLabel_ = new QLabel(bar);
    layout->addWidget(folderLabel_, 1);
    recent_ = new QComboBox(bar);
    recent_->setPlaceholderText(tr("Recent folders"));
    // Filled once from the stored list with nothing selected, so the placeholder shows; picking an
    // entry opens that folder by its text.
    recent_->addItems(recentFolders());
    recent_->setCurrentIndex(-1);
    connect(recent_, &QComboBox::textActivated, this, &JournalWidget::openFolder);
    layout->addWidget(recent_);
    auto* open = new QPushButton(tr("Open folder..."), bar);
    connect(open, &QPushButton::clicked, this, &JournalWidget::chooseFolder);
    layout->addWidget(open);
    return bar;
}

QWidget* JournalWidget::makeTestsBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Tests folder:"), bar));
    testsLabel_ = new QLabel(bar);
    layout->addWidget(testsLabel_, 1);
    testsStatus_ = new QLabel(bar);
    layout->addWidget(testsStatus_);
    auto* choose = new QPushButton(tr("Tests folder..."), bar);
    connect(choose, &QPushButton::clicked, this, &JournalWidget::chooseTestsFolder);
    layout->addWidget(choose);
    return bar;
}

QWidget* JournalWidget::makeFilterBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    dated_ = new QCheckBox(tr("From"), bar);
    from_ = new QDateEdit(QDate::currentDate().addMonths(-1), bar);
    to_ = new QDateEdit(QDate::currentDate(), bar);
    from_->setCalendarPopup(true);
    to_->setCalendarPopup(true);
    group_ = new QComboBox(bar);
    test_ = new QComboBox(bar);
    name_ = new QLineEdit(bar);
    name_->setPlaceholderText(tr("Name search"));
    name_->setClearButtonEnabled(true);
    confirmedOnly_ = new QCheckBox(tr("Signed only"), bar);
    confirmedOnly_->setToolTip(tr("Only records the results helper signed and nobody changed since"));
    layout->addWidget(dated_);
    layout->addWidget(from_);
    layout->addWidget(new QLabel(tr("to"), bar));
    layout->addWidget(to_);
    layout->addWidget(new QLabel(tr("Group:"), bar));
    layout->addWidget(group_);
    layout->addWidget(new QLabel(tr("Test:"), bar));
    layout->addWidget(test_, 1);
    layout->addWidget(name_, 1);
    layout->addWidget(confirmedOnly_);
    connect(confirmedOnly_, &QCheckBox::toggled, this, &JournalWidget::applyFilter);
    connect(dated_, &QCheckBox::toggled, this, &JournalWidget::applyFilter);
    connect(from_, &QDateEdit::dateChanged, this, &JournalWidget::applyFilter);
    connect(to_, &QDateEdit::dateChanged, this, &JournalWidget::applyFilter);
    connect(group_, &QComboBox::currentIndexChanged, this, &JournalWidget::applyFilter);
    connect(test_, &QComboBox::currentIndexChanged, this, &JournalWidget::applyFilter);
    connect(name_, &QLineEdit::textChanged, this, &JournalWidget::applyFilter);
    setChoices(group_, {});
    setChoices(test_, {});
    return bar;
}

QWidget* JournalWidget::makeActionBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, bar);
        connect(b, &QPushButton::clicked, this, slot);
        layout->addWidget(b);
    };
    button(tr("Attempt..."), [this] {
        const QModelIndexList rows = table_->selectionModel()->selectedRows();
        if (!rows.isEmpty()) showDetailOf(rows.front().row());
    });
    button(tr("Item analysis..."), [this] { showItemAnalysis(); });
    button(tr("Question matrix..."), [this] { showQuestionMatrix(); });
    button(tr("Paper variants..."), [this] { printVariants(); });
    button(tr("Mark scales..."), [this] { editMarkScales(); });
    layout->addStretch(1);
    button(tr("CSV..."), [this] { saveAs(tr("CSV (*.csv)"), QStringLiteral(".csv"), &JournalWidget::exportCsv); });
    button(tr("XLSX..."), [this] { saveAs(tr("Spreadsheet (*.xlsx)"), QStringLiteral(".xlsx"), &JournalWidget::exportXlsx); });
    button(tr("Matrix CSV..."), [this] { saveAs(tr("CSV (*.csv)"), QStringLiteral(".csv"), &JournalWidget::exportMatrixCsv); });
    studentPages_ = new QCheckBox(tr("Student pages"), bar);
    studentPages_->setToolTip(tr("The class report adds a page per attempt, each question with the answer chosen"));
    layout->addWidget(studentPages_);
    button(tr("PDF..."), [this] { saveAs(tr("PDF (*.pdf)"), QStringLiteral(".pdf"), &JournalWidget::exportPdf); });
    button(tr("Print..."), [this] { print(); });
    return bar;
}

// The model and the live view move to the folder before it becomes the most recent one. Choices
// and totals are redone for the emptied table, and the call returns only once the first read is
// in.
void JournalWidget::openFolder(const QString& folder) {
    model_->openFolder(folder);
    live_->openFolder(folder);
    folderLabel_->setText(QDir::toNativeSeparators(folder));
    rememberFolder(folder);
    updateChoices();
    updateTotals();
    waitForRead();
}

// The window stays drawn while the files are read; past a second it says how far the read is.
void JournalWidget::waitForRead() {
    if (!model_->busy()) return;
    // No cancel button. A range of 0 to 0 shows a busy bar until the tick supplies the number of
    // files.
    QProgressDialog progress(tr("Reading the results files..."), QString(), 0, 0, this);
    showPastASecond(progress, tr("Journal"));
    QTimer tick;
    // Every 100 ms the dialog takes the model's counts of files read and files to read.
    connect(&tick, &QTimer::timeout, &progress, [&] {
        progress.setMaximum(model_->filesToRead());
        progress.setValue(model_->filesRead());
    });
    tick.start(100);
    QEventLoop waiting;
    // The local loop ends on workDone, and the window keeps drawing meanwhile.
    connect(model_, &JournalTableModel::workDone, &waiting, &QEventLoop::quit);
    // Input is held only once the dialog exists; the dialog is a window of its own and so is left
    // enabled.
    const InputHeld held(this);
    // Checked again because the loop ends only on workDone: it is entered only while a read is
    // still pending.
    if (model_->busy()) waiting.exec();
}

// Opened once the window is up and drawn, so the read's progress shows over it, not over nothing.
void JournalWidget::showEvent(QShowEvent* event) {
    // Posted for after the show, and run only while no folder is open, so a later show, or a
    // folder opened before the posted call runs, opens nothing.
    QWidget::showEvent(event);
    if (journal_.folder().isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (journal_.folder().isEmpty()) openStartFolder();
        });
}

// The most recent folder if it is still a directory; otherwise the results folder param.ini names,
// or the program's own folder.
void JournalWidget::openStartFolder() {
    const QStringList recent = recentFolders();
    const bool recentExists = !recent.isEmpty() && QFileInfo(recent.front()).isDir();
    openFolder(recentExists ? recent.front() : defaultResultsFolder(QApplication::applicationDirPath()));
}

// The dialog starts at the open folder. A cancelled dialog returns an empty path and changes
// nothing.
void JournalWidget::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Results folder"), journal_.folder());
    if (!folder.isEmpty()) openFolder(folder);
}

// The folder is remembered and indexed. The status set right away reads "looking for tests..."
// while no index is ready, and the indexer's indexed signal updates it later.
void JournalWidget::setTestsFolder(const QString& folder) {
    testsLabel_->setText(QDir::toNativeSeparators(folder));
    rememberTestsFolder(folder);
    indexer_->index(folder);
    updateTestsStatus();
}

void JournalWidget::chooseTestsFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Tests folder"), indexer_->folder());
    if (!folder.isEmpty()) setTestsFolder(folder);
}

// Opens the start folder when none is open, and otherwise brings the journal up to date. It then
// counts every attempt of exactly that title, whatever the filter shows.
int JournalWidget::attemptsOf(const QString& title) {
    if (journal_.folder().isEmpty()) openStartFolder();
    else refresh();
    const auto& attempts = journal_.attempts();
    return int(std::count_if(attempts.begin(), attempts.end(), [&](const Attempt& a) { return a.test == title; }));
}

void JournalWidget::updateTestsStatus() {
    // Until an index exists, only a note that the search is running.
    if (!indexer_->hasIndex()) {
        testsStatus_->setText(tr("looking for tests..."));
        return;
    }
    const TestFolderIndex& index = indexer_->current();
    // Tests are counted by their titles. Files that could not be read are counted apart and listed
    // one per line in the tooltip.
    QString status = tr("%n test(s) found", nullptr, int(index.fileOfTitle.size()));
    if (!index.unreadable.isEmpty()) status += tr(", %n not read", nullptr, int(index.unreadable.size()));
    testsStatus_->setText(status);
    testsStatus_->setToolTip(index.unreadable.join(QLatin1Char('\n')));
}

// A read under way is taken in first. start still refuses when no folder is open, and then there
// is nothing to wait for.
void JournalWidget::refresh() {
    waitForRead();
    if (model_->start(JournalWork::Rescan)) waitForRead();
}

// Skipped without notice while a read is pending, since start then returns false.
void JournalWidget::pollNow() { model_->start(JournalWork::Poll); }

void JournalWidget::takeWork(bool changed, const JournalWork& work) {
    // Only ordinary polls set the interval, to 20 times their cost held between 1 and 15 seconds:
    // a 30 ms poll gives 1 s, a 200 ms poll 4 s and a 1 s poll 15 s. Full rescans, openings and
    // rescans leave the interval as it is.
    if (work.kind == JournalWork::Poll && !work.read.cost.fullRescan)
        poll_->setInterval(std::clamp(int(work.ms) * PollCostFactor, PollMilliseconds, LongestPollMilliseconds));
    // An unchanged journal leaves the choices and totals alone.
    if (!changed) return;
    updateChoices();
    updateTotals();
}

void JournalWidget::updateChoices() {
    // setChoices keeps the chosen group and test when they still occur.
    setChoices(group_, journal_.groups());
    setChoices(test_, journal_.tests());
}

void JournalWidget::applyFilter() {
    JournalFilter filter;
    // Dates limit the rows only when the box is ticked; otherwise from and to stay unset.
    if (dated_->isChecked()) {
        filter.from = from_->date();
        filter.to = to_->date();
    }
    // All carries empty data, so it gives an empty group or test here.
    filter.group = group_->currentData().toString();
    filter.test = test_->currentData().toString();
    // Spaces around the typed name are dropped before the search.
    filter.name = name_->text().trimmed();
    filter.confirmedOnly = confirmedOnly_->isChecked();
    proxy_->setJournalFilter(filter);
    updateTotals();
}

void JournalWidget::updateTotals() {
    // Totals count only what the filter shows.
    const JournalTotals t = totalsOf(proxy_->shownAttempts(), marks_);
    // marks[3] down to marks[0] are the counts of marks 5 down to 2.
    totals_->setText(tr("Shown: %1. Mean: %2%. Median: %3%. Marks: 5 - %4, 4 - %5, 3 - %6, 2 - %7.")
                         .arg(t.count)
                         .arg(QLocale().toString(t.meanPercent, 'f', 1), QLocale().toString(t.medianPercent, 'f', 1))
                         .arg(t.marks[3]).arg(t.marks[2]).arg(t.marks[1]).arg(t.marks[0]));
    const QStringList tampering = journal_.tampering();
    // The tampering banner and the warnings line are hidden whenever they have nothing to say.
    tampering_->setVisible(!tampering.isEmpty());
    tampering_->setText(tr("Results files changed behind the journal; the attempts read before are still shown: %1")
                            .arg(tampering.join(QStringLiteral("; "))));
    const QStringList warnings = journal_.warnings();
    warnings_->setVisible(!warnings.isEmpty());
    // At most five warnings are named: eight warnings show five and then " and 3 more".
    warnings_->setText(tr("Skipped, not whole records: %1").arg(warnings.mid(0, 5).join(QStringLiteral("; "))) +
                       (warnings.size() > 5 ? tr(" and %1 more").arg(warnings.size() - 5) : QString()));
}

namespace {

// What is known of when an attempt was taken: its day, and when its results file was last
// written. This is the one place to add the hash of the test a record of the sitting names.
class AttemptMoments {
public:
    // A file's last-modified time is read once per AttemptMoments and reused for the file's other
    // attempts. The query combines that time with the attempt's day.
    VersionQuery of(const Attempt& attempt) {
        auto known = modified_.find(attempt.file);
        if (known == modified_.end()) known = modified_.emplace(attempt.file, QFileInfo(attempt.file).lastModified()).first;
        return versionQueryOf(attempt.date, known->second);
    }

private:
    std::map<QString, QDateTime> modified_;
};

// Analyses the shown attempts, then attaches question texts from the tests index.
std::vector<TestStats> analysedWithTexts(const ExportInputs& in) {
    std::vector<TestStats> tests = analyseItems(in.shown, in.minimumSample);
    attachQuestionTexts(tests, in.tests);
    return tests;
}

// The class report gets the same analysis and matrices as the exports. Student pages get their
// questions only when a finder was given. Each attempt's lookup makes its own AttemptMoments, so
// no file time is shared between attempts.
ClassReport classReportOf(const ExportInputs& in) {
    ClassReport report = classReportOf(in.shown, in.marks, in.locale);
    report.tests = analysedWithTexts(in);
    report.matrices = questionMatrices(report.tests, report.shown);
    if (in.questionsOf)
        report.questionsOf = [find = in.questionsOf](const Attempt& attempt) {
            return find(attempt.test, AttemptMoments().of(attempt)).rows;
        };
    return report;
}

// The attempts of one title taken with one version of the test.
struct VersionGroup {
    QString title;
    ResolvedVersion version;
    std::vector<const Attempt*> attempts;
};

// Attempts are grouped by title and by the version file resolved for each of them. Attempts of one
// title with no version file share one group, keyed by the empty name.
std::vector<VersionGroup> groupByVersion(const std::vector<const Attempt*>& attempts, const TestFolderIndex& index) {
    AttemptMoments moments;
    std::map<std::pair<QString, QString>, VersionGroup> groups;
    for (const Attempt* attempt : attempts) {
        const ResolvedVersion version = index.versionOf(attempt->test, moments.of(*attempt));
        VersionGroup& group = groups[{attempt->test, version.file}];
        group.title = attempt->test;
        // Every attempt of a group has the same file; the version of the group's last attempt is
        // the one kept.
        group.version = version;
        group.attempts.push_back(attempt);
    }
    std::vector<VersionGroup> ordered;
    for (auto& [key, group] : groups) ordered.push_back(std::move(group));
    // The map orders groups by title and file name. The stable sort then orders each title's
    // versions by when they were saved, keeping the map's order for equal times.
    std::stable_sort(ordered.begin(), ordered.end(), [](const VersionGroup& a, const VersionGroup& b) {
        return a.title != b.title ? a.title < b.title : a.version.saved < b.version.saved;
    });
    return ordered;
}

}  // namespace

// proxyRow is a row of the view. When it does not map to a valid source index, as for a row out of
// range, nothing is shown.
void JournalWidget::showDetailOf(int proxyRow) {
    const QModelIndex source = proxy_->mapToSource(proxy_->index(proxyRow, 0));
    if (!source.isValid()) return;
    const Attempt& attempt = model_->attemptAt(source.row());
    // Questions come from the version of the test that the attempt's day and its file's time point
    // to.
    FoundQuestions found = indexer_->questionsOf(attempt.test, AttemptMoments().of(attempt));
    // The report is built before found.rows is moved into the detail view, so it still receives
    // the rows.
    const StudentReport report{&attempt, marks_.markOf(attempt.test, attempt.correct, attempt.asked), found.rows, QLocale()};
    AttemptDetailView detail(attempt, std::move(found.rows), found.note, found.source, this);
    // Print and PDF buttons join the detail's own buttons.
    addStudentReportButtons(detail.findChild<QDialogButtonBox*>(), report);
    detail.exec();
}

// All shown attempts are analysed at once against the current tests index; no questions finder is
// given.
std::vector<TestStats> JournalWidget::analysed(int minimumSample) const {
    return analysedWithTexts({proxy_->shownAttempts(), marks_, indexer_->current(), minimumSample, QLocale(), {}});
}

// One analysis for each version of a test the shown attempts were taken with; `without` gets the
// titles whose texts could not be read.
std::vector<AnalysedTest> JournalWidget::analysedByVersion(int minimumSample, QStringList& without) const {
    // Each version group is analysed apart, so the figures of one version take in no answers given
    // to another.
    const std::vector<VersionGroup> groups = groupByVersion(proxy_->shownAttempts(), indexer_->current());
    std::vector<AnalysedTest> tests;
    for (const VersionGroup& group : groups) {
        for (TestStats& stats : analyseItems(group.attempts, minimumSample)) {
            AnalysedTest analysed{std::move(stats), {}, {}};
            // Texts come from the group's own version file; attachQuestionTexts returns an empty
            // string on success. Having no file, or a failed attach, puts the title in without
            // instead.
            if (!group.version.file.isEmpty() && attachQuestionTexts(analysed.stats, group.version.file).isEmpty())
                analysed.source = indexer_->sourceText(group.version);
            else without << group.title;
            // A version label is given only when the title has more than one group: "as it is now"
            // for the current file, or the saved date of an older version.
            const bool several = std::count_if(groups.begin(), groups.end(),
                                               [&](const VersionGroup& g) { return g.title == group.title; }) > 1;
            if (several)
                analysed.version = group.version.current
                                       ? tr("as it is now")
                                       : tr("version of %1").arg(QLocale().toString(group.version.saved, QLocale::ShortFormat));
            tests.push_back(std::move(analysed));
        }
    }
    // A title with several versions may have been added once per version.
    without.removeDuplicates();
    return tests;
}

void JournalWidget::showItemAnalysis() {
    QStringList without;
    // The first analysis uses the minimum sample stored at the last change.
    const std::vector<AnalysedTest> tests = analysedByVersion(storedMinimumSample(), without);
    const QString note = without.isEmpty() ? QString()
                                           : tr("No question texts for %1: no test of that title in the tests folder "
                                                "could be read.").arg(without.join(QStringLiteral(", ")));
    ItemAnalysisView view(tests, note, this);
    view.setMinimumSample(storedMinimumSample());
    // Each change is stored and the analysis is redone with it. The view is captured by reference;
    // it lives as long as exec runs.
    connect(&view, &ItemAnalysisView::minimumSampleChanged, this, [this, &view](int answers) {
        QSettings().setValue(QLatin1String(MinimumSampleKey), answers);
        QStringList stillWithout;
        view.showTests(analysedByVersion(answers, stillWithout));
    });
    view.exec();
}

void JournalWidget::showQuestionMatrix() {
    // The matrices come from the same analysis, with texts, as the item analysis, over the shown
    // attempts.
    QuestionMatrixView view(questionMatrices(analysed(storedMinimumSample()), proxy_->shownAttempts()), this);
    view.exec();
}

void JournalWidget::setStudentPages(bool on) { studentPages_->setChecked(on); }

void JournalWidget::editMarkScales() {
    MarkScaleDialog dialog(marks_, journal_.tests(), this);
    // The settings change only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) setMarks(dialog.settings());
}

// The settings are stored, the mark column is repainted and the proxy invalidated, because sorting
// by mark compares with these settings. The totals then recount the marks.
void JournalWidget::setMarks(const MarkSettings& marks) {
    marks_ = marks;
    storeMarkSettings(marks_);
    model_->marksChanged();
    proxy_->invalidate();
    updateTotals();
}

ExportInputs JournalWidget::exportInputs() const {
    // A questions finder is passed only when Student pages is ticked; an empty one gives the class
    // report no per-attempt questions.
    return {proxy_->shownAttempts(), marks_, indexer_->current(), storedMinimumSample(), QLocale(),
            studentPages_->isChecked() ? indexer_->questionsFinder() : TestsFolderIndexer::QuestionsFinder()};
}

// An export runs on a worker from what it was given here: the window stays drawn, and says past
// a second that it is exporting. The journal keeps still meanwhile: a read under way is taken in
// first and no poll starts, so the attempts shown stay where they are.
QString JournalWidget::runExport(const std::function<QString(const ExportInputs&)>& write) {
    // A read under way is taken in and polling stopped first, so the attempts inputs.shown points
    // to stay where they are until the export ends.
    waitForRead();
    poll_->stop();
    // Inputs are gathered here on the window's thread; the worker only reads them.
    const ExportInputs inputs = exportInputs();
    QProgressDialog progress(tr("Exporting the journal..."), QString(), 0, 0, this);
    showPastASecond(progress, tr("Export"));
    QFutureWatcher<QString> writing;
    QEventLoop waiting;
    connect(&writing, &QFutureWatcher<QString>::finished, &waiting, &QEventLoop::quit);
    // The worker takes write and inputs by reference; both outlive it, since this function waits
    // for it before returning.
    writing.setFuture(QtConcurrent::run([&write, &inputs] { return write(inputs); }));
    {
        // Input is held in its own scope, so the parts are enabled again before polling resumes.
        const InputHeld held(this);
        // A write that has already finished is not waited for.
        if (!writing.isFinished()) waiting.exec();
    }
    // Polling resumes with the interval last set.
    poll_->start();
    // Empty on success, and otherwise the error that saveAs shows to the teacher.
    return writing.result();
}

QString JournalWidget::exportCsv(const QString& path) {
    // The CSV is built and written on the worker, from the shown attempts and marks.
    return runExport([&path](const ExportInputs& in) { return writeBytes(path, journalCsv(in.shown, in.marks)); });
}

QString JournalWidget::exportMatrixCsv(const QString& path) {
    return runExport([&path](const ExportInputs& in) {
        // The analysis with texts becomes the question matrices, written as CSV.
        return writeBytes(path, questionMatrixCsv(questionMatrices(analysedWithTexts(in), in.shown)));
    });
}

QString JournalWidget::exportXlsx(const QString& path) {
    return runExport([&path](const ExportInputs& in) {
        // The XLSX gets the journal rows together with the question matrices.
        return writeJournalXlsx(path, in.shown, in.marks, questionMatrices(analysedWithTexts(in), in.shown));
    });
}

QString JournalWidget::exportPdf(const QString& path) {
    // The whole class report, with student pages when they are ticked.
    return runExport([&path](const ExportInputs& in) { return writeClassReportPdf(path, classReportOf(in)); });
}

void JournalWidget::print() {
    QPrinter printer(QPrinter::ScreenResolution);  // pages are laid out as on screen
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Built on the window's thread, unlike the exports, and only once the dialog is accepted.
    printClassReport(printer, classReportOf(exportInputs()));
}

// Of the test chosen in the filter, as many questions as its attempts asked.
void JournalWidget::printVariants() {
    // The filter's test data, which is empty when All is chosen.
    const QString title = test_->currentData().toString();
    if (title.isEmpty()) {
        QMessageBox::information(this, tr("Paper variants"), tr("Choose a test in the filter first."));
        return;
    }
    // Questions of the version that is current today.
    FoundQuestions found = indexer_->questionsOf(title, versionQueryOf(QDate::currentDate(), QDateTime::currentDateTime()));
    if (found.rows.empty()) {
        QMessageBox::warning(this, tr("Paper variants"), found.note);
        return;
    }
    // With the filter on one title, every shown attempt is of that test. The first analysis's
    // items per attempt give the usual count, or 10 when no attempt is shown.
    const std::vector<TestStats> tests = analyseItems(proxy_->shownAttempts());
    const int usual = tests.empty() ? 10 : tests.front().figures.itemsPerAttempt;
    makePaperVariants(this, PaperTest{title, std::move(found.rows)}, usual);
}

// Exports go to the teacher's documents, not to the results folder the workstations write to.
void JournalWidget::saveAs(const QString& filter, const QString& suffix,
                           QString (JournalWidget::*write)(const QString&)) {
    // Suggested in Documents as "journal", then the date in yyyy-MM-dd after a hyphen, then the
    // suffix.
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(tr("journal") + QDate::currentDate().toString(QStringLiteral("-yyyy-MM-dd")) + suffix);
    QString path = QFileDialog::getSaveFileName(this, tr("Export the journal as shown"), suggested, filter);
    if (path.isEmpty()) return;
    // The suffix is added unless the name already ends with it in any case: "marks.CSV" stays as
    // typed.
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    // The chosen export member runs through runExport and returns empty on success.
    const QString error = (this->*write)(path);
    if (!error.isEmpty()) QMessageBox::warning(this, tr("Export"), tr("Could not export: %1").arg(error));
}

// Print or save one attempt as the detail shows it, beside the detail's Close.
void addStudentReportButtons(QDialogButtonBox* buttons, const StudentReport& report) {
    // Both buttons take ActionRole, so they sit beside the detail's Close.
    QPushButton* print = buttons->addButton(JournalWidget::tr("Print attempt..."), QDialogButtonBox::ActionRole);
    QPushButton* pdf = buttons->addButton(JournalWidget::tr("Attempt as PDF..."), QDialogButtonBox::ActionRole);
    // The object name lets the PDF button be found by name.
    pdf->setObjectName(QStringLiteral("attemptPdf"));
    // The detail's window is the parent of the dialogs and the context of both connections, which
    // end when it goes. Each lambda holds its own copy of the report.
    QWidget* window = buttons->window();
    QObject::connect(print, &QPushButton::clicked, window, [window, report] {
        QPrinter printer(QPrinter::ScreenResolution);
        QPrintDialog dialog(&printer, window);
        if (dialog.exec() == QDialog::Accepted) printStudentReport(printer, report);
    });
    QObject::connect(pdf, &QPushButton::clicked, window, [window, report] {
        // Suggests "Last First.pdf" in Documents; a cancelled dialog does nothing.
        const QString path = QFileDialog::getSaveFileName(
            window, JournalWidget::tr("Attempt as PDF"),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("%1 %2.pdf").arg(report.attempt->lastName, report.attempt->firstName)),
            JournalWidget::tr("PDF (*.pdf)"));
        if (path.isEmpty()) return;
        // Errors are shown over the detail, not over the journal.
        const QString error = writeStudentReportPdf(path, report);
        if (!error.isEmpty()) QMessageBox::warning(window, JournalWidget::tr("Export"), JournalWidget::tr("Could not export: %1").arg(error));
    });
}
