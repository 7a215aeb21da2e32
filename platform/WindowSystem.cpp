#include "WindowSystem.h"

#include "Notices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace {

bool endRequested = false;

// The title bar's icon and buttons, beside the caption.
constexpr int CaptionDecorationWidth = 120;

// The system's message box is at least as wide as its caption; Qt's fits only its text, so a
// short notice would cut its caption short.
void widenToCaption(QMessageBox& box) {
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + CaptionDecorationWidth;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

class MessageBoxNotices final : public Notices {
public:
    void notice(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok);
        widenToCaption(box);
        box.exec();
    }
    bool question(const QString& text) override {
        QMessageBox box(QMessageBox::Question, QuestionCaption, text,
                        QMessageBox::Yes | QMessageBox::No);
        widenToCaption(box);
        return box.exec() == QMessageBox::Yes;
    }
};

MessageBoxNotices messageBoxNotices;

}  // namespace

int RunModal(QDialog& dialog) {
    if (endRequested) return QDialog::Rejected;
    return dialog.exec();
}

void RequestEnd() {
    endRequested = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
}

bool EndRequested() { return endRequested; }

void ClearEndRequest() { endRequested = false; }

// The focus chain is circular: the search ends when it comes back to where it began, so a
// window with no control that takes the focus leaves the focus where it is.
void FocusNextControl(QWidget* window) {
    QWidget* start = window->focusWidget() ? window->focusWidget() : window;
    for (QWidget* candidate = start->nextInFocusChain(); candidate && candidate != start;
         candidate = candidate->nextInFocusChain()) {
        if (candidate->window() == window && candidate->isEnabled() && candidate->isVisible() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void InstallMessageBoxNotices() { setNotices(&messageBoxNotices); }

bool InstallRussianStandardTexts() {
    static QTranslator translator;
    if (!translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
