#pragma once
// The shown attempts as a real spreadsheet, numbers as numbers and dates as dates, whatever the
// desktop's language: a sheet of the journal and, per test, a sheet of its question matrix.
// Headers and sheet names are in the teacher's language.
#include "Attempt.h"
#include "MarkScale.h"
#include "QuestionMatrix.h"

#include <QString>
#include <vector>

// Empty on success, otherwise why the file could not be written; an old file stays then.
QString writeJournalXlsx(const QString& path, const std::vector<const Attempt*>& shown, const MarkSettings& marks,
                         const std::vector<QuestionMatrix>& matrices = {});
// The question matrices alone, a sheet each.
QString writeQuestionMatrixXlsx(const QString& path, const std::vector<QuestionMatrix>& matrices);
