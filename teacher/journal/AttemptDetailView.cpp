/*
 * Builds a dialog for one attempt: a table with a row for each question position, coloured by its
 * verdict, and, when the test file's rows are given, a pane below that shows the selected question
 * and its answers box by box. Changing the table's current cell drives showQuestion, which fills
 * the pane. Positions, question rows, boxes and answer numbers all count from 1, so every array
 * access subtracts one. Answer 1 of a question is the right one.
 */
#include "AttemptDetailView.h"

#include "RichTextView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Text comes last, so a table made with Text columns leaves the text column out.
enum Column { Position, Row, Box, Answer, Result, Text, ColumnCount };

const QColor RightColour(205, 240, 205), WrongColour(250, 210, 210), UnansweredColour(235, 235, 235);

// A ChosenBox outside 1 to 5, such as 0, counts as no answer.
bool answered(const QuestionSlot& slot) { return slot.ChosenBox >= 1 && slot.ChosenBox <= 5; }
// AnswerOrder gives, for each box, the number of the answer shown in it. With {3,1,5,2,4}, box 2
// shows answer 1, the right one.
int answerShownIn(const QuestionSlot& slot, int box) { return slot.AnswerOrder[std::size_t(box - 1)]; }

QString verdictOf(const QuestionSlot& slot) {
    if (!answered(slot)) return AttemptDetailView::tr("Unanswered");
    return slot.isCorrect() ? AttemptDetailView::tr("Right") : AttemptDetailView::tr("Wrong");
}

QColor colourOf(const QuestionSlot& slot) {
    if (!answered(slot)) return UnansweredColour;
    return slot.isCorrect() ? RightColour : WrongColour;
}

// The question of the slot in the test file, if its row is there.
const TestQuestion* questionOf(const std::vector<TestQuestion>& rows, const QuestionSlot& slot) {
    // A row outside the file gives null: row 12 against a file of 10 rows.
    return slot.QuestionRow >= 1 && slot.QuestionRow <= int(rows.size()) ? &rows[std::size_t(slot.QuestionRow - 1)]
                                                                          : nullptr;
}

// Every marker has the same padding, so the plain ones line up with the coloured ones.
QString markerStyle(const QColor& colour = Qt::transparent) {
    // HexArgb keeps the alpha, so the transparent default really stays transparent.
    return QStringLiteral("QLabel { background: %1; padding: 2px 6px; }").arg(colour.name(QColor::HexArgb));
}

QString answerStyle(const QColor& colour) {
    return QStringLiteral("QTextBrowser { background: %1; }").arg(colour.name());
}

}  // namespace

AttemptDetailView::AttemptDetailView(const Attempt& a, std::vector<TestQuestion> rows, const QString& note,
                                     const QString& source, QWidget* parent)
    : QDialog(parent), attempt_(a), rows_(std::move(rows)) {
    setWindowTitle(tr("Attempt of %1 %2").arg(a.lastName, a.firstName));
    auto* layout = new QVBoxLayout(this);
    // The multi-argument arg fills %1 to %4, and the two single ones then fill %5 and %6.
    layout->addWidget(new QLabel(tr("%1, group %2, test \"%3\", %4: %5 of %6 correct")
                                     .arg(QLocale().toString(a.date, QLocale::ShortFormat), a.group, a.test,
                                          a.timeSpent)
                                     .arg(a.correct)
                                     .arg(a.asked)));
    source_ = new QLabel(source, this);
    source_->setObjectName("versionSource");
    source_->setWordWrap(true);
    // Hidden when empty, so no blank line takes space.
    source_->setVisible(!source.isEmpty());
    layout->addWidget(source_);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setWordWrap(true);
        noteLabel->setStyleSheet(QStringLiteral("color: #805000"));
        layout->addWidget(noteLabel);
    }
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(makeQuestionTable());
    // Without rows there is only the table, and the window is made shorter to match.
    if (!rows_.empty()) {
        splitter->addWidget(makeQuestionPane());
        splitter->setSizes({180, 420});
        // The first argument of currentCellChanged is the new row, counted from 0, while positions
        // count from 1.
        connect(questions_, &QTableWidget::currentCellChanged, this, [this](int row) { showQuestion(row + 1); });
        // Setting the first cell fires the signal, so the pane shows question 1 when the dialog
        // opens. It is skipped when the attempt asked nothing.
        if (a.asked > 0) questions_->setCurrentCell(0, 0);
    }
    layout->addWidget(splitter, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(820, rows_.empty() ? 480 : 720);
}

