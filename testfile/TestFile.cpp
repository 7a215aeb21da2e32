/*
 * Opens a test file through the shared TestTable, loads the settings from TestInfo into the shared
 * state, and leaves table Test open for reading questions. Question and answer documents are zlib
 * streams in binary columns. They are inflated, and answer text is split into lines from code page
 * 1251, then joined again with CR LF for the views. Question reads fail with the question and
 * column named. OpenTestFile instead shows a notice and returns false, and ReadNextQuestionAhead
 * swallows every failure.
 */
#include "TestFile.h"

#include "Cp1251.h"
#include "Notices.h"
#include "SharedState.h"
#include "TestFileSchema.h"
#include "TestRun.h"
#include "TestTable.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

namespace schema = TestFileSchema;

constexpr qsizetype MostInflatedBytes = qsizetype{64} * 1024 * 1024;

[[noreturn]] void fail(const char* what) { throw TestFileError(what); }

// A setting that is missing or cannot be converted makes all settings fall back to their defaults
// together, overwriting any that were read before the throw.
void loadSettingsBlock(TestTable& table, SharedState& state) {
    try {
        state.QuestionCount = table.int32Value(schema::QuestionCountColumn);
        const std::int32_t minutes = table.int32Value(schema::MinutesColumn);
        // The column holds tenths, so a stored 15 gives 1.5 points.
        state.PointsPerAnswer = static_cast<float>(table.int32Value(schema::PointsTenthsColumn) / 10.0);
        // Minutes are converted only after the other reads, so a value outside 0..1439 also falls
        // back to the defaults.
        state.TimeLimit = MinutesToTime(minutes);
        state.AllowReturn = table.booleanValue(schema::AllowReturnColumn);
        state.ResultHere = table.booleanValue(schema::ResultHereColumn);
    } catch (const TestFileUnreadable&) {
        // TestFileUnreadable is caught first because it derives from TestFileError and would
        // otherwise be swallowed as a default.
        throw;  // a damaged file is refused, not read with defaults
    } catch (const TestFileError&) {
        state.QuestionCount = schema::DefaultQuestionCount;
        state.PointsPerAnswer = static_cast<float>(schema::DefaultPointsTenths / 10.0);
        state.TimeLimit = MinutesToTime(schema::DefaultMinutes);
        state.AllowReturn = schema::DefaultAllowReturn;
        state.ResultHere = schema::DefaultResultHere;
    }
}

TestTable& testTableOnTest() {
    TestTable& table = TheTestTable();
    // Only table Test counts as an open test: with TestInfo open, reads of questions fail here.
    if (!table.isOpen() || table.tableName() != schema::QuestionsTable) fail("no test file open");
    return table;
}

// A NULL or empty cell stands for an empty document: a question may have fewer than five answers.
QByteArray documentOf(TestTable& table, const char* column) { return UnpackBlob(table.blobValue(column)); }

// A read of the question at row whose failure names the question, and the column when there is one.
template <typename Read>
auto readOfQuestion(std::int32_t row, const char* column, Read read) {
    // The prefix is built only on failure. Row 7 and column A3 give "question 7, A3: ", and no
    // column gives "question 7: ".
    const auto place = [&] { return "question " + std::to_string(row) + (column ? std::string(", ") + column : "") + ": "; };
    try {
        return read();
    } catch (const TestFileUnreadable& error) {
        throw TestFileUnreadable(place() + error.what());
    } catch (const TestFileError& error) {
        throw TestFileError(place() + error.what());
    }
}

// Lines as a list of strings splits them: at CR LF, CR or LF; the text ends at the first NUL.
QStringList splitLines(const QByteArray& text) {
    QStringList lines;
    // Anything after the first NUL is ignored.
    const qsizetype end = text.contains('\0') ? text.indexOf('\0') : text.size();
    qsizetype at = 0;
    while (at < end) {
        const qsizetype start = at;
        while (at < end && text[at] != '\r' && text[at] != '\n') ++at;
        lines << fromCp1251(text.mid(start, at - start).toStdString());
        // CR LF counts as one break, so "a\r\nb\rc\n" gives a, b, c. A final break adds no empty
        // line, while "a\n\nb" gives a, "", b.
        if (at < end && text[at] == '\r') ++at;
        if (at < end && text[at] == '\n') ++at;
    }
    return lines;
}

QByteArray joinLines(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines) {
        text += QByteArray::fromStdString(toCp1251(line));
        // Every line, the last included, is followed by CR LF, so an empty list gives empty bytes.
        text += "\r\n";
    }
    return text;
}

}  // namespace

bool OpenTestFile(const QString& path) {
    TestTable& table = TheTestTable();
    SharedState& state = Shared();
    try {
        // Closing first forces a fresh open even for the same path, which setConnection alone
        // would keep open.
        table.close();
        table.setConnection(path);
        table.open(schema::SettingsTable);
        table.moveFirst();
        // The title is read outside loadSettingsBlock, so a failure on the title fails the whole
        // open instead of taking the defaults.
        state.TestTitle = table.textValue(schema::TitleColumn);
        loadSettingsBlock(table, state);
        state.TestTitle = schema::titleOf(state.TestTitle, path);
        // The result record holds at most SlotCount questions, and a test asks at least one.
        if (state.QuestionCount < 1 || state.QuestionCount > SlotCount) fail("question count out of range");
        table.closeTable();
        table.open(schema::QuestionsTable);
        table.moveFirst();
        state.QuestionRecordCount = table.rowCount();
        // The file is accepted only with more rows than questions asked: a count of 30 needs at
        // least 31 rows.
        return state.QuestionRecordCount > state.QuestionCount;
    } catch (const std::exception&) {  // TestFileError, or memory running out on a huge file
        ShowNotice(LoadFailedNotice);
        return false;
    }
}

