/*
 * Builds the item analysis dialog: one tab for each analysed test, with its summary figures, a
 * question table and a bar chart of score percentages. The statistics arrive already computed;
 * this code only formats them. The minimum-sample spin box passes its changes on through
 * minimumSampleChanged, and showTests rebuilds every tab from new results while keeping the
 * selected one. setMinimumSample sets the box without sending that signal, so putting a value back
 * does not start another round.
 */
#include "ItemAnalysisView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

QString flagsOf(const QuestionStats& q) {
    // A small sample replaces every other flag, since those rest on too few answers.
    if (q.smallSample) return ItemAnalysisView::tr("sample too small");
    QStringList flags;
    if (q.tooEasy) flags << ItemAnalysisView::tr("too easy");
    if (q.tooHard) flags << ItemAnalysisView::tr("too hard");
    if (q.likelyWrongKey) flags << ItemAnalysisView::tr("likely wrong key");
    // Gives an empty string when no flag is set.
    return flags.join(QStringLiteral(", "));
}

QString figure(const std::optional<double>& value, int decimals = 2) {
    // A missing value shows as "-"; the others use the locale's decimal sign.
    return value ? QLocale().toString(*value, 'f', decimals) : QStringLiteral("-");
}

// The test's own figures, and a word on questions drawn from a pool.
QString figuresOf(const TestStats& test) {
    const TestFigures& f = test.figures;
    QString text = ItemAnalysisView::tr("%1 questions an attempt, over %2 attempts: mean %3, median %4, standard "
                                        "deviation %5, skewness %6, kurtosis %7; alpha %8, error ratio %9%, "
                                        "standard error of measurement %10.")
                       .arg(f.itemsPerAttempt)
                       .arg(f.attempts)
                       .arg(QLocale().toString(f.mean, 'f', 2), QLocale().toString(f.median, 'f', 1), figure(f.sd),
                            figure(f.skewness), figure(f.kurtosis), figure(f.alpha), figure(f.errorRatio, 1),
                            figure(f.sem));
    // The pool size is the file's row count when known, else the number of analysed questions:
    // "drawn 10 at a time from a pool of 40".
    if (test.drawnFromPool())
        text += QLatin1Char(' ') + ItemAnalysisView::tr("Questions are drawn %1 at a time from a pool of %2, so each "
                                                        "was answered by few students: read its figures with care.")
                                       .arg(f.itemsPerAttempt)
                                       .arg(test.rowsInFile > 0 ? test.rowsInFile : int(test.questions.size()));
    return text;
}

// How often an answer was chosen, and by the upper, middle and lower third of the class by score:
// a good wrong answer draws the lower third more than the upper.
QString chosenWithThirds(int chosen, const std::array<int, 3>& thirds) {
    // An answer chosen 12 times, 2 times by the upper third, 4 by the middle and 6 by the lower,
    // shows as "12 (2/4/6)".
    return QStringLiteral("%1 (%2/%3/%4)").arg(chosen).arg(thirds[0]).arg(thirds[1]).arg(thirds[2]);
}

// Inserting at index 1 shifts every later column by one, but only when the texts are shown.
constexpr int QuestionColumn = 1;  // beside the row, where it is read first
constexpr int QuestionColumnWidth = 320;

