#pragma once
// Item analysis of the shown attempts, one tab per test title, or per version of it when the
// attempts were taken with several: the test's figures, a table of the questions with their flags
// and, when the test file was found, their texts and which version they come from; and a chart of
// the score distribution.
#include "ItemAnalysis.h"

#include <QDialog>

class QSpinBox;
class QTabWidget;

struct AnalysedTest {
    TestStats stats;
    QString source;  // which version of the test the texts come from; empty when none
    QString version;  // a short name of that version, for the tab; empty when there is one
};

class ItemAnalysisView : public QDialog {
    Q_OBJECT
public:
    // note: which tests' texts could not be read, shown above the tabs.
    ItemAnalysisView(const std::vector<AnalysedTest>& tests, const QString& note, QWidget* parent = nullptr);
    QTabWidget* tabs() const { return tabs_; }

    // How many answers a question needs before it is flagged; the owner analyses again on a change.
    void setMinimumSample(int answers);
    void showTests(const std::vector<AnalysedTest>& tests);
    QSpinBox* minimumSample() const { return minimumSample_; }

signals:
    void minimumSampleChanged(int answers);

private:
    QTabWidget* tabs_;
    QSpinBox* minimumSample_;
};
