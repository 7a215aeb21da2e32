#pragma once
// The questions of the edited test as rows of a list: number and first line, a marker and tooltip
// for problems and for what an import changed. A row is worked out when a view first asks for it,
// so a long test opens without reading every document.
#include <QAbstractListModel>

class EditedTest;

// Qt::UserRole holds a row's problems, ImportWarningRole what an import changed.
constexpr int ImportWarningRole = Qt::UserRole + 1;

class QuestionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QuestionListModel(EditedTest& test, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

private:
    EditedTest& test_;
};
