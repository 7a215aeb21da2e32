#include "ItemAnalysis.h"

#include "ScoreStatistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

namespace {

// One attempt's answer to one row: the answer chosen (0 none) and the attempt's score.
struct Response {
    int answer = 0;
    int total = 0;
    bool inFigures = false;  // the attempt asked the test's usual number of questions
    bool correct() const { return answer == 1; }
    int rest() const { return total - (correct() ? 1 : 0); }
};

// Pearson's r of the row's right/wrong score x with the rest of the score y = total - x: the
// discrimination index (the corrected item-total or point-biserial correlation).
std::optional<double> discriminationIndex(const std::vector<Response>& responses) {
    double sumX = 0, sumY = 0, sumXY = 0, sumYY = 0;
    for (const Response& r : responses) {
        const double x = r.correct(), y = r.rest();
        sumX += x, sumY += y, sumXY += x * y, sumYY += y * y;
    }
    return correlation(double(responses.size()), sumX, sumY, sumXY, sumX, sumYY);
}

// Discriminative efficiency: the covariance of x and the rest score y, over the largest
// covariance the same right answers could have, which is when they went to the c highest rest
// scores:  E = (n sum xy - sum x sum y) / (n sum xy_max - sum x sum y).
std::optional<double> discriminativeEfficiency(const std::vector<Response>& responses, int correct) {
    std::vector<int> rests;
    rests.reserve(responses.size());
    double sumY = 0, sumXY = 0;
    for (const Response& r : responses) {
        rests.push_back(r.rest());
        sumY += r.rest();
        if (r.correct()) sumXY += r.rest();
    }
    std::sort(rests.begin(), rests.end(), std::greater<>());
    const double sumXYMax = std::accumulate(rests.begin(), rests.begin() + correct, 0.0);
    const double n = double(responses.size());
    const double largest = n * sumXYMax - correct * sumY;
    if (!(largest > 0)) return std::nullopt;
    return (n * sumXY - correct * sumY) / largest;
}

// The responses from the highest score to the lowest; ties keep the attempts' order.
std::vector<Response> byScore(std::vector<Response> responses) {
    std::stable_sort(responses.begin(), responses.end(),
                     [](const Response& a, const Response& b) { return a.total > b.total; });
    return responses;
}

int rightAmong(std::vector<Response>::const_iterator from, std::vector<Response>::const_iterator to) {
    return int(std::count_if(from, to, [](const Response& r) { return r.correct(); }));
}

// Upper/lower 27% index: D = (R_upper - R_lower) / g, the right answers among the g = round(0.27 n)
// highest and the g lowest scores.
std::optional<double> upperLowerIndex(const std::vector<Response>& ranked) {
    const int g = int(std::lround(0.27 * double(ranked.size())));
    if (ranked.size() < 2 || g < 1) return std::nullopt;
    return double(rightAmong(ranked.begin(), ranked.begin() + g) - rightAmong(ranked.end() - g, ranked.end())) / g;
}

// Thirds of t = round(n / 3) each at the top and the bottom, the middle taking the rest.
std::array<std::array<int, 3>, 5> chosenByThird(const std::vector<Response>& ranked) {
    const std::size_t n = ranked.size(), t = std::size_t(std::lround(double(n) / 3));
    std::array<std::array<int, 3>, 5> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        const int answer = ranked[i].answer;
        if (answer < 1) continue;
        const std::size_t third = i < t ? 0 : (i >= n - t ? 2 : 1);
        ++counts[std::size_t(answer - 1)][third];
    }
    return counts;
}

double meanRest(const std::vector<Response>& responses, int answer, int& count) {
    double sum = 0;
    count = 0;
    for (const Response& r : responses)
        if (r.answer == answer) sum += r.rest(), ++count;
    return count ? sum / count : 0;
}

bool likelyWrongKey(const std::vector<Response>& responses) {
    int keyed = 0;
    const double keyedMean = meanRest(responses, 1, keyed);
    for (int answer = 2; answer <= 5; ++answer) {
        int count = 0;
        const double mean = meanRest(responses, answer, count);
        if (count >= 2 && (keyed == 0 || mean > keyedMean)) return true;
    }
    return false;
}

void setFlags(QuestionStats& q, const std::vector<Response>& responses, int minimumSample) {
    q.smallSample = q.asked < minimumSample;
    if (q.smallSample) return;
    q.tooEasy = q.facility > TooEasyFacility;
    q.tooHard = q.facility < TooHardFacility;
    q.likelyWrongKey = likelyWrongKey(responses);
}

