/*
 * Prints a test file's settings and questions as text for the list and dump commands. Each command
 * opens the file through the shared test table and installs stream notices for its duration, so
 * the reader's messages reach the error stream. It walks every question row and closes the table
 * before returning. A row that throws is reported, marks the result as 1, and the remaining rows
 * still run. Settings are read from Shared() after the file has been opened.
 */
#include "TestFileReport.h"

#include "Cp1251.h"
#include "Notices.h"
#include "RtfReader.h"
#include "SharedState.h"
#include "TestFile.h"
#include "TestTable.h"

#include <QTextDocument>

#include <cmath>

namespace {

constexpr int kAnswerCount = 5;
constexpr qsizetype kListLineWidth = 70;

// The reader reports a failed load as a notice; here it goes to the error stream.
class StreamNotices final : public Notices {
public:
    explicit StreamNotices(QTextStream& err) : err_(err) {}
    void notice(const QString& text) override { err_ << "qzt: " << text << Qt::endl; }
    // Any question the reader asks is answered no, since nobody can reply at a command line.
    bool question(const QString&) override { return false; }

private:
    QTextStream& err_;
};

class ScopedStreamNotices {
public:
    // Installs the notices for the object's lifetime. The destructor clears them again on every
    // way out, including early returns and exceptions.
    explicit ScopedStreamNotices(QTextStream& err) : notices_(err) { setNotices(&notices_); }
    ~ScopedStreamNotices() { setNotices(nullptr); }

private:
    StreamNotices notices_;
};

// Embedded pictures become "[picture]", and leading and trailing whitespace is trimmed.
QString plainText(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    QString text = document.toPlainText();
    text.replace(QChar::ObjectReplacementCharacter, QStringLiteral("[picture]"));
    return text.trimmed();
}

QString documentOf(TestTable& table, const char* column) {
    return plainText(UnpackBlob(table.blobValue(column)));
}

// Opens the file; false when it could not be read at all (the reason is already printed).
bool load(const QString& path, QTextStream& err, bool& accepted) {
    // accepted is set by OpenTestFile even when the later check fails. The table must be open and
    // named "Test" for the file to count as readable.
    accepted = OpenTestFile(path);
    TestTable& table = TheTestTable();
    if (!table.isOpen() || table.tableName() != "Test") {
        err << "qzt: " << path << ": not a readable test file" << Qt::endl;
        return false;
    }
    return true;
}

// The settings and the verdict; a file with questions that cannot be read is not accepted.
void printSettings(QTextStream& out, bool accepted, const QList<std::int32_t>& unreadable = {}) {
    const SharedState& state = Shared();
    QStringList rows;
    for (const std::int32_t row : unreadable) rows << QString::number(row);
    out << "Title:           " << fromCp1251(state.TestTitle) << "\n"
        << "Questions asked: " << state.QuestionCount << "\n"
        << "Minutes:         " << std::lround(state.TimeLimit * 1440.0) << "\n"
        << "Points/answer:   " << state.PointsPerAnswer << "\n"
        << "Return allowed:  " << (state.AllowReturn ? "yes" : "no") << "\n"
        << "Score shown:     " << (state.ResultHere ? "yes" : "no") << "\n"
        << "Questions:       " << state.QuestionRecordCount << "\n"
        << "Accepted:        "
        << (!unreadable.isEmpty() ? QString("no, question%1 %2 cannot be read").arg(rows.size() > 1 ? "s" : "", rows.join(", "))
            : accepted            ? QString("yes")
                                  : QString("no, it needs more than %1 questions").arg(state.QuestionCount))
        << "\n\n";
}

// Runs one report over every row; a row that cannot be read is reported and the rest go on.
template <typename EachRow>
int report(const QString& path, QTextStream& out, QTextStream& err, EachRow eachRow) {
    // The table is closed even when loading fails. Rows run from 1 to rowCount. A row that throws
    // ends its partial output line, is named on the error stream, and sets exit code 1.
    ScopedStreamNotices notices(err);
    bool accepted = false;
    if (!load(path, err, accepted)) {
        CloseTestTable();
        return 1;
    }
    printSettings(out, accepted);
    int exitCode = 0;
    TestTable& table = TheTestTable();
    for (std::int32_t row = 1; row <= table.rowCount(); ++row) {
        try {
            table.moveTo(row);
            eachRow(table, row);
        } catch (const std::exception& error) {
            out << Qt::endl;
            err << "qzt: question " << row << ": " << QString::fromUtf8(error.what()) << Qt::endl;
            exitCode = 1;
        }
    }
    CloseTestTable();
    out.flush();
    return exitCode;
}

}  // namespace

// Every question is read as the program shows it, answers included, before the verdict is given.
int listTestFile(const QString& path, QTextStream& out, QTextStream& err) {
    // Each question and its five answers are loaded the way the program loads them, so a row fails
    // here whenever it would fail there. The table is closed before printing, so the settings and
    // the verdict come after every row has been tried.
    ScopedStreamNotices notices(err);
    bool accepted = false;
    if (!load(path, err, accepted)) {
        CloseTestTable();
        return 1;
    }
    QStringList lines;
    QList<std::int32_t> unreadable;
    for (std::int32_t row = 1; row <= Shared().QuestionRecordCount; ++row) {
        try {
            const QString question = plainText(QuestionDocument(row));
            for (int answer = 1; answer <= kAnswerCount; ++answer) LoadAnswer(answer, row);
            QString line = question.section(QChar('\n'), 0, 0);
            // A question longer than 70 characters, or with more than one line, is cut to its
            // first 70 characters followed by "…". A 100-character one-line question shows 70
            // characters and "…".
            if (line.size() > kListLineWidth || question.contains(QChar('\n'))) line = line.left(kListLineWidth) + "…";
            lines << QString("%1. ").arg(row, 3) + line;
        } catch (const std::exception& error) {
            err << "qzt: " << QString::fromUtf8(error.what()) << Qt::endl;
            lines << QString("%1. [cannot be read]").arg(row, 3);
            unreadable << row;
        }
    }
    CloseTestTable();
    printSettings(out, accepted, unreadable);
    for (const QString& line : lines) out << line << "\n";
    out.flush();
    return unreadable.isEmpty() ? 0 : 1;
}

int dumpTestFile(const QString& path, QTextStream& out, QTextStream& err) {
    // Column A1 is printed with "*" and A2 to A5 are indented to line up with it; a blank line
    // follows each question.
    return report(path, out, err, [&](TestTable& table, std::int32_t row) {
        const QString question = documentOf(table, "Q");
        out << row << ". " << question << "\n";
        for (int k = 1; k <= kAnswerCount; ++k) {
            const std::string column = "A" + std::to_string(k);
            out << (k == 1 ? "   * " : "     ") << documentOf(table, column.c_str()) << "\n";
        }
        out << "\n";
    });
}
