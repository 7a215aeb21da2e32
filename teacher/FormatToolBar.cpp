/*
 * Applies character and paragraph formatting to one QTextEdit, the target given to setTarget, and
 * mirrors that editor's current character format back into the checkable actions and the font and
 * size boxes. Each character change is built as a QTextCharFormat holding only the property
 * changed and merged through mergeFormat, so the other properties stay as they are. Actions are
 * found again by object name through action(), which showFormatOf relies on. With no target, no
 * editor is changed.
 */
#include "FormatToolBar.h"

#include "QuestionTextEdit.h"
#include "RecentFiles.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

namespace {

// Offered in the Symbol menu in this order; each is inserted as plain text at the cursor.
const QStringList Symbols = {"α", "β", "γ", "δ", "π", "λ", "μ", "Ω", "Δ", "Σ", "±", "×", "÷", "≤", "≥", "≠",
                             "≈", "√", "∞", "°", "→", "∠", "⊥", "∈"};

}  // namespace

FormatToolBar::FormatToolBar(QWidget* parent) : QToolBar(tr("Format"), parent), font_(new QFontComboBox), size_(new QComboBox) {
    setObjectName("formatToolBar");
    // The toggled signal carries the new checked state; showFormatOf blocks these signals when it
    // follows the cursor, so only a click or shortcut reformats text.
    QAction* bold = addFormatAction("bold", tr("Bold"), QKeySequence::Bold);
    connect(bold, &QAction::toggled, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    QAction* italic = addFormatAction("italic", tr("Italic"), QKeySequence::Italic);
    connect(italic, &QAction::toggled, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    QAction* underline = addFormatAction("underline", tr("Underline"), QKeySequence::Underline);
    connect(underline, &QAction::toggled, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    QAction* sub = addFormatAction("subscript", tr("Subscript"), QKeySequence("Ctrl+="));
    connect(sub, &QAction::toggled, this, [this](bool on) { toggleVerticalAlignment(on, QTextCharFormat::AlignSubScript); });
    QAction* super = addFormatAction("superscript", tr("Superscript"), QKeySequence("Ctrl+Shift+="));
    connect(super, &QAction::toggled, this, [this](bool on) { toggleVerticalAlignment(on, QTextCharFormat::AlignSuperScript); });
    addSeparator();

    font_->setObjectName("font");
    font_->setMaximumWidth(180);
    font_->setToolTip(tr("Font"));
    addWidget(font_);
    // textActivated is emitted only for the user's choice, not when showFormatOf sets the current
    // font.
    connect(font_, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        mergeFormat(f);
    });
    size_->setObjectName("size");
    size_->setToolTip(tr("Size"));
    // Editable so any size can be typed, not just the standard ones offered.
    size_->setEditable(true);
    for (int points : QFontDatabase::standardSizes()) size_->addItem(QString::number(points));
    addWidget(size_);
    connect(size_, &QComboBox::textActivated, this, [this](const QString& text) {
        const double points = text.toDouble();
        if (points <= 0) return;
        QTextCharFormat f;
        f.setFontPointSize(points);
        mergeFormat(f);
    });
    QAction* colour = addAction(tr("Colour"), this, &FormatToolBar::chooseColour);
    colour->setObjectName("colour");
    addSeparator();

    // Alignment and lists share one menu, and pictures another, so that the bar fits a window of
    // 1100 pixels.
    auto* paragraph = new QMenu(tr("Paragraph"), this);
    // An exclusive group, so checking one alignment unchecks the others.
    auto* alignments = new QActionGroup(this);
    const struct {
        const char* name;
        QString text;
        Qt::Alignment alignment;
    } aligns[] = {{"alignLeft", tr("Left"), Qt::AlignLeft},
                  {"alignCenter", tr("Centre"), Qt::AlignHCenter},
                  {"alignRight", tr("Right"), Qt::AlignRight},
                  {"alignJustify", tr("Justify"), Qt::AlignJustify}};
    for (const auto& a : aligns) {
        QAction* action = paragraph->addAction(a.text);
        action->setObjectName(a.name);
        action->setCheckable(true);
        alignments->addAction(action);
        // Copied out of the local array so the lambda holds the value itself; the array ends with
        // the constructor.
        const Qt::Alignment alignment = a.alignment;
        connect(action, &QAction::triggered, this, [this, alignment] {
            if (target_) target_->setAlignment(alignment);
        });
    }
    const struct {
        const char* name;
        QString text;
        QTextListFormat::Style style;
    } lists[] = {{"bulletList", tr("Bulleted list"), QTextListFormat::ListDisc},
                 {"numberedList", tr("Numbered list"), QTextListFormat::ListDecimal}};
    paragraph->addSeparator();
    for (const auto& l : lists) {
        QAction* action = paragraph->addAction(l.text);
        action->setObjectName(l.name);
        const QTextListFormat::Style style = l.style;
        connect(action, &QAction::triggered, this, [this, style] {
            // Each trigger makes a new list of this style from the paragraphs under the cursor.
            if (target_) target_->textCursor().createList(style);
        });
    }
    addMenu(paragraph, "paragraph");
    addSeparator();

    auto* pictures = new QMenu(tr("Picture"), this);
    pictures->addAction(tr("From a file…"), this, &FormatToolBar::choosePicture)->setObjectName("picture");
    pictures->addAction(tr("Paste from the clipboard"), this, &FormatToolBar::insertPictureFromClipboard)
        ->setObjectName("pastePicture");
    addMenu(pictures, "pictures");
    auto* symbols = new QMenu(tr("Symbol"), this);
    for (const QString& symbol : Symbols)
        symbols->addAction(symbol, this, [this, symbol] { insertSymbol(symbol); });
    addMenu(symbols, "symbol");
}

void FormatToolBar::addMenu(QMenu* menu, const QString& name) {
    QAction* action = menu->menuAction();
    action->setObjectName(name);
    addAction(action);
    // InstantPopup opens the menu on a click of the button itself; the cast is checked in case no
    // tool button stands for the action.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) button->setPopupMode(QToolButton::InstantPopup);
}

QAction* FormatToolBar::addFormatAction(const QString& name, const QString& text, const QKeySequence& shortcut) {
    QAction* action = addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setShortcut(shortcut);
    // Shows the shortcut in the platform's own notation, for example "Bold (Ctrl+B)".
    action->setToolTip(QString("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    return action;
}

// Searches all descendants by object name; showFormatOf and toggleVerticalAlignment use the names
// set in the constructor, so renaming one needs both sides changed.
QAction* FormatToolBar::action(const QString& name) const { return findChild<QAction*>(name); }

void FormatToolBar::setTarget(QTextEdit* editor) {
    // Cuts only the old editor's connections to this bar, so switching editors never leaves two
    // editors driving it.
    if (target_) disconnect(target_, nullptr, this, nullptr);
    target_ = editor;
    if (!target_) return;
    connect(target_, &QTextEdit::currentCharFormatChanged, this, &FormatToolBar::showFormatOf);
    // Shows the new editor's format at once, since currentCharFormatChanged fires only on the next
    // change.
    showFormatOf(target_->currentCharFormat());
}

void FormatToolBar::showFormatOf(const QTextCharFormat& format) {
    // Blocking the action's signals while checking it keeps the display update from merging a
    // format back into the text.
    const auto show = [this](const char* name, bool on) {
        QAction* a = action(name);
        const QSignalBlocker blocker(a);
        a->setChecked(on);
    };
    // Any weight from Bold upward counts, so heavier weights also check the action.
    show("bold", format.fontWeight() >= QFont::Bold);
    show("italic", format.fontItalic());
    show("underline", format.fontUnderline());
    show("subscript", format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    show("superscript", format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    // Text without a font of its own is shown in the editor's.
    const QFont fallback = target_ ? target_->document()->defaultFont() : font();
    const QStringList families = format.fontFamilies().toStringList();
    const QSignalBlocker fontBlocker(font_), sizeBlocker(size_);
    font_->setCurrentFont(QFont(families.isEmpty() ? fallback.family() : families.first()));
    // A point size of 0 or less means the format sets none, so the fallback font's size is shown
    // instead.
    size_->setCurrentText(QString::number(format.fontPointSize() > 0 ? format.fontPointSize() : fallback.pointSizeF()));
}

void FormatToolBar::mergeFormat(const QTextCharFormat& format) {
    if (!target_) return;
    // Without a selection the format is for what is typed next, as in a word processor: turning
    // subscript off after "H2" must not take it from the 2.
    target_->mergeCurrentCharFormat(format);
}

void FormatToolBar::toggleVerticalAlignment(bool on, int alignment) {
    QTextCharFormat f;
    // Turning off writes AlignNormal explicitly rather than leaving the property out, so the merge
    // actually replaces the script alignment.
    f.setVerticalAlignment(on ? static_cast<QTextCharFormat::VerticalAlignment>(alignment) : QTextCharFormat::AlignNormal);
    mergeFormat(f);
    // Both script actions are re-checked from this format, so turning superscript on unchecks
    // subscript and the reverse.
    showFormatOf(f);
}

void FormatToolBar::chooseColour() {
    if (!target_) return;
    // Starts from the editor's current text colour; an invalid colour means the dialog was
    // cancelled.
    const QColor colour = QColorDialog::getColor(target_->textColor(), this, tr("Text colour"));
    if (!colour.isValid()) return;
    QTextCharFormat f;
    f.setForeground(colour);
    mergeFormat(f);
}

void FormatToolBar::choosePicture() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Insert picture"), picturesDialogFolder(),
                                                      tr("Pictures (*.png *.jpg *.jpeg)"));
    if (path.isEmpty()) return;
    // Remembered before the picture is checked, so the folder is kept even when the file is
    // refused.
    rememberPicturesFolder(path);
    insertPictureFile(path);
}

void FormatToolBar::insertPictureFile(const QString& path) {
    QImageReader reader(path);
    // The format is the one QImageReader settles on for reading, which need not match the path's
    // ending; only png and jpeg pass.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull() || (format != "png" && format != "jpeg")) {
        QMessageBox::warning(this, tr("Insert picture"), tr("%1 is not a PNG or JPEG picture.").arg(path));
        return;
    }
    insertImage(image);
}

void FormatToolBar::insertPictureFromClipboard() {
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull()) {
        QMessageBox::information(this, tr("Paste picture"), tr("The clipboard holds no picture."));
        return;
    }
    insertImage(image);
}

void FormatToolBar::insertImage(const QImage& image) {
    // Both picture sources end here, so with no target the picture is dropped after the file or
    // clipboard was already checked.
    if (target_) insertPicture(*target_, image);
}

void FormatToolBar::insertSymbol(const QString& symbol) {
    // Inserted through the editor's cursor, so it replaces any selection and lands at the caret.
    if (target_) target_->textCursor().insertText(symbol);
}
