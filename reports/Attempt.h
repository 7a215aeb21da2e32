#pragma once
// One finished test as the journal shows it: where it was read, its texts and the questions it
// asked. Only the slots of the questions asked are kept, so a year of attempts stays small.
#include "ResultsFileReader.h"
#include "ResultsSignature.h"

#include <QDate>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Attempt {
    QString file;
    qint64 offset = 0;
    QDate date;
    QString lastName, firstName, group, test, timeSpent;  // printable, from code page 1251
    int seconds = 0;  // of the time spent; 0 when its text is not hh:mm:ss
    int correct = 0, asked = 0;
    double points = 0, percent = 0;
    RecordSeal seal = RecordSeal::NotChecked;  // as the shared file's signatures say, where it stands in one
    bool onlyInCopy = false;  // the day's signed shared file was read, and this record is not in it
    std::vector<QuestionSlot> questionSlots;  // questionSlots[p - 1] is the slot of question p, for p up to asked
    std::size_t fingerprint = 0;  // of the record's bytes, as its sitting names it

    const QuestionSlot& slot(int position) const { return questionSlots[std::size_t(position - 1)]; }
};

// A text field of a record as the journal shows it: control characters, which would drive a
// terminal, become the replacement character.
QString printableCp1251(const std::string& cp1251);

// Texts that repeat from record to record (groups, titles, first names, times) made once and
// shared, so a year of attempts holds each of them once.
class SharedTexts {
public:
    QString textOf(std::string_view cp1251);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
};

// From the bytes of a whole record, as classifyRecord accepts it; shared: where repeated texts
// are kept, or none.
Attempt attemptOfBytes(const std::uint8_t* bytes, const QString& file, qint64 offset, SharedTexts* shared = nullptr);
Attempt attemptOf(const StoredRecord& stored, const QString& file);