void CloseTestTable() { TheTestTable().close(); }

double MinutesToTime(std::int32_t minutes) {
    // 90 minutes gives 1 hour and 30, so 5400/86400 = 0.0625. Division truncates, so -30 gives a
    // rest of -30 and fails, and 1440 fails at hour 24.
    const std::int32_t hours = minutes / 60;
    const std::int32_t rest = minutes - 60 * hours;
    if (hours < 0 || hours > 23 || rest < 0 || rest > 59) fail("not a time of day");
    return (hours * 3600 + rest * 60) / 86400.0;
}

// The stream does not tell its inflated size: the buffer starts at a guess and grows while the
// one inflate goes on, up to the limit.
QByteArray UnpackBlob(const QByteArray& compressed) {
    // A NULL or empty cell arrives here as empty bytes and gives an empty document.
    if (compressed.isEmpty()) return {};
    // avail_in is a uInt, so the input must fit in it.
    if (compressed.size() > qsizetype{std::numeric_limits<uInt>::max()}) fail("document larger than 4 GiB");
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) fail("inflate unavailable");
    // inflateEnd runs on every exit, including each throw below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> inflating(&stream, &inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray inflated;
    // The first guess is four times the input, kept within 4096 bytes and 64 MiB: 1000 bytes start
    // at 4096, and 10000 bytes at 40000.
    qsizetype capacity = std::clamp<qsizetype>(compressed.size() * 4, 4096, MostInflatedBytes);
    for (;;) {
        try {
            inflated.resize(capacity);
        } catch (const std::bad_alloc&) {
            fail("no memory to inflate the document");
        }
        // total_out counts what is already inflated, so the next call goes on right after it in
        // the resized buffer.
        const auto done = static_cast<qsizetype>(stream.total_out);
        stream.next_out = reinterpret_cast<Bytef*>(inflated.data()) + done;
        stream.avail_out = static_cast<uInt>(capacity - done);
        const int status = inflate(&stream, Z_FINISH);  // bytes after the end of the stream are ignored
        if (status == Z_STREAM_END) {
            inflated.truncate(static_cast<qsizetype>(stream.total_out));
            return inflated;
        }
        // Z_BUF_ERROR with no output room left means only that the buffer is too small. Any other
        // status, or that status with room left (input that ends early), means a bad stream.
        if (status != Z_BUF_ERROR || stream.avail_out != 0) fail("document does not inflate");
        if (capacity == MostInflatedBytes) fail("document larger than 64 MiB");
        // Each round grows the buffer four times, capped at 64 MiB, so 40000 becomes 160000 and so
        // on up to the cap.
        capacity = std::min(MostInflatedBytes, capacity * 4);
    }
}

QStringList LoadAnswer(std::int32_t answer, std::int32_t row) {
    TestTable& table = testTableOnTest();
    // The row is moved to before the answer number is checked, so an out-of-range answer still
    // moves the table.
    readOfQuestion(row, nullptr, [&] { table.moveTo(row); });
    if (answer < 1 || answer > 5) return {};
    const char* column = schema::AnswerColumns[static_cast<std::size_t>(answer - 1)];
    return splitLines(readOfQuestion(row, column, [&] { return documentOf(table, column); }));
}

QByteArray QuestionDocument(std::int32_t row) {
    TestTable& table = testTableOnTest();
    readOfQuestion(row, nullptr, [&] { table.moveTo(row); });
    return readOfQuestion(row, schema::QuestionColumn, [&] { return documentOf(table, schema::QuestionColumn); });
}

QByteArray AnswerDocument(int view, std::int32_t row) {
    // The answer shown in a view comes from the slot at CurrentPosition, while row only says which
    // record to read.
    const std::int32_t position = Shared().CurrentPosition;
    if (position < 1 || position > SlotCount) fail("no question at this position");
    if (view < 1 || view > 5) fail("no answer view with this number");
    const QuestionSlot& slot = Shared().Record.slot(position);
    // An AnswerOrder entry outside 1..5 gives an empty list, and so an empty document.
    return joinLines(LoadAnswer(slot.AnswerOrder[static_cast<std::size_t>(view - 1)], row));
}

QuestionDocuments ReadQuestion(std::int32_t row) {
    QuestionDocuments documents;
    documents.question = QuestionDocument(row);
    // Each view moves to the row and reads it again on its own.
    for (int view = 1; view <= 5; ++view) documents.answers[static_cast<std::size_t>(view - 1)] = AnswerDocument(view, row);
    return documents;
}

void ReadNextQuestionAhead() {
    try {
        const SharedState& s = Shared();
        const int count = QuestionsInTest();
        if (s.CurrentPosition < 1 || s.CurrentPosition > count) return;
        // The search starts after the current position and wraps around: with 30 questions,
        // position 30 starts at 1 and position 5 starts at 6. A result below 1, or the current
        // position itself, leaves nothing to read ahead.
        const std::int32_t next = FindNextUnanswered(s.CurrentPosition % count + 1);
        if (next < 1 || next == s.CurrentPosition) return;
        testTableOnTest().readAhead(s.Record.slot(next).QuestionRow,
                                    {schema::DocumentColumns.begin(), schema::DocumentColumns.end()});
    } catch (const std::exception&) {  // a question that cannot be read is reported when it is shown
    }
}
