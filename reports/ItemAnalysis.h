#pragma once
// Item analysis per test title, with the figures of the learning platforms.
//
// Test-level figures take an attempt's positions 1..k as its items (every attempt of a test asks
// k questions, drawn at random from the test's rows), and its score as its count of right
// answers. Question-level figures are over the question rows, among the attempts that were asked
// the row. The formulas are written beside the code that works them out.
#include "Attempt.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct QuestionStats {
    int row = 0;
    int asked = 0, correct = 0, unanswered = 0;
    std::array<int, 5> chosen{};  // chosen[k]: how often answer k + 1 of the row was chosen
    // chosenByThird[k]: how often the upper, middle and lower third of the class by score chose
    // answer k + 1, among the attempts asked the row.
    std::array<std::array<int, 3>, 5> chosenByThird{};
    double facility = 0;          // correct / asked
    std::optional<double> sd;     // of the right/wrong score of the row
    std::optional<double> discrimination;  // discrimination index: correlation with the rest of the score
    std::optional<double> efficiency;      // discriminative efficiency
    std::optional<double> upperLower;      // upper/lower 27% index
    std::optional<double> alphaIfDeleted;
    int answersOffered = 5;       // answers with a text; 5 until the test file is read
    double randomGuess() const { return 1.0 / answersOffered; }  // the facility of blind guessing
    bool smallSample = false;     // asked fewer times than the flags need: no flags then
    bool tooEasy = false, tooHard = false;
    bool likelyWrongKey = false;  // a wrong answer draws students whose rest score beats the right answer's
    QString text;  // the first line of the question, plain, once its test file was found
};

// The count axis of a score distribution chart: whole steps from 0 to top, at most five past
// zero, since a chart cuts labels that stand closer than their height.
struct CountAxis {
    int top = 1;
    int step = 1;
};
CountAxis countAxisFor(int most);

// Figures of the whole test, over the attempts that asked itemsPerAttempt questions.
struct TestFigures {
    int itemsPerAttempt = 0;  // k: the questions an attempt asks, as most attempts of the title did
    int attempts = 0;         // n: the attempts the figures are over
    double mean = 0, median = 0;
    std::optional<double> sd, skewness, kurtosis;
    std::optional<double> alpha;       // Cronbach's alpha, KR-20 for right/wrong items
    std::optional<double> errorRatio;  // percent of the spread that is error: 100 sqrt(1 - alpha)
    std::optional<double> sem;         // standard error of measurement: sd sqrt(1 - alpha)
};

struct TestStats {
    QString title;
    int attempts = 0;
    TestFigures figures;
    std::vector<QuestionStats> questions;  // by row
    std::array<int, 11> scoreDistribution{};  // attempts by percent, in tens: 0-9, ..., 90-99, 100
    QString testFile;  // where the question texts were read; empty when they were not
    int rowsInFile = 0;  // questions in the test file, once it was read
    // Questions of a pool drawn a few at a time are each answered by few students.
    bool drawnFromPool() const { return int(questions.size()) > figures.itemsPerAttempt || rowsInFile > figures.itemsPerAttempt; }
};

inline constexpr double TooEasyFacility = 0.9, TooHardFacility = 0.2;
inline constexpr int DefaultMinimumSample = 10;

// minimumSample: how many answers a question needs before it is flagged at all.
std::vector<TestStats> analyseItems(const std::vector<const Attempt*>& attempts,
                                    int minimumSample = DefaultMinimumSample);  // by title
// withTexts adds each question's "text", null where its test file was not found.
QString itemAnalysisJson(const std::vector<TestStats>& tests, bool withTexts = false);