QTableWidget* AttemptDetailView::makeQuestionTable() {
    const bool withTexts = !rows_.empty();
    // The table has five columns without the texts and six with them.
    questions_ = new QTableWidget(attempt_.asked, withTexts ? ColumnCount : Text, this);
    QStringList headers = {tr("Question"), tr("Row in the test"), tr("Box chosen"), tr("Answer chosen"), tr("Result")};
    if (withTexts) headers << tr("Text");
    questions_->setHorizontalHeaderLabels(headers);
    questions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    questions_->setSelectionBehavior(QAbstractItemView::SelectRows);
    questions_->setSelectionMode(QAbstractItemView::SingleSelection);
    questions_->setWordWrap(false);
    questions_->verticalHeader()->hide();
    // The rows are kept one line of text tall.
    questions_->verticalHeader()->setDefaultSectionSize(questions_->fontMetrics().height() + 6);
    for (int p = 1; p <= attempt_.asked; ++p) {
        const QuestionSlot& slot = attempt_.slot(p);
        const bool chosen = answered(slot);
        QStringList cells = {QString::number(p), QString::number(slot.QuestionRow),
                             chosen ? QString::number(slot.ChosenBox) : QStringLiteral("-"),
                             chosen ? QString::number(answerShownIn(slot, slot.ChosenBox)) : QStringLiteral("-"),
                             verdictOf(slot)};
        if (withTexts) {
            const TestQuestion* question = questionOf(rows_, slot);
            cells << (question ? firstLineOf(question->question) : tr("(no such row in the test file)"));
        }
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every cell of a row takes the verdict's colour, so the whole row reads as right,
            // wrong or unanswered.
            item->setBackground(colourOf(slot));
            questions_->setItem(p - 1, c, item);
        }
    }
    QHeaderView* header = questions_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    return questions_;
}

QWidget* AttemptDetailView::makeQuestionPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QGridLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    verdict_ = new QLabel(pane);
    questionText_ = new RichTextView(pane);
    questionText_->setMinimumHeight(90);
    // The verdict and the question span both columns. Grid rows 2 to 6 hold boxes 1 to 5, with the
    // marker on the left and the answer on the right.
    layout->addWidget(verdict_, 0, 0, 1, 2);
    layout->addWidget(questionText_, 1, 0, 1, 2);
    // The question text gets twice the spare height of each answer.
    layout->setRowStretch(1, 2);
    for (int box = 1; box <= 5; ++box) {
        auto* marker = new QLabel(pane);
        marker->setMinimumWidth(140);
        auto* answer = new RichTextView(pane);
        answer->setMinimumHeight(40);
        layout->addWidget(marker, box + 1, 0, Qt::AlignTop);
        layout->addWidget(answer, box + 1, 1);
        layout->setRowStretch(box + 1, 1);
        markers_[std::size_t(box - 1)] = marker;
        answers_[std::size_t(box - 1)] = answer;
    }
    return pane;
}

void AttemptDetailView::showQuestion(int position) {
    if (position < 1 || position > attempt_.asked) return;
    const QuestionSlot& slot = attempt_.slot(position);
    const TestQuestion* question = questionOf(rows_, slot);
    verdict_->setText(tr("Question %1 (row %2): %3").arg(position).arg(slot.QuestionRow).arg(verdictOf(slot)));
    verdict_->setStyleSheet(markerStyle(colourOf(slot)));
    // An empty text is loaded first, so nothing of the last question remains, and then the notice
    // replaces it.
    questionText_->loadRtf(question ? question->question : QByteArray());
    if (!question) questionText_->setPlainText(tr("The test file has no row %1.").arg(slot.QuestionRow));
    for (int box = 1; box <= 5; ++box) {
        const int answer = answerShownIn(slot, box);
        // A box is hidden when there is no question, when the answer number lies outside 1 to 5,
        // or when that answer's text is empty.
        const bool present = question && answer >= 1 && answer <= 5 && !question->answers[std::size_t(answer - 1)].isEmpty();
        QLabel* marker = markers_[std::size_t(box - 1)];
        RichTextView* view = answers_[std::size_t(box - 1)];
        marker->setVisible(present);
        view->setVisible(present);
        if (!present) continue;
        view->loadRtf(question->answers[std::size_t(answer - 1)]);
        // A chosen box is marked right or wrong, and an unchosen box holding answer 1 is marked as
        // the right answer. If box 3 was chosen and shows answer 2, it reads "Box 3, chosen,
        // wrong" in red, and the box showing answer 1 is green.
        const bool chosen = slot.ChosenBox == box, right = answer == 1;
        QString text = tr("Box %1").arg(box);
        if (chosen) text += QLatin1Char('\n') + (right ? tr("chosen, right") : tr("chosen, wrong"));
        else if (right) text += QLatin1Char('\n') + tr("the right answer");
        marker->setText(text);
        const QColor colour = right ? RightColour : WrongColour;
        // Boxes neither chosen nor right keep the plain marker padding and no answer colour.
        marker->setStyleSheet(chosen || right ? markerStyle(colour) : markerStyle());
        view->setStyleSheet(chosen || right ? answerStyle(colour) : QString());
    }
}
