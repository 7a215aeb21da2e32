/*
 * Builds and runs the test window, which has a top strip for time, title and position, a Panel2
 * holding a question view, five answer views, two outline frames and a row of buttons, and a
 * three-part status bar. An answer is chosen by a click, by Space or by SelectAnswer; the choice
 * frames that view and stores its number in the shared PendingAnswer. move writes that number into
 * the record, recounts the correct answers and jumps to the next or previous unanswered question.
 * StartTest creates the window, sets frmTest, loads the first question, starts the one-second
 * timer and runs the window modally. Every way out goes through requestClose, which asks first
 * unless FinishFlag is set.
 */
#include "ufrmTest.h"

#include "Clock.h"
#include "Cp1251.h"
#include "CurrentSitting.h"
#include "DateTimeText.h"
#include "ExamMode.h"
#include "Notices.h"
#include "RichTextView.h"
#include "SharedState.h"
#include "TestFile.h"
#include "TestLayout.h"
#include "TestRun.h"
#include "TestTable.h"
#include "WindowSystem.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

// Non-null only while StartTest runs a window, and ShowQuestion throws when it is null.
TfrmTest* frmTest = nullptr;
// StartTest resets it to 0, and each path that ends the test on its own sets it to 1, after which
// FormCloseQuery closes without asking.
std::uint8_t FinishFlag = 0;

