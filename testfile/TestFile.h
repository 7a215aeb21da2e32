#pragma once
// Test files (.qzt): opening and accepting one, and reading a question with its five answers.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <stdexcept>

// Shown when a test file, or a question in it, cannot be read.
inline const QString LoadFailedNotice = QStringLiteral("Не удалось загрузить файл тестов");

// Raised by the reading side (ReadQuestion, LoadAnswer, UnpackBlob) for anything that fails; a
// failure to read a question names it ("question 7, A3: ...").
class TestFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes cannot be read, or its structure does not hold together where a value was
// read (an offset or length outside its row, page or value): nothing read there can be vouched
// for. Unlike a missing column or a value of another type, it never stands for a default.
class TestFileUnreadable : public TestFileError {
public:
    using TestFileError::TestFileError;
};

// Opens the file in TestTable, loads the test settings into the shared state and accepts the
// file only if table Test has more rows than a test asks. Shows "Не удалось загрузить файл
// тестов" itself when the load fails with an error.
bool OpenTestFile(const QString& path);
void CloseTestTable();

// minutes 0..1439 as a day fraction; throws TestFileError otherwise.
double MinutesToTime(std::int32_t minutes);

// Inflates one whole zlib stream; throws TestFileError on a bad stream or an absurd size.
QByteArray UnpackBlob(const QByteArray& compressed);

// Lines of the inflated text of answer A1..A5 of the row; empty for other answer numbers.
QStringList LoadAnswer(std::int32_t answer, std::int32_t row);

// The bytes each view receives, each read from the file on its own: the question as inflated,
// and for view k (1..5) the answer AnswerOrder[k] of the slot at CurrentPosition, each line
// followed by CR LF.
QByteArray QuestionDocument(std::int32_t row);
QByteArray AnswerDocument(int view, std::int32_t row);

// The whole question at once: the question and the documents of views 1..5.
struct QuestionDocuments {
    QByteArray question;
    std::array<QByteArray, 5> answers;  // answers[k - 1] goes to view k
};
QuestionDocuments ReadQuestion(std::int32_t row);

// While the student reads the question at CurrentPosition, reads the documents of the one that
// comes next (the next unanswered) on a thread of its own, so that moving on finds them in
// memory. Never fails: a question that cannot be read is reported when it is shown.
void ReadNextQuestionAhead();
