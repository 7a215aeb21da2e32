#pragma once
// One finished test as the journal shows it: where it was read, its texts and the questions it
// asked. Only the slots of the questions asked are kept, so a year of attempts stays small.
#include "ResultsFileReader.h"

#include <QDate>
#include <QString>
#include <vector>

struct Attempt {
    QString file;
    qint64 offset = 0;
    QDate date;
    QString lastName, firstName, group, test, timeSpent;  // printable, from code page 1251
    int seconds = 0;  // of the time spent; 0 when its text is not hh:mm:ss
    int correct = 0, asked = 0;
    double points = 0, percent = 0;
    std::vector<QuestionSlot> questionSlots;  // questionSlots[p - 1] is the slot of question p, for p up to asked

    const QuestionSlot& slot(int position) const { return questionSlots[std::size_t(position - 1)]; }
};

// A text field of a record as the journal shows it: control characters, which would drive a
// terminal, become the replacement character.
QString printableCp1251(const std::string& cp1251);

// From the bytes of a whole record, as classifyRecord accepts it.
Attempt attemptOfBytes(const std::uint8_t* bytes, const QString& file, qint64 offset);
Attempt attemptOf(const StoredRecord& stored, const QString& file);
