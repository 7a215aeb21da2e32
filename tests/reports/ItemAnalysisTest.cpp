// Item statistics against values worked out by hand.
#include "Attempt.h"
#include "ItemAnalysis.h"
#include "RecordFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<Attempt> attemptsOf(const std::vector<ResultRecord>& records) {
    std::vector<Attempt> attempts;
    for (const ResultRecord& r : records) attempts.push_back(attemptOf({r, 0, 0}, QStringLiteral("f.qzr")));
    return attempts;
}

std::vector<const Attempt*> pointers(const std::vector<Attempt>& attempts) {
    std::vector<const Attempt*> p;
    for (const Attempt& a : attempts) p.push_back(&a);
    return p;
}

const QDate Day(2026, 12, 7);

// Four students, three rows; scores 3, 2, 1, 0.
std::vector<ResultRecord> fourStudents() {
    return {answeredRecord("A", "G", "T", Day, {1, 1, 1}), answeredRecord("B", "G", "T", Day, {1, 2, 1}),
            answeredRecord("C", "G", "T", Day, {1, 0, 3}), answeredRecord("D", "G", "T", Day, {2, 3, 3})};
}

TEST(ItemAnalysis, CountsFacilityDiscriminationAndDistractorsAsWorkedOutByHand) {
    const std::vector<Attempt> attempts = attemptsOf(fourStudents());
    const std::vector<TestStats> tests = analyseItems(pointers(attempts));
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].title, "T");
    EXPECT_EQ(tests[0].attempts, 4);
    ASSERT_EQ(tests[0].questions.size(), 3u);
    const struct {
        int row, correct, unanswered;
        std::array<int, 5> chosen;
        double facility, discrimination;
    } expected[] = {
        // Row 1: item 1,1,1,0 against rest 2,1,0,0: r = 0.75 / sqrt(0.75 * 2.75).
        {1, 3, 0, {3, 1, 0, 0, 0}, 0.75, 0.75 / std::sqrt(0.75 * 2.75)},
        // Row 2: item 1,0,0,0 against rest 2,2,1,0.
        {2, 1, 1, {1, 1, 1, 0, 0}, 0.25, 0.75 / std::sqrt(0.75 * 2.75)},
        // Row 3: item 1,1,0,0 against rest 2,1,1,0: r = 1 / sqrt(2).
        {3, 2, 0, {2, 0, 2, 0, 0}, 0.5, 1 / std::sqrt(2.0)},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const QuestionStats& q = tests[0].questions[i];
        EXPECT_EQ(q.row, expected[i].row);
        EXPECT_EQ(q.asked, 4);
        EXPECT_EQ(q.correct, expected[i].correct) << "row " << q.row;
        EXPECT_EQ(q.unanswered, expected[i].unanswered) << "row " << q.row;
        EXPECT_EQ(q.chosen, expected[i].chosen) << "row " << q.row;
        EXPECT_DOUBLE_EQ(q.facility, expected[i].facility) << "row " << q.row;
        ASSERT_TRUE(q.discrimination.has_value());
        EXPECT_NEAR(*q.discrimination, expected[i].discrimination, 1e-12) << "row " << q.row;
        EXPECT_FALSE(q.likelyWrongKey) << "row " << q.row;
    }
    EXPECT_EQ(tests[0].scoreDistribution[0], 1);   // 0%
    EXPECT_EQ(tests[0].scoreDistribution[3], 1);   // 33%
    EXPECT_EQ(tests[0].scoreDistribution[6], 1);   // 67%
    EXPECT_EQ(tests[0].scoreDistribution[10], 1);  // 100%
}