QuestionStats statsOf(int row, const std::vector<Response>& responses, int minimumSample) {
    QuestionStats q;
    q.row = row;
    q.asked = int(responses.size());
    for (const Response& r : responses) {
        if (r.answer == 0) ++q.unanswered;
        else ++q.chosen[std::size_t(r.answer - 1)];
    }
    q.correct = q.chosen[0];
    q.facility = q.asked ? double(q.correct) / q.asked : 0;
    // The sample sd of a right/wrong score: sqrt(p (1 - p) n / (n - 1)).
    if (const auto variance = sampleVariance(q.asked, q.correct, q.correct)) q.sd = std::sqrt(*variance);
    q.discrimination = discriminationIndex(responses);
    q.efficiency = discriminativeEfficiency(responses, q.correct);
    const std::vector<Response> ranked = byScore(responses);
    q.upperLower = upperLowerIndex(ranked);
    q.chosenByThird = chosenByThird(ranked);
    setFlags(q, responses, minimumSample);
    return q;
}

int answerChosen(const QuestionSlot& slot) {
    return slot.ChosenBox >= 1 && slot.ChosenBox <= 5 ? slot.AnswerOrder[std::size_t(slot.ChosenBox - 1)] : 0;
}

// The number of questions most attempts asked; of two as common, the larger.
int usualQuestionCount(const std::vector<const Attempt*>& attempts) {
    std::map<int, int> attemptsAsking;
    for (const Attempt* a : attempts) ++attemptsAsking[a->asked];
    int usual = 0, most = 0;
    for (const auto& [asked, count] : attemptsAsking)
        if (count >= most) usual = asked, most = count;
    return usual;
}

// Sums over the attempts of the figures that alpha if deleted needs.
struct ScoreSums {
    double n = 0, sum = 0, squares = 0;
    double positionVariances = 0;  // sum over positions p of s_p^2
};

TestFigures figuresOf(const std::vector<const Attempt*>& attempts, int k, ScoreSums& sums) {
    TestFigures f;
    f.itemsPerAttempt = k;
    std::vector<double> scores;
    std::vector<int> rightAtPosition(std::size_t(k), 0);
    for (const Attempt* a : attempts) {
        if (a->asked != k) continue;
        scores.push_back(a->correct);
        for (int p = 1; p <= k; ++p) rightAtPosition[std::size_t(p - 1)] += a->slot(p).isCorrect();
    }
    f.attempts = int(scores.size());
    sums.n = double(scores.size());
    for (double x : scores) sums.sum += x, sums.squares += x * x;
    for (int right : rightAtPosition) sums.positionVariances += sampleVariance(sums.n, right, right).value_or(0);
    const Moments m = momentsOf(std::move(scores));
    f.mean = m.mean, f.median = m.median, f.sd = m.sd, f.skewness = m.skewness, f.kurtosis = m.kurtosis;
    f.alpha = cronbachAlpha(k, sums.positionVariances, f.sd ? *f.sd * *f.sd : 0);
    if (f.alpha && *f.alpha <= 1) {
        f.errorRatio = 100 * std::sqrt(1 - *f.alpha);  // ER = 100 sqrt(1 - alpha), percent
        f.sem = *f.sd * std::sqrt(1 - *f.alpha);        // SEM = s sqrt(1 - alpha)
    }
    return f;
}

// Alpha if the row were deleted, over the attempts of the figures, x being the row's score (zero
// where it was not asked) and Y = X - x the score without it:
//   alpha_-i = (k - 1) / (k - 2) * (1 - (sum_p s_p^2 - s_x^2) / s_Y^2).
// When every attempt asks the same rows this is the textbook Cronbach's alpha if item deleted.
std::optional<double> alphaIfDeleted(const std::vector<Response>& responses, int k, const ScoreSums& sums) {
    double right = 0, scoreOfRight = 0;
    for (const Response& r : responses)
        if (r.inFigures && r.correct()) ++right, scoreOfRight += r.total;
    const auto rowVariance = sampleVariance(sums.n, right, right);
    // sum Y = sum X - sum x;  sum Y^2 = sum X^2 - 2 sum X x + sum x  (x^2 = x)
    const auto restVariance = sampleVariance(sums.n, sums.sum - right, sums.squares - 2 * scoreOfRight + right);
    if (!rowVariance || !restVariance) return std::nullopt;
    return cronbachAlpha(k - 1, sums.positionVariances - *rowVariance, *restVariance);
}

