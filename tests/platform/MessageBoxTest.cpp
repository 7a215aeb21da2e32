/*
 * Tests that the installed message-box notices show the right title, text, icon and buttons, and
 * that Russian button captions appear once the standard texts are installed. Each test calls
 * ShowNotice or AskQuestion, which block in the box's modal loop; a zero-interval timer queued
 * beforehand fires inside that loop, reads the active modal widget through answerOpenBox and
 * clicks a button, which lets the call return. setNotices(nullptr) runs at the end of each test,
 * so an installation never carries over into the next one.
 */
#include "Notices.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Filled inside the timer callback while the box is open, then checked after the blocking call
// returns.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    int width = 0;
};

// Inspects the message box that is open, then presses the given button.
void answerOpenBox(SeenBox& seen, QMessageBox::StandardButton press) {
    // The box is the active modal widget only because this runs from a timer inside the box's own
    // event loop.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    // Buttons are recorded in the box's order, so the list compare below also checks their order.
    for (QAbstractButton* b : box->buttons()) seen.buttons << box->standardButton(b);
    seen.width = box->width();
    // Clicking the button ends the modal loop, so the blocking call returns.
    box->button(press)->click();
}

}  // namespace

TEST(MessageBoxes, NoticeHasTheTitleOneOkButtonNoIconAndTimersKeepTicking) {
    InstallMessageBoxNotices();
    // A timer that fires whenever the event loop runs: the box is answered from its third tick,
    // so those ticks reached the box's own loop.
    int ticks = 0;
    SeenBox seen;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks == 3) {
            ticker.stop();
            answerOpenBox(seen, QMessageBox::Ok);
        }
    });
    ticker.start();
    // A box the answer missed would stay open for ever: after 10 s it is closed and the test fails.
    bool deadlinePassed = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        deadlinePassed = true;
        // Rejecting the box ends its loop, so ShowNotice returns and the test can fail rather than
        // hang.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    deadline.start(10000);
    ShowNotice(QStringLiteral("Время вышло!!!"));
    deadline.stop();
    EXPECT_FALSE(deadlinePassed) << "the notice was still open 10 s after it was shown";
    setNotices(nullptr);
    EXPECT_EQ(seen.title, QStringLiteral("Quizzard v0.7.1"));
    EXPECT_EQ(seen.text, QStringLiteral("Время вышло!!!"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    // The box must be wider than its title in a bold font plus 100 pixels.
    EXPECT_GT(seen.width, QFontMetrics(captionFont).horizontalAdvance(seen.title) + 100)
        << "a short notice is still wide enough for its caption and the title bar's buttons";
    EXPECT_EQ(ticks, 3);
}

TEST(MessageBoxes, QuestionIsYesNoWithAQuestionIconAndOnlyYesCounts) {
    InstallMessageBoxNotices();
    for (auto press : {QMessageBox::Yes, QMessageBox::No}) {
        SeenBox seen;
        // A zero-delay shot runs only once AskQuestion has entered the box's loop, so the box
        // exists when it fires.
        QTimer::singleShot(0, [&] { answerOpenBox(seen, press); });
        const bool yes = AskQuestion(QStringLiteral("Вы действительно хотите закончить тест?"));
        EXPECT_EQ(yes, press == QMessageBox::Yes);
        EXPECT_EQ(seen.title, QStringLiteral("Quizzard"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons.size(), 2);
    }
    setNotices(nullptr);
}

TEST(MessageBoxes, ButtonsSpeakRussianOnceTheStandardTextsAreInstalled) {
    ASSERT_TRUE(InstallRussianStandardTexts());
    InstallMessageBoxNotices();
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // '&' marks a keyboard mnemonic in a button caption; it is stripped before comparing.
        for (auto button : {QMessageBox::Yes, QMessageBox::No}) captions << box->button(button)->text().remove('&');
        box->button(QMessageBox::No)->click();
    });
    AskQuestion(QStringLiteral("Вы действительно хотите закончить тест?"));
    setNotices(nullptr);
    EXPECT_EQ(captions, (QStringList{"Да", "Нет"}));
}
