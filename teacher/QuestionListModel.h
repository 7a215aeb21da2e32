#pragma once
// The questions of the edited test as rows of a list: number and first line, a marker and tooltip
// for problems, another for information (what an import changed, fewer than five answers). A row
// is worked out when a view first asks for it, so a long test opens without reading every document.
// Rows are inserted, removed and moved as the edited test changes its list, so that views keep
// their current row and selection; only a test opened anew resets the model. A move asked of the
// model, by a drag among others, is an undoable move of the edited test.
#include <QAbstractListModel>

class EditedTest;

// Qt::UserRole holds a row's problems, ImportWarningRole what an import changed, InformationRole
// its information and MarkerRole which marker it shows.
constexpr int ImportWarningRole = Qt::UserRole + 1;
constexpr int InformationRole = Qt::UserRole + 2;
constexpr int MarkerRole = Qt::UserRole + 3;
enum class QuestionMarker { None, Information, Problem };

class QuestionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QuestionListModel(EditedTest& test, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // One row at a time, as the list moves them.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    QuestionMarker markerOf(int row) const;

private:
    void renumberFrom(int row);

    EditedTest& test_;
};
