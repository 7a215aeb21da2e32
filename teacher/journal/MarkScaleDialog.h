#pragma once
// The mark scales: the default one, which gives marks to every test without a scale of its own,
// and a scale for any test title. Each row holds the lowest percent for a 5, a 4 and a 3.
#include "MarkScale.h"

#include <QDialog>

class QComboBox;
class QTableWidget;

class MarkScaleDialog : public QDialog {
    Q_OBJECT
public:
    // titles: the tests of the journal, offered for a scale of their own.
    MarkScaleDialog(const MarkSettings& marks, const QStringList& titles, QWidget* parent = nullptr);

    MarkSettings settings() const;  // what the rows hold; valid once problem() is empty
    QString problem() const;        // the first fault of the rows, in words; empty when none

    QTableWidget* scales() const { return scales_; }
    QComboBox* titleChoice() const { return title_; }
    void addScaleFor(const QString& title);
    void accept() override;  // only valid scales close the dialog

private:
    void addRow(const QString& title, const MarkScale& scale, bool isDefault);
    void removeChosenRow();
    void restoreUsualScale();

    QTableWidget* scales_;
    QComboBox* title_;
};
