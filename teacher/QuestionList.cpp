#include "QuestionList.h"

#include "EditedTest.h"
#include "QuestionListModel.h"
#include "QuestionListView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(text);
    b->setObjectName(name);
    return b;
}

}  // namespace

QuestionList::QuestionList(EditedTest& test, QWidget* parent)
    : QWidget(parent), test_(test), model_(new QuestionListModel(test, this)), list_(new QuestionListView),
      search_(new QLineEdit), problemsOnly_(new QCheckBox(tr("Problems only"))) {
    setObjectName("questionList");
    list_->setObjectName("questions");
    list_->setModel(model_);
    search_->setObjectName("search");
    search_->setPlaceholderText(tr("Search questions"));
    search_->setClearButtonEnabled(true);
    problemsOnly_->setObjectName("problemsOnly");
    problemsOnly_->setToolTip(tr("Show only the questions marked with a problem; F8 goes to the next one"));

    auto* buttons = new QHBoxLayout;
    const struct {
        QString text;
        const char* name;
        void (QuestionList::*action)();
    } actions[] = {{tr("Add"), "add", &QuestionList::addQuestion},
                   {tr("Duplicate"), "duplicate", &QuestionList::duplicateQuestion},
                   {tr("Delete"), "delete", &QuestionList::deleteQuestion},
                   {tr("Up"), "up", &QuestionList::moveUp},
                   {tr("Down"), "down", &QuestionList::moveDown}};
    for (const auto& a : actions) {
        QToolButton* b = button(a.text, a.name, this);
        connect(b, &QToolButton::clicked, this, a.action);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* filters = new QHBoxLayout;
    filters->addWidget(search_, 1);
    filters->addWidget(problemsOnly_);
    layout->addLayout(filters);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentQuestionChanged(current.row()); });
    // A search reads every document: it waits for a pause in the typing.
    searchDelay_.setSingleShot(true);
    searchDelay_.setInterval(300);
    connect(&searchDelay_, &QTimer::timeout, this, &QuestionList::applySearch);
    connect(search_, &QLineEdit::textChanged, &searchDelay_, qOverload<>(&QTimer::start));
    connect(problemsOnly_, &QCheckBox::toggled, this, &QuestionList::applySearch);
    // The current question follows its row through the list's changes; a test opened anew starts
    // at its first question, and questions coming into an empty list make the first of them current.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        selectQuestion(0);
        applySearch();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
        if (currentQuestion() < 0) selectQuestion(first);
        applySearch();
    });
}

int QuestionList::currentQuestion() const { return list_->currentIndex().row(); }

void QuestionList::selectQuestion(int index) { list_->setCurrentIndex(model_->index(index)); }

bool QuestionList::hasProblem(int index) const { return !test_.problems(index).isEmpty(); }

// Only a search reads every document; the documents not open in the editor are let go again.
// A question that loses its problem while shown stays until the filter is applied again, so the
// row being mended does not vanish under the teacher's hands.
void QuestionList::applySearch() {
    const QString needle = search_->text().trimmed();
    for (int i = 0; i < test_.questionCount(); ++i) {
        if (problemsOnly_->isChecked() && !hasProblem(i)) {
            list_->setRowHidden(i, true);
            continue;
        }
        bool found = needle.isEmpty();
        for (int slot = 0; slot < DocumentsPerQuestion && !found; ++slot)
            found = test_.plainText(i, slot).contains(needle, Qt::CaseInsensitive);
        list_->setRowHidden(i, !found);
    }
}

void QuestionList::addQuestion() {
    const int at = currentQuestion() + 1;
    test_.addQuestion(at);
    selectQuestion(at);
}

void QuestionList::duplicateQuestion() {
    const int index = currentQuestion();
    if (index < 0) return;
    test_.duplicateQuestion(index);
    selectQuestion(index + 1);
}

// The question after the deleted one takes its place as the current one, or the last when it was last.
void QuestionList::deleteQuestion() {
    const int index = currentQuestion();
    if (index < 0) return;
    test_.deleteQuestion(index);
    if (index < test_.questionCount()) selectQuestion(index);
}

void QuestionList::moveUp() {
    const int index = currentQuestion();
    if (index > 0) model_->moveRow({}, index, {}, index - 1);
}

void QuestionList::moveDown() {
    const int index = currentQuestion();
    if (index >= 0 && index + 1 < test_.questionCount()) model_->moveRow({}, index, {}, index + 2);
}

bool QuestionList::selectNextProblem() {
    const int count = test_.questionCount();
    for (int step = 1; step <= count; ++step) {
        const int index = (std::max(currentQuestion(), -1) + step) % count;
        if (!list_->isRowHidden(index) && hasProblem(index)) {
            selectQuestion(index);
            return true;
        }
    }
    return false;
}
