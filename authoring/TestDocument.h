#pragma once
// One test as the teacher edits it: its settings and its questions. Documents are RTF bytes as
// the test file holds them once inflated, or, in a document read packed, the zlib streams the
// file holds; an empty document stands for an empty slot.
#include "JetWriter.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct TestSettings {
    QString title;
    int questionsPerTest = 10;  // QuestionCountForAnswer, 1..100
    int minutes = 20;           // TimeForAnswer, 0..1439
    int pointsTenths = 10;      // AnswerBalls: points for one correct answer, times ten
    bool allowReturn = true;
    bool runningScore = false;  // ResultHere
};

struct AuthoredQuestion {
    QByteArray question;
    std::array<QByteArray, 5> answers;  // answers[0] is the correct one
    // The values of TestDocument::keptQuestionColumns, in their order; none for a question made
    // or imported here, which leaves them NULL.
    std::vector<jet::Value> kept = {};
};

// A column the editor has no field for (a teacher's own notes, an id), carried from the file
// and written back as it was: name, type, and its place among the table's columns.
struct KeptColumn {
    jet::Column column;
    std::size_t position = 0;
};

struct TestDocument {
    TestSettings settings;
    std::vector<AuthoredQuestion> questions;
    // The editor keeps a large test in the file's packed form: six times smaller, and saved
    // again without packing what did not change.
    bool documentsPacked = false;
    // TestInfo columns the file leaves NULL (the reader takes them as 0 or false); they stay
    // NULL when written, so a file made by hand keeps meaning the same to the student program.
    std::vector<std::string> unsetSettings;
    std::vector<KeptColumn> keptSettingColumns;  // of TestInfo, with the values of its first row
    std::vector<jet::Value> keptSettingValues;
    std::vector<KeptColumn> keptQuestionColumns;  // of Test; the values are in each question
};
