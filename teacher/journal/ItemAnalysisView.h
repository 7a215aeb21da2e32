#pragma once
// Item analysis of the shown attempts, one tab per test title: a table of the questions with
// their flags and, when the test file was found, their texts; and a chart of the score
// distribution.
#include "ItemAnalysis.h"

#include <QDialog>

class QSpinBox;
class QTabWidget;

class ItemAnalysisView : public QDialog {
    Q_OBJECT
public:
    // note: which tests' texts could not be read, shown above the tabs.
    ItemAnalysisView(const std::vector<TestStats>& tests, const QString& note, QWidget* parent = nullptr);
    QTabWidget* tabs() const { return tabs_; }

    // How many answers a question needs before it is flagged; the owner analyses again on a change.
    void setMinimumSample(int answers);
    void showTests(const std::vector<TestStats>& tests);
    QSpinBox* minimumSample() const { return minimumSample_; }

signals:
    void minimumSampleChanged(int answers);

private:
    QTabWidget* tabs_;
    QSpinBox* minimumSample_;
};
