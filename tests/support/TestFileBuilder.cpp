/*
 * Turns a TestSpec into a TestDocument and hands it to writeTestDocument. settingsOf copies each
 * optional setting, using 0 or false when it is absent, and records the column of every absent
 * setting in the same document's unsetSettings. documentOf then copies each question and its
 * answers into AuthoredQuestion slots.
 */
#include "TestFileBuilder.h"

#include "TestDocumentFile.h"
#include "TestFileSchema.h"

#include <QString>
#include <stdexcept>

namespace {

// The number of answer slots a stored question has; documentOf refuses any question that brings
// more.
constexpr std::size_t kAnswerCount = TestFileSchema::AnswerColumns.size();

// Settings left unset stay NULL in the file, as fixtures of hand-made files need.
void keepUnset(const char* column, bool isSet, TestDocument& document) {
    if (!isSet) document.unsetSettings.push_back(column);
}

TestSettings settingsOf(const TestSpec& spec, TestDocument& document) {
    TestSettings settings;
    settings.title = QString::fromStdString(spec.title);
    // The 0 or false used for an absent setting is only a filler: absence is recorded by keepUnset
    // below. For example, timeForAnswer = nullopt gives minutes 0 and adds MinutesColumn to
    // unsetSettings.
    settings.questionsPerTest = spec.questionCountForAnswer.value_or(0);
    settings.minutes = spec.timeForAnswer.value_or(0);
    settings.pointsTenths = spec.answerBalls.value_or(0);
    settings.allowReturn = spec.allowReturn.value_or(false);
    settings.runningScore = spec.resultHere.value_or(false);
    namespace schema = TestFileSchema;
    keepUnset(schema::QuestionCountColumn, spec.questionCountForAnswer.has_value(), document);
    keepUnset(schema::MinutesColumn, spec.timeForAnswer.has_value(), document);
    keepUnset(schema::PointsTenthsColumn, spec.answerBalls.has_value(), document);
    keepUnset(schema::AllowReturnColumn, spec.allowReturn.has_value(), document);
    keepUnset(schema::ResultHereColumn, spec.resultHere.has_value(), document);
    return settings;
}

TestDocument documentOf(const TestSpec& spec) {
    TestDocument document;
    // settingsOf has already appended to document.unsetSettings by the time this assignment runs,
    // and the assignment replaces only settings, so the recorded columns survive.
    document.settings = settingsOf(spec, document);
    for (const QuestionSpec& question : spec.questions) {
        // Checked before anything is copied, so the answers[k] writes below stay inside the slots.
        // The throw leaves writeTestFile before writeTestDocument is reached, so no file is
        // written.
        if (question.answers.size() > kAnswerCount)
            throw std::runtime_error("a question has more than five answers");
        AuthoredQuestion authored;
        authored.question = question.question;
        // Answers not given stay NULL, which the program shows as empty documents.
        for (std::size_t k = 0; k < question.answers.size(); ++k)
            authored.answers[k] = question.answers[k];
        document.questions.push_back(std::move(authored));
    }
    return document;
}

}  // namespace

void writeTestFile(const std::string& path, const TestSpec& spec) {
    // documentOf runs first and may throw std::runtime_error; only a complete document reaches the
    // writer.
    writeTestDocument(QString::fromStdString(path), documentOf(spec));
}