QTableWidget* questionTable(const TestStats& test) {
    const bool withTexts = !test.testFile.isEmpty();
    // The flags stand beside the count of answers they depend on, where they are seen without scrolling.
    QStringList headers = {ItemAnalysisView::tr("Row"), ItemAnalysisView::tr("Asked"), ItemAnalysisView::tr("Flags"),
                           ItemAnalysisView::tr("Facility"), ItemAnalysisView::tr("SD"),
                           ItemAnalysisView::tr("Discrimination"), ItemAnalysisView::tr("Efficiency"),
                           ItemAnalysisView::tr("Upper/lower"), ItemAnalysisView::tr("Alpha if deleted"),
                           ItemAnalysisView::tr("Right (1)"), ItemAnalysisView::tr("Wrong 2"),
                           ItemAnalysisView::tr("Wrong 3"), ItemAnalysisView::tr("Wrong 4"),
                           ItemAnalysisView::tr("Wrong 5"), ItemAnalysisView::tr("Unanswered")};
    // This inserts the header at the same index as the cell in each row, so the columns stay lined
    // up.
    if (withTexts) headers.insert(QuestionColumn, ItemAnalysisView::tr("Question"));
    auto* table = new QTableWidget(int(test.questions.size()), int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    for (int r = 0; r < int(test.questions.size()); ++r) {
        const QuestionStats& q = test.questions[std::size_t(r)];
        QStringList cells = {QString::number(q.row), QString::number(q.asked), flagsOf(q),
                             QLocale().toString(q.facility, 'f', 2),
                             figure(q.sd), figure(q.discrimination), figure(q.efficiency), figure(q.upperLower),
                             figure(q.alphaIfDeleted)};
        // Each answer gets its count with the thirds, in the order of the answer headers: the
        // right answer first, then wrong answers 2 to 5.
        for (std::size_t k = 0; k < q.chosen.size(); ++k) cells << chosenWithThirds(q.chosen[k], q.chosenByThird[k]);
        cells << QString::number(q.unanswered);
        if (withTexts) cells.insert(QuestionColumn, q.text);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The column is clipped, so the full text is also given as a tool tip.
            if (withTexts && c == QuestionColumn) item->setToolTip(q.text);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    // The question column is first fitted to its contents and then capped at 320 pixels; shorter
    // texts keep their narrower width.
    if (withTexts) table->setColumnWidth(QuestionColumn, std::min(table->columnWidth(QuestionColumn), QuestionColumnWidth));
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void setCountAxis(QValueAxis* axis, int most) {
    const CountAxis counts = countAxisFor(most);
    axis->setRange(0, counts.top);
    // With a top of 20 and a step of 5, this gives five ticks: 0, 5, 10, 15 and 20.
    axis->setTickCount(counts.top / counts.step + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
}

QChartView* distributionChart(const TestStats& test) {
    auto* set = new QBarSet(ItemAnalysisView::tr("Attempts"));
    QStringList bins;
    for (std::size_t i = 0; i < test.scoreDistribution.size(); ++i) {
        *set << test.scoreDistribution[i];
        // Bins are ten points wide, so index 3 is "30-39". Index 10 holds only a full score,
        // labelled "100".
        bins << (i < 10 ? QStringLiteral("%1-%2").arg(i * 10).arg(i * 10 + 9) : QStringLiteral("100"));
    }
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(ItemAnalysisView::tr("Score distribution, percent"));
    chart->legend()->hide();
    auto* axisX = new QBarCategoryAxis;
    axisX->append(bins);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    // The count axis is scaled to the fullest bin.
    setCountAxis(axisY, *std::max_element(test.scoreDistribution.begin(), test.scoreDistribution.end()));
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    return view;
}

}  // namespace

ItemAnalysisView::ItemAnalysisView(const std::vector<AnalysedTest>& tests, const QString& note, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Item analysis"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Discrimination: point-biserial correlation of the question with the rest "
                                    "of the score. Answers: times chosen (by the upper/middle/lower third of the "
                                    "class by score).")));
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setWordWrap(true);
        noteLabel->setStyleSheet(QStringLiteral("color: #805000"));
        layout->addWidget(noteLabel);
    }
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(new QLabel(tr("Flag questions answered at least"), this));
    minimumSample_ = new QSpinBox(this);
    minimumSample_->setRange(1, 1000);
    minimumSample_->setValue(DefaultMinimumSample);
    sampleRow->addWidget(minimumSample_);
    sampleRow->addWidget(new QLabel(tr("times; below that a row says its sample is too small."), this));
    sampleRow->addStretch(1);
    layout->addLayout(sampleRow);
    // The spin box's changes go out unchanged through the dialog's own signal.
    connect(minimumSample_, &QSpinBox::valueChanged, this, &ItemAnalysisView::minimumSampleChanged);
    tabs_ = new QTabWidget(this);
    showTests(tests);
    layout->addWidget(tabs_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1120, 700);
}

void ItemAnalysisView::setMinimumSample(int answers) {
    // The blocker keeps valueChanged from firing while the value is set, and lets it go again at
    // the end of the scope.
    const QSignalBlocker quiet(minimumSample_);
    minimumSample_->setValue(answers);
}

void ItemAnalysisView::showTests(const std::vector<AnalysedTest>& tests) {
    // The index is taken before the tabs are cleared, and is put back after the new tabs are
    // added.
    const int current = tabs_->currentIndex();
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        // removeTab does not delete the page, so each page is deleted here.
        delete page;
    }
    for (const AnalysedTest& analysed : tests) {
        const TestStats& test = analysed.stats;
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        if (!analysed.source.isEmpty()) {
            auto* source = new QLabel(analysed.source, page);
            source->setObjectName("versionSource");
            source->setWordWrap(true);
            pageLayout->addWidget(source);
        }
        auto* figures = new QLabel(figuresOf(test), page);
        figures->setWordWrap(true);
        pageLayout->addWidget(figures);
        auto* splitter = new QSplitter(Qt::Vertical, page);
        splitter->addWidget(questionTable(test));
        splitter->addWidget(distributionChart(test));
        pageLayout->addWidget(splitter, 1);
        // The version is added only when one is given: "Algebra, v2 (35 attempts)".
        const QString title = analysed.version.isEmpty() ? test.title : tr("%1, %2").arg(test.title, analysed.version);
        tabs_->addTab(page, tr("%1 (%2 attempts)").arg(title).arg(test.attempts));
    }
    // When there were no tabs before, the index was -1, so it falls back to the first tab.
    tabs_->setCurrentIndex(std::max(0, current));
}
