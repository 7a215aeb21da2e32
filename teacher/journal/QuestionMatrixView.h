#pragma once
// The question matrix of the shown attempts, one tab per test: who got which question right (1),
// wrong (0) or left it (-); an empty cell is a question the attempt was not asked.
#include "QuestionMatrix.h"

#include <QDialog>

class QTabWidget;

class QuestionMatrixView : public QDialog {
    Q_OBJECT
public:
    QuestionMatrixView(const std::vector<QuestionMatrix>& matrices, QWidget* parent = nullptr);
    QTabWidget* tabs() const { return tabs_; }

private:
    QTabWidget* tabs_;
};