TEST(ItemAnalysis, FlagsEasyHardAndAWrongAnswerThatDrawsTheStrongest) {
    // Row 1's answer 2 is chosen by the two who got rows 2 and 3 right: its key is likely wrong.
    const std::vector<Attempt> attempts = attemptsOf(
        {answeredRecord("E", "G", "K", Day, {2, 1, 1, 1}), answeredRecord("F", "G", "K", Day, {2, 1, 1, 1}),
         answeredRecord("G", "G", "K", Day, {1, 2, 2, 1}), answeredRecord("H", "G", "K", Day, {1, 3, 3, 1}),
         answeredRecord("I", "G", "K", Day, {3, 4, 4, 1})});
    const std::vector<TestStats> tests = analyseItems(pointers(attempts), 5);
    ASSERT_EQ(tests.size(), 1u);
    const std::vector<QuestionStats>& q = tests[0].questions;
    ASSERT_EQ(q.size(), 4u);
    EXPECT_TRUE(q[0].likelyWrongKey);
    EXPECT_FALSE(q[1].likelyWrongKey);
    EXPECT_TRUE(q[3].tooEasy);
    EXPECT_FALSE(q[3].discrimination.has_value()) << "an item everyone got right does not discriminate";
    EXPECT_FALSE(q[0].tooHard);
    EXPECT_FALSE(q[1].tooEasy);

    // The same five answers fall short of the usual ten: the rows say so and flag nothing.
    const std::vector<TestStats> usual = analyseItems(pointers(attempts));
    for (const QuestionStats& few : usual[0].questions) {
        EXPECT_TRUE(few.smallSample) << "row " << few.row;
        EXPECT_FALSE(few.tooEasy || few.tooHard || few.likelyWrongKey) << "row " << few.row;
    }
}

TEST(ItemAnalysis, GroupsByTitleAndSkipsRecordsWithoutQuestionDetail) {
    ResultRecord bare = answeredRecord("Z", "G", "B", Day, {1, 1});
    bare.slot(1).QuestionRow = 0;
    const std::vector<Attempt> attempts = attemptsOf({answeredRecord("A", "G", "A", Day, {1}), bare});
    const std::vector<TestStats> tests = analyseItems(pointers(attempts));
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].title, "A");
    EXPECT_EQ(tests[1].title, "B");
    ASSERT_EQ(tests[1].questions.size(), 1u);
    EXPECT_EQ(tests[1].questions[0].row, 2);
}