TestStats analyseTest(const QString& title, const std::vector<const Attempt*>& attempts, int minimumSample) {
    TestStats test;
    test.title = title;
    test.attempts = int(attempts.size());
    const int k = usualQuestionCount(attempts);
    ScoreSums sums;
    test.figures = figuresOf(attempts, k, sums);
    std::map<int, std::vector<Response>> byRow;
    for (const Attempt* a : attempts) {
        ++test.scoreDistribution[std::size_t(std::clamp(int(a->percent / 10), 0, 10))];
        for (int p = 1; p <= a->asked; ++p) {
            const QuestionSlot& slot = a->slot(p);
            if (slot.QuestionRow < 1) continue;  // a record without the detail of its questions
            byRow[slot.QuestionRow].push_back({answerChosen(slot), a->correct, a->asked == k});
        }
    }
    for (const auto& [row, responses] : byRow) {
        test.questions.push_back(statsOf(row, responses, minimumSample));
        test.questions.back().alphaIfDeleted = alphaIfDeleted(responses, k, sums);
    }
    return test;
}

QJsonValue valueOf(const std::optional<double>& figure) { return figure ? QJsonValue(*figure) : QJsonValue(); }

QJsonArray flagsOf(const QuestionStats& q) {
    QJsonArray flags;
    if (q.smallSample) flags.append(QStringLiteral("small-sample"));
    if (q.tooEasy) flags.append(QStringLiteral("too-easy"));
    if (q.tooHard) flags.append(QStringLiteral("too-hard"));
    if (q.likelyWrongKey) flags.append(QStringLiteral("likely-wrong-key"));
    return flags;
}

QJsonObject questionJson(const QuestionStats& q) {
    QJsonArray chosen, byThird;
    for (int c : q.chosen) chosen.append(c);
    for (const auto& thirds : q.chosenByThird) byThird.append(QJsonArray{thirds[0], thirds[1], thirds[2]});
    return {{"row", q.row}, {"asked", q.asked}, {"correct", q.correct}, {"unanswered", q.unanswered},
            {"chosen", chosen}, {"chosenByThird", byThird}, {"facility", q.facility}, {"sd", valueOf(q.sd)},
            {"discrimination", valueOf(q.discrimination)}, {"efficiency", valueOf(q.efficiency)},
            {"upperLower", valueOf(q.upperLower)}, {"alphaIfDeleted", valueOf(q.alphaIfDeleted)},
            {"randomGuess", q.randomGuess()}, {"flags", flagsOf(q)}};
}

QJsonObject testJson(const TestStats& t, const QJsonArray& questions) {
    const TestFigures& f = t.figures;
    return {{"title", t.title}, {"attempts", t.attempts}, {"itemsPerAttempt", f.itemsPerAttempt},
            {"mean", f.mean}, {"median", f.median}, {"sd", valueOf(f.sd)}, {"skewness", valueOf(f.skewness)},
            {"kurtosis", valueOf(f.kurtosis)}, {"alpha", valueOf(f.alpha)}, {"errorRatio", valueOf(f.errorRatio)},
            {"sem", valueOf(f.sem)}, {"questions", questions}};
}

}  // namespace

std::vector<TestStats> analyseItems(const std::vector<const Attempt*>& attempts, int minimumSample) {
    std::map<QString, std::vector<const Attempt*>> byTitle;
    for (const Attempt* a : attempts) byTitle[a->test].push_back(a);
    std::vector<TestStats> tests;
    for (const auto& [title, ofTitle] : byTitle) tests.push_back(analyseTest(title, ofTitle, minimumSample));
    return tests;
}

QString itemAnalysisJson(const std::vector<TestStats>& tests, bool withTexts) {
    QJsonArray testArray;
    for (const TestStats& t : tests) {
        QJsonArray questions;
        for (const QuestionStats& q : t.questions) {
            QJsonObject question = questionJson(q);
            if (withTexts) question.insert("text", t.testFile.isEmpty() ? QJsonValue() : QJsonValue(q.text));
            questions.append(question);
        }
        testArray.append(testJson(t, questions));
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"tests", testArray}}).toJson(QJsonDocument::Indented));
}

CountAxis countAxisFor(int most) {
    const int step = std::max(1, (most + 4) / 5);
    return {std::max(step, (most + step - 1) / step * step), step};
}
