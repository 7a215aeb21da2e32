#pragma once
// What the student program would stumble on in one question, as short texts for the list.
#include <QStringList>

#include <array>

class QTextDocument;

constexpr qsizetype LargestPictureBytes = 1024 * 1024;

// The question's documents: the question, then its five answers.
QStringList questionProblems(const std::array<const QTextDocument*, 6>& documents);
