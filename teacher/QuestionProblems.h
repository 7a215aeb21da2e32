#pragma once
// What the list says of one question: problems, which the student program would stumble on or
// which make the question wrong, and information, which is normal but worth knowing (a question
// with fewer than five answers is an ordinary question).
#include <QStringList>

#include <array>

class QTextDocument;

constexpr qsizetype LargestPictureBytes = 1024 * 1024;

struct QuestionFlags {
    QStringList problems;
    QStringList information;
};

// The question's documents: the question, then its five answers.
QuestionFlags questionFlags(const std::array<const QTextDocument*, 6>& documents);
