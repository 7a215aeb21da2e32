/*
 * Builds a titled test of questionCount questions, every text being the typical question with a
 * distinct number appended.
 */
#include "LargeTest.h"

#include "SampleDocuments.h"

TestDocument largeTest(int questionCount) {
    TestDocument document;
    document.settings.title = "Большой тест";
    const QByteArray base = typicalQuestion();
    for (int i = 0; i < questionCount; ++i) {
        AuthoredQuestion question;
        question.question = base + QByteArray::number(i);
        for (std::size_t k = 0; k < question.answers.size(); ++k)
            question.answers[k] = base + QByteArray::number(i * 5 + static_cast<int>(k));
        document.questions.push_back(std::move(question));
    }
    return document;
}