namespace {

const QString FinishQuestion = QStringLiteral("Вы действительно хотите закончить тест?");
const QString TimeIsUp = QStringLiteral("Время вышло!!!");
const QString StartFailed = QStringLiteral("Ошибка загрузки в StartTest");
const QString PositionCaption = QStringLiteral("Вопрос №:");
// ElapsedTime and TimeLimit are day fractions, and dividing milliseconds by this converts them, so
// 90 000 ms becomes about 0.00104 day.
constexpr double MsPerDay = 86400000.0;
// Heights of the top strip and status bar, and the fixed width of pnlTime and Panel4 at the two
// ends of the strip.
constexpr int TopStripHeight = 21, SidePanelWidth = 140, StatusBarHeight = 19;
// The client size of the design, as the results window counts it: Panel2 gets 688 x 413.
constexpr QSize DesignClientSize(688, TopStripHeight + 413 + StatusBarHeight);
constexpr std::array<int, 2> FixedStatusPanelWidths{350, 150};  // the last panel takes the rest
// Below this the rows and columns of the layout would shrink to nothing.
constexpr QSize MinimumWindowSize(400, 300);

// A sunken, centred label, used for each of the three panels of the top strip.
QLabel* addTextPanel(QWidget* parent, const QString& caption) {
    auto* panel = new QLabel(caption, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// The views have no frame of their own, so the FrameShape outlines beneath them are what mark the
// hover and the choice.
RichTextView* addView(QWidget* parent) {
    auto* view = new RichTextView(parent);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// Enter presses the button that has the focus; elsewhere it goes to the default button, bNext.
QPushButton* addButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(true);
    return button;
}

}  // namespace

// Mouse events pass through to the views beneath, and the shape stays hidden until a hover or a
// choice places it.
FrameShape::FrameShape(Qt::PenStyle style, int penWidth, QWidget* parent)
    : QWidget(parent), style_(style), width_(penWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FrameShape::paintEvent(QPaintEvent*) {
    // When the widget is no larger than the pen, the inset rectangle would be empty or inverted,
    // so nothing is drawn.
    if (width() <= width_ || height() <= width_) return;
    QPainter painter(this);
    QPen pen(QColor(0, 0, 128), width_, style_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the outline: inset by half its width so the whole line stays inside.
    const qreal inset = width_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// No layout manager runs inside Panel2; the views and Panel6 get their places from layoutPanel2 on
// each resize of Panel2.
TfrmTest::TfrmTest(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Тестирование"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    resize(DesignClientSize);
    setMinimumSize(MinimumWindowSize);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(TopStripHeight);
    auto* strip = new QHBoxLayout(Panel1);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    pnlTime = addTextPanel(Panel1, QStringLiteral("pnlTime"));
    pnlTime->setFixedWidth(SidePanelWidth);
    pnlTime->setToolTip(QStringLiteral("Прошло/Осталось времени"));
    Panel5 = addTextPanel(Panel1, QStringLiteral("Тестирование"));
    QFont titleFont = Panel5->font();
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    Panel5->setFont(titleFont);
    Panel4 = addTextPanel(Panel1, QStringLiteral("Panel4"));
    Panel4->setFixedWidth(SidePanelWidth);
    strip->addWidget(pnlTime);
    strip->addWidget(Panel5, 1);
    strip->addWidget(Panel4);
    root->addWidget(Panel1);

    Panel2 = new QWidget(this);
    root->addWidget(Panel2, 1);
    // Created before the views, so the frames lie beneath them.
    Shape1 = new FrameShape(Qt::DotLine, 1, Panel2);
    Shape2 = new FrameShape(Qt::SolidLine, 2, Panel2);
    rQuestion = addView(Panel2);
    // ClickFocus keeps the question out of the Tab chain, which runs over the five answers and
    // then the two move buttons.
    rQuestion->setFocusPolicy(Qt::ClickFocus);
    rAnswer1 = addView(Panel2);
    rAnswer2 = addView(Panel2);
    rAnswer3 = addView(Panel2);
    rAnswer4 = addView(Panel2);
    rAnswer5 = addView(Panel2);
    // Index k holds answer k + 1; the lookup, the numbering of a choice and the layout all depend
    // on this order.
    answers_ = {rAnswer1, rAnswer2, rAnswer3, rAnswer4, rAnswer5};
    for (RichTextView* view : answers_) {
        // Mouse tracking delivers moves without a pressed button, so the hover frame follows the
        // pointer; the filter on the view itself catches focus and Space.
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
    }

    Panel6 = new QWidget(Panel2);
    bPrev = addButton(Panel6, QStringLiteral("< Назад"));
    bNext = addButton(Panel6, QStringLiteral("Вперед >"));
    bNext->setDefault(true);
    bEnd = addButton(Panel6, QStringLiteral("Закончить"));
    // bEnd is left out of the Tab chain; from the keyboard it is reached through Escape, which
    // reject turns into bEndClick.
    bEnd->setFocusPolicy(Qt::ClickFocus);
    connect(bNext, &QPushButton::clicked, this, &TfrmTest::bNextClick);
    connect(bPrev, &QPushButton::clicked, this, &TfrmTest::bPrevClick);
    connect(bEnd, &QPushButton::clicked, this, &TfrmTest::bEndClick);

    setTabOrder(rAnswer1, rAnswer2);
    setTabOrder(rAnswer2, rAnswer3);
    setTabOrder(rAnswer3, rAnswer4);
    setTabOrder(rAnswer4, rAnswer5);
    setTabOrder(rAnswer5, bPrev);
    setTabOrder(bPrev, bNext);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(StatusBarHeight);
    // Panels 0 and 1 get widths of 350 and 150 with stretch 0, while panel 2 has no fixed width
    // and stretch 1, so it takes the rest of the bar.
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(StatusBar1);
        if (i < FixedStatusPanelWidths.size()) statusPanels_[i]->setFixedWidth(FixedStatusPanelWidths[i]);
        StatusBar1->addWidget(statusPanels_[i], i < FixedStatusPanelWidths.size() ? 0 : 1);
    }
    root->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmTest::Timer1Timer);

    Panel2->installEventFilter(this);
    Panel6->installEventFilter(this);
    // Places the buttons once, before Panel6 receives its first resize event.
    Panel6Resize();
}

// Tag 0 (no answer) and any tag outside 1..5 give nullptr.
RichTextView* TfrmTest::answerView(int tag) const {
    return tag >= 1 && tag <= 5 ? answers_[static_cast<std::size_t>(tag - 1)] : nullptr;
}

// at() throws std::out_of_range for an index outside 0..2.
QLabel* TfrmTest::statusPanel(int index) const { return statusPanels_.at(static_cast<std::size_t>(index)); }

// Reacts to resize, hover, release, focus and Space, then hands every event on to
// QDialog::eventFilter, so the views still get their own clicks and keys.
bool TfrmTest::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel2 && event->type() == QEvent::Resize) Panel2Resize();
    if (watched == Panel6 && event->type() == QEvent::Resize) Panel6Resize();
    for (RichTextView* view : answers_) {
        if (watched == view->viewport()) {
            if (event->type() == QEvent::MouseMove) rAnswer1MouseMove(view);
            if (event->type() == QEvent::MouseButtonRelease) rAnswer1MouseUp(view);
        } else if (watched == view) {
            // Keyboard focus places the hover frame the same way the pointer does, so Tab shows
            // which answer Space would choose.
            if (event->type() == QEvent::FocusIn) rAnswer1MouseMove(view);
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" "))
                chooseAnswer(view);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Both frames are hidden because their geometry came from the old view positions; the next hover
// or choice places them again.
void TfrmTest::Panel2Resize() {
    const Panel2Layout layout = layoutPanel2(Panel2->width(), Panel2->height());
    rQuestion->setGeometry(layout.question);
    for (std::size_t k = 0; k < answers_.size(); ++k) answers_[k]->setGeometry(layout.answers[k]);
    Panel6->setGeometry(layout.panel6);
    Shape1->hide();
    Shape2->hide();
    rQuestion->viewport()->update();
    for (RichTextView* view : answers_) view->viewport()->update();
}

void TfrmTest::Panel6Resize() {
    // AllowReturn goes into the layout and decides whether bPrev is shown.
    const Panel6Layout layout = layoutPanel6(Panel6->width(), Panel6->height(), Shared().AllowReturn);
    bEnd->setGeometry(layout.end);
    bNext->setGeometry(layout.next);
    bPrev->setGeometry(layout.prev);
    bPrev->setVisible(layout.prevVisible);
}

// Serves all five answer views, not only rAnswer1: the frame is placed around the sender's
// geometry.
void TfrmTest::rAnswer1MouseMove(RichTextView* sender) {
    Shape1->setGeometry(hoverFrameAround(sender->geometry()));
    Shape1->show();
}

void TfrmTest::rAnswer1MouseUp(RichTextView* sender) { chooseAnswer(sender); }

// The number is the view's index in answers_ plus one, so rAnswer3 gives PendingAnswer 3. Choosing
// also enables bNext, even where move disabled it.
void TfrmTest::chooseAnswer(RichTextView* sender) {
    Shape1->hide();
    frameSelection(sender);
    Shared().PendingAnswer = static_cast<int>(std::find(answers_.begin(), answers_.end(), sender) - answers_.begin()) + 1;
    bNext->setEnabled(true);
}

void TfrmTest::frameSelection(RichTextView* view) {
    Shape2->setGeometry(selectionFrameAround(view->geometry()));
    Shape2->show();
}

// Shows a stored choice without enabling bNext. A value of 0, or any value outside 1..5, leaves
// the frames and PendingAnswer untouched.
void TfrmTest::SelectAnswer(int value) {
    RichTextView* view = answerView(value);
    if (!view) return;
    Shape1->hide();
    frameSelection(view);
    Shared().PendingAnswer = value;
}

// Shows the score and the answered count when ResultHere is set, only the count when AllowReturn
// is set, and an empty panel otherwise.
void TfrmTest::writeProgressText() {
    const SharedState& s = Shared();
    QString text;
    if (s.ResultHere)
        text = QStringLiteral("Баллов: %1. Отвечено вопросов: %2").arg(s.Record.CorrectCount).arg(s.AnsweredCount);
    else if (s.AllowReturn)
        text = QStringLiteral("Отвечено вопросов: %1").arg(s.AnsweredCount);
    statusPanels_[2]->setText(text);
}

void TfrmTest::showPosition(int position) { Panel4->setText(PositionCaption + QString::number(position)); }

void TfrmTest::bNextClick() { move(true); }

void TfrmTest::bPrevClick() { move(false); }

void TfrmTest::move(bool forward) {
    SharedState& s = Shared();
    const int count = QuestionsInTest();
    // A pending choice is written into the slot of the current position, and each such write adds
    // one to AnsweredCount.
    if (s.PendingAnswer > 0) {
        s.Record.slot(s.CurrentPosition).ChosenBox = s.PendingAnswer;
        ++s.AnsweredCount;
    }
    s.Record.CorrectCount = CountCorrect();
    if (s.ResultHere || s.AllowReturn) writeProgressText();
    // Steps one place and wraps around; with 10 questions, forward from 10 gives 1 and back from 1
    // gives 10.
    s.CurrentPosition += forward ? 1 : -1;
    if (s.CurrentPosition > count) s.CurrentPosition = 1;
    if (s.CurrentPosition < 1) s.CurrentPosition = count;
    try {
        // The search starts at the stepped position, and -1 means no unanswered question is left,
        // which ends the test without asking.
        const int next = forward ? FindNextUnanswered(s.CurrentPosition) : FindPrevUnanswered(s.CurrentPosition);
        if (next == -1) {
            FinishFlag = 1;
            requestClose();
        } else {
            s.CurrentPosition = next;
            ShowQuestion(s.Record.slot(next).QuestionRow);
            Shape1->hide();
            Shape2->hide();
            showPosition(next);
            // On a forward move, bNext stays disabled until an answer is chosen, unless returning
            // is allowed.
            if (forward) bNext->setEnabled(s.AllowReturn);
            SelectAnswer(s.Record.slot(next).ChosenBox);
        }
    } catch (...) {
        // The test ends on a question that cannot be read, without a message of its own; the
        // answers so far still count, and the sitting tells the teacher which question failed.
        SittingTestEnded(SittingEnding::UnreadableQuestion, s.CurrentPosition);
        FinishFlag = 1;
        requestClose();
    }
    // Cleared after SelectAnswer has run, so a stored answer shown again on arrival is not written
    // or counted a second time unless it is chosen anew.
    s.PendingAnswer = 0;
    // The sitting is saved after every move, including one that ends the test.
    SaveSitting();
}

void TfrmTest::bEndClick() {
    // A Yes sets FinishFlag, so requestClose then closes without asking again.
    if (confirmFinish()) FinishFlag = 1;
    requestClose();
}

// Elapsed time is the monotonic difference from startMonotonicMs; pnlTime shows the elapsed time
// and the time remaining, separated by a slash.
void TfrmTest::Timer1Timer() {
    SharedState& s = Shared();
    const std::int64_t elapsedMs = CurrentClock().monotonicMs() - startMonotonicMs;
    // Stored in days, so 1 800 000 ms gives 0.0208333.
    s.ElapsedTime = elapsedMs / MsPerDay;
    pnlTime->setText(longTimeText(s.ElapsedTime) + QLatin1Char('/') + longTimeText(s.TimeLimit - s.ElapsedTime));
    // Compared in whole milliseconds, so a limit reached exactly is not yet exceeded.
    if (elapsedMs > std::llround(s.TimeLimit * MsPerDay)) {
        // With a 30-minute limit the bound rounds to 1 800 000 ms; a tick at exactly that value
        // passes, and the next tick ends the test.
        Timer1->stop();
        SittingTestEnded(SittingEnding::TimeOut);
        ShowNotice(TimeIsUp);
        FinishFlag = 1;
        requestClose();
    }
}

bool TfrmTest::FormCloseQuery() { return FinishFlag != 0 || confirmFinish(); }

// The clock ticks on while the question is open; a time-out meanwhile sets FinishFlag, and then
// the test ends whatever the answer.
bool TfrmTest::confirmFinish() {
    // While the flag is set, requestClose does nothing, so a time-out during the question neither
    // asks again nor closes the window underneath it.
    askingToFinish_ = true;
    const bool yes = AskQuestion(FinishQuestion);
    askingToFinish_ = false;
    // A FinishFlag set while the question was open turns a No into consent.
    return yes || FinishFlag != 0;
}

void TfrmTest::requestClose() {
    // Ignored while the finish question is open and once the window is hidden, so a request after
    // the modal run has ended does nothing.
    if (askingToFinish_ || !isVisible()) return;
    if (FormCloseQuery()) endModalRun();
}

void TfrmTest::endModalRun() {
    // Stopping first means no tick can fire after the dialog is done.
    Timer1->stop();
    QDialog::done(QDialog::Accepted);
}

// The close box, Alt+F4 and the system menu: the window closes only through requestClose.
void TfrmTest::closeEvent(QCloseEvent* event) {
    // Declining the event keeps Qt from closing the window; requestClose decides instead.
    event->ignore();
    requestClose();
}

// Escape and every other QDialog rejection arrive here.
void TfrmTest::reject() {
    // The application's end request closes the window without asking; Escape is the finish button.
    if (!EndRequested()) return bEndClick();
    FinishFlag = 1;
    requestClose();
}

// Each view is filled as soon as its document is read, in display order, so a question that fails
// part way leaves the views before the failing step with the new question and the others as they were.
void ShowQuestion(std::int32_t row) {
    if (!frmTest) throw TestFileError("no test window is open");
    frmTest->rQuestion->loadRtf(QuestionDocument(row));
    // Answer views 1..5 take AnswerDocument(view, row) in turn; a throw stops the loop at the
    // failing view.
    for (int view = 1; view <= 5; ++view) frmTest->answerView(view)->loadRtf(AnswerDocument(view, row));
    // Runs only once all six views loaded without a throw.
    ReadNextQuestionAhead();
}

// A continued sitting whose limit passed while the program was down ends at once; one whose
// every question was answered closes at once.
void TfrmTest::endContinuedTestIfDue() {
    // If any question is unanswered, one tick of Timer1Timer ends the test when the restored
    // elapsed time is already past the limit.
    if (FindNextUnanswered(1) != -1) return Timer1Timer();
    FinishFlag = 1;
    requestClose();
}

void StartTest() {
    SharedState& s = Shared();
    // Returns before any window exists when the sitting already holds a completed record.
    if (SittingHoldsCompletedRecord()) return;
    const bool continued = ResumingSitting();
    // A fresh test draws its questions, while a continued one keeps those of its sitting.
    if (!continued) PrepareQuestions();
    FinishFlag = 0;
    s.PendingAnswer = 0;
    s.AnsweredCount = 0;
    s.ElapsedTime = 0;
    // Owned here and destroyed when StartTest returns, after frmTest has been cleared.
    std::unique_ptr<TfrmTest> window;
    try {
        window = std::make_unique<TfrmTest>();
        frmTest = window.get();
        s.CurrentPosition = 1;
        if (continued) RestoreSittingPosition();
        // Read before BeginSitting, and used below to carry the earlier time into the clock.
        const std::int64_t elapsedBeforeMs = SittingElapsedMs();
        BeginSitting(TheTestTable().connection());
        ShowQuestion(s.Record.slot(s.CurrentPosition).QuestionRow);
        s.StartTime = CurrentClock().timeOfDay();
        // Starting the count earlier by the time already spent resumes a continued clock where it
        // stopped; with 120 000 ms used, the first tick already shows two minutes.
        window->startMonotonicMs = CurrentClock().monotonicMs() - elapsedBeforeMs;
        window->Panel4->setText(PositionCaption + QString::number(s.CurrentPosition));
        window->Panel5->setText(fromCp1251(s.TestTitle));
        window->Timer1->start();
        window->bNext->setEnabled(s.AllowReturn);
        window->statusPanel(0)->setText(QStringLiteral("Студент: ") + fromCp1251(s.Record.LastName) +
                                        QLatin1Char(' ') + fromCp1251(s.Record.FirstName));
        window->statusPanel(1)->setText(QStringLiteral("Группа: ") + fromCp1251(s.Record.Group));
        window->writeProgressText();
        window->setWindowState(Qt::WindowMaximized);
        applyExamWindowMode(*window);
        // The guard exists only around RunModal and is destroyed before the window is.
        std::optional<TestWindowGuard> guard;
        if (s.ExamMode) guard.emplace(*window, *window->StatusBar1);
        // Posted with zero delay, so the check runs inside the modal loop, where the window is
        // visible and requestClose can close it.
        if (continued) QTimer::singleShot(0, window.get(), &TfrmTest::endContinuedTestIfDue);
        RunModal(*window);
        window->Timer1->stop();
        SittingTestWindowClosed();
    } catch (const TestFileError&) {
        SittingFailedToStart(true);
        ShowNotice(StartFailed);
        s.ContinueFlag = 0;
    } catch (...) {
        SittingFailedToStart(false);
        ShowNotice(StartFailed);
        s.ContinueFlag = 0;
    }
    // Cleared on every path, so ShowQuestion throws once the window is gone.
    frmTest = nullptr;
}
