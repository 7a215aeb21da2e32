/*
 * Builds result records with known answers and joins their encoded bytes, one record after
 * another.
 */
#include "RecordFixtures.h"

#include "DayCount.h"

#include <algorithm>

ResultRecord answeredRecord(const char* last, const char* group, const char* title, QDate date,
                            const std::vector<int>& answers, const std::array<std::int32_t, 5>& order) {
    ResultRecord r;
    r.FirstName = "Ann";
    r.LastName = last;
    r.Group = group;
    r.TestTitle = title;
    r.TestDate = dayCount(date);
    r.TimeSpent = "00:04:10";
    r.QuestionCount = r.QuestionCount2 = int(answers.size());
    r.PointsPerAnswer = 2;
    for (int p = 1; p <= int(answers.size()); ++p) {
        QuestionSlot& slot = r.slot(p);
        slot.QuestionRow = p;
        slot.AnswerOrder = order;
        const int answer = answers[std::size_t(p - 1)];
        // The chosen box is the answer's place in order, counted from 1: with order 5,4,3,2,1,
        // answer 2 is at index 3, so box 4. An answer of 0 stays unanswered.
        slot.ChosenBox = answer == 0 ? 0 : int(std::find(order.begin(), order.end(), answer) - order.begin()) + 1;
        // CorrectCount is counted from the slots as built, so it agrees with isCorrect.
        if (slot.isCorrect()) ++r.CorrectCount;
    }
    return r;
}

QByteArray bytesOf(const std::vector<ResultRecord>& records) {
    QByteArray bytes;
    for (const ResultRecord& r : records) {
        const RecordBytes b = encodeRecord(r);
        // Each record's encoded bytes follow the previous record's with nothing in between.
        bytes.append(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    }
    return bytes;
}