TEST(ItemAnalysis, JsonHasTheDocumentedShape) {
    const std::vector<Attempt> attempts = attemptsOf(fourStudents());
    const QJsonObject json = QJsonDocument::fromJson(itemAnalysisJson(analyseItems(pointers(attempts))).toUtf8()).object();
    const QJsonObject test = json["tests"][0].toObject();
    EXPECT_EQ(test["title"].toString(), "T");
    EXPECT_EQ(test["attempts"].toInt(), 4);
    const QJsonObject row2 = test["questions"][1].toObject();
    EXPECT_EQ(row2.keys(), (QStringList{"alphaIfDeleted", "asked", "chosen", "chosenByThird", "correct",
                                        "discrimination", "efficiency", "facility", "flags", "randomGuess", "row",
                                        "sd", "unanswered", "upperLower"}));
    for (const char* figure : {"mean", "median", "sd", "skewness", "kurtosis", "alpha", "errorRatio", "sem"})
        EXPECT_TRUE(test[figure].isDouble()) << figure;
    EXPECT_DOUBLE_EQ(test["alpha"].toDouble(), 0.75);
    EXPECT_EQ(row2["flags"].toArray(), QJsonArray{"small-sample"});
    EXPECT_DOUBLE_EQ(row2["randomGuess"].toDouble(), 0.2);
    EXPECT_EQ(row2["row"].toInt(), 2);
    EXPECT_EQ(row2["unanswered"].toInt(), 1);
    EXPECT_EQ(row2["chosen"].toVariant().toList(), (QVariantList{1, 1, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(row2["facility"].toDouble(), 0.25);
}

// Figures worked out by hand from the scores and the textbook formulas: sample sd (n - 1),
// G1 and G2, KR-20, ER = 100 sqrt(1 - alpha), SEM = s sqrt(1 - alpha). Rows stand at the
// positions of their numbers, so alpha if deleted is the textbook one.
struct ExpectedTest {
    double mean, median;
    std::optional<double> sd, skewness, kurtosis, alpha, errorRatio, sem;
};

struct ExpectedRow {
    std::optional<double> sd, discrimination, efficiency, upperLower, alphaIfDeleted;
};

void expectFigure(const std::optional<double>& got, const std::optional<double>& wanted, const char* what) {
    ASSERT_EQ(got.has_value(), wanted.has_value()) << what;
    if (wanted) EXPECT_NEAR(*got, *wanted, 1e-9) << what;
}

void expectStats(const TestStats& t, const ExpectedTest& e, const std::vector<ExpectedRow>& rows) {
    EXPECT_DOUBLE_EQ(t.figures.mean, e.mean);
    EXPECT_DOUBLE_EQ(t.figures.median, e.median);
    expectFigure(t.figures.sd, e.sd, "sd");
    expectFigure(t.figures.skewness, e.skewness, "skewness");
    expectFigure(t.figures.kurtosis, e.kurtosis, "kurtosis");
    expectFigure(t.figures.alpha, e.alpha, "alpha");
    expectFigure(t.figures.errorRatio, e.errorRatio, "error ratio");
    expectFigure(t.figures.sem, e.sem, "sem");
    ASSERT_EQ(t.questions.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const QuestionStats& q = t.questions[i];
        expectFigure(q.sd, rows[i].sd, "sd");
        expectFigure(q.discrimination, rows[i].discrimination, "discrimination");
        expectFigure(q.efficiency, rows[i].efficiency, "efficiency");
        expectFigure(q.upperLower, rows[i].upperLower, "upper/lower");
        expectFigure(q.alphaIfDeleted, rows[i].alphaIfDeleted, "alpha if deleted");
    }
}

std::vector<TestStats> analysed(const std::vector<ResultRecord>& records) {
    const std::vector<Attempt> attempts = attemptsOf(records);
    return analyseItems(pointers(attempts));
}

TEST(ItemStatistics, FourStudentsScoringThreeToNone) {
    // Scores 3 2 1 0: mean 1.5, s^2 = 5/3, symmetric so G1 = 0; sum z^4 = 10.25 / (25/9) = 3.69,
    // G2 = 20/6 * 3.69 - 27/2 = -1.2. Positions' variances 1/4, 1/4, 1/3: alpha = 3/2 (1 - (5/6)/(5/3))
    // = 0.75. Without row 1 the scores are 2 1 0 0, s^2 = 11/12: alpha = 2 (1 - (7/12)/(11/12)) = 8/11;
    // without row 2, 2 2 1 0 the same; without row 3, 2 1 1 0, s^2 = 2/3: 2 (1 - (1/2)/(2/3)) = 0.5.
    // Each row's right answers went to the highest rest scores (efficiency 1), and the top
    // student (g = round(1.08) = 1) got each right where the bottom one did not.
    const std::vector<TestStats> tests = analysed(fourStudents());
    ASSERT_EQ(tests.size(), 1u);
    const double sd = std::sqrt(5.0 / 3);
    expectStats(tests[0], {1.5, 1.5, sd, 0.0, -1.2, 0.75, 50.0, sd / 2},
                {{0.5, 0.75 / std::sqrt(0.75 * 2.75), 1.0, 1.0, 8.0 / 11},
                 {0.5, 0.75 / std::sqrt(0.75 * 2.75), 1.0, 1.0, 8.0 / 11},
                 {std::sqrt(1.0 / 3), 1 / std::sqrt(2.0), 1.0, 1.0, 0.5}});
    EXPECT_EQ(tests[0].figures.itemsPerAttempt, 3);
    // Thirds of round(4/3) = 1: A above, B and C between, D below. Row 1: A, B, C chose 1, D chose 2.
    EXPECT_EQ(tests[0].questions[0].chosenByThird[0], (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(tests[0].questions[0].chosenByThird[1], (std::array<int, 3>{0, 0, 1}));
}

TEST(ItemStatistics, FiveStudentsWhoseItemsDisagreeGiveANegativeAlpha) {
    // Rows answered 110, 101, 011, 100, 000: scores 2 2 2 1 0, mean 1.4, median 2, s^2 = 0.8.
    // Rows' variances 0.3 each: alpha = 3/2 (1 - 0.9/0.8) = -0.1875, ER = 100 sqrt(1.1875),
    // SEM = sqrt(0.8 * 1.1875). G1 = 5/12 * sum z^3 = -1.2577882, G2 = 0.3125.
    // Row 1 (x 1 1 0 1 0, rest 1 1 2 0 0): r = -0.2182179; its 3 right answers could have had rests
    // 2 1 1: E = (5*2 - 3*4) / (5*4 - 3*4) = -0.25. Row 3 (x 0 1 1 0 0, rest 2 1 1 1 0):
    // E = (5*2 - 2*5) / (5*3 - 2*5) = 0. Top student A (g = 1) got rows 1 and 2 right, bottom E none.
    // Without row 1 the scores are 1 2 1 0 0, s^2 = 0.7: alpha = 2 (1 - 0.6/0.7) = 2/7; without
    // row 2 or 3, alpha = 2 (1 - 0.6/0.5) = -0.4.
    const std::vector<TestStats> tests = analysed(
        {answeredRecord("A", "G", "N", Day, {1, 1, 2}), answeredRecord("B", "G", "N", Day, {1, 2, 1}),
         answeredRecord("C", "G", "N", Day, {2, 1, 1}), answeredRecord("D", "G", "N", Day, {1, 2, 2}),
         answeredRecord("E", "G", "N", Day, {2, 2, 2})});
    ASSERT_EQ(tests.size(), 1u);
    const double sd = std::sqrt(0.8), rowSd = std::sqrt(0.3);
    expectStats(tests[0], {1.4, 2, sd, -1.2577882373436315, 0.3125, -0.1875, 100 * std::sqrt(1.1875), sd * std::sqrt(1.1875)},
                {{rowSd, -0.2182178902359924, -0.25, 1.0, 2.0 / 7},
                 {rowSd, 0.0, 0.0, 1.0, -0.4},
                 {rowSd, 0.0, 0.0, 0.0, -0.4}});
    // Thirds of round(5/3) = 2: A, B above, C between, D, E below. Row 1: A, B, D chose 1; C, E chose 2.
    EXPECT_EQ(tests[0].questions[0].chosenByThird[0], (std::array<int, 3>{2, 0, 1}));
    EXPECT_EQ(tests[0].questions[0].chosenByThird[1], (std::array<int, 3>{0, 1, 1}));
}

TEST(ItemStatistics, EveryoneScoringTheSameLeavesTheSpreadFiguresEmpty) {
    // Scores 1 1 1 1: no spread, so no skewness, kurtosis, alpha, ER or SEM. Row 1 (x 1 0 1 0 against
    // rest 0 1 0 1) correlates -1, and its right answers went to the lowest rests: E = (0 - 4) / (8 - 4).
    const std::vector<TestStats> tests = analysed(
        {answeredRecord("A", "G", "S", Day, {1, 2}), answeredRecord("B", "G", "S", Day, {2, 1}),
         answeredRecord("C", "G", "S", Day, {1, 2}), answeredRecord("D", "G", "S", Day, {2, 1})});
    ASSERT_EQ(tests.size(), 1u);
    // With every score equal the ranking keeps the attempts' order: A above, D below (g = 1).
    expectStats(tests[0], {1, 1, 0.0, {}, {}, {}, {}, {}},
                {{std::sqrt(1.0 / 3), -1.0, -1.0, 1.0, {}}, {std::sqrt(1.0 / 3), -1.0, -1.0, -1.0, {}}});
}

TEST(ItemStatistics, OneAttemptHasNoSpreadAndAPoolIsSaidToBeOne) {
    ResultRecord drawn = answeredRecord("A", "G", "P", Day, {1, 2});
    drawn.slot(1).QuestionRow = 7;  // a pool: rows 7 and 2 of more than two
    const std::vector<TestStats> tests = analysed({drawn, answeredRecord("B", "G", "P", Day, {1, 1})});
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].questions.size(), 3u);
    EXPECT_TRUE(tests[0].drawnFromPool());
    EXPECT_FALSE(analysed(fourStudents())[0].drawnFromPool());
    const std::vector<TestStats> one = analysed({answeredRecord("A", "G", "O", Day, {1, 2})});
    EXPECT_FALSE(one[0].figures.sd.has_value());
    EXPECT_FALSE(one[0].questions[0].sd.has_value());
    EXPECT_FALSE(one[0].questions[0].upperLower.has_value());
}

}  // namespace

TEST(CountAxis, WholeStepsCoverTheLargestCountWithAtMostFiveLabelsPastZero) {
    for (const int most : {0, 1, 4, 5, 6, 7, 10, 23, 99, 1000, 2001}) {
        SCOPED_TRACE(most);
        const CountAxis axis = countAxisFor(most);
        EXPECT_GE(axis.step, 1);
        EXPECT_EQ(axis.top % axis.step, 0);
        EXPECT_GE(axis.top, std::max(most, 1));
        EXPECT_LT(axis.top, std::max(most, 1) + axis.step) << "no step left empty above the largest count";
        EXPECT_LE(axis.top / axis.step, 5);
    }
}
