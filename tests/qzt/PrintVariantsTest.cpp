// qzt print-variants read back with pdftotext: every page of a variant names it, and the answer
// key gives, per variant, the number under which the right answer stands on that variant's paper.
#include "TestDocumentFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Exit code and the UTF-8-decoded standard output and error of one child process.
struct ProgramRun {
    int exitCode;
    QString out, err;
};

// Waits up to 60 seconds and reads both streams only after the process ends.
ProgramRun runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// QZT_EXECUTABLE is a build-time definition naming the qzt binary under test.
ProgramRun qzt(const QStringList& arguments) { return runProgram(QStringLiteral(QZT_EXECUTABLE), arguments); }

// With -layout and "-" as output, pdftotext writes to stdout and ends each page with a form feed;
// splitting on it leaves an empty piece after the last form feed, which is dropped so the list
// holds one entry per page.
QStringList pdfPages(const QString& pdf) {
    const ProgramRun text = runProgram("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    QStringList pages = text.out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Five questions; question r's answers read "ответ r.k", k = 1 being the right one. Question 2
// has three answers only, so its paper numbers stop at 3.
QString writeTest(const QTemporaryDir& dir) {
    TestDocument document;
    document.settings.title = QString::fromUtf8("Контрольная");
    document.settings.questionsPerTest = 3;
    for (int r = 1; r <= 5; ++r) {
        AuthoredQuestion question;
        // Question and answer texts are minimal RTF; toLatin1 is enough since they hold only
        // ASCII.
        question.question = QStringLiteral("{\\rtf1 Q%1 text\\par}").arg(r).toLatin1();
        const int answers = r == 2 ? 3 : 5;
        for (int k = 1; k <= answers; ++k)
            question.answers[std::size_t(k - 1)] = QStringLiteral("{\\rtf1 answer %1.%2}").arg(r).arg(k).toLatin1();
        document.questions.push_back(question);
    }
    const QString path = dir.filePath("test.qzt");
    writeTestDocument(path, document);
    return path;
}

// A variant as printed: its rows in order, and for each the paper number of answer 1.
struct PrintedVariant {
    std::vector<int> rows;
    std::vector<int> rightNumbers;
};

// The answers of a question follow its text in the order they were drawn to.
PrintedVariant readVariant(const QString& text) {
    // A new row starts whenever a matched answer's question number differs from the previous one,
    // and shown counts answers within the row: if row 4 prints 4.3, 4.1, 4.5, 4.2, 4.4, its right
    // number is 2. One digit per capture suffices with at most five questions and five answers.
    PrintedVariant variant;
    static const QRegularExpression answer(R"(answer (\d)\.(\d))");
    int shown = 0;
    for (auto match = answer.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        const int row = m.captured(1).toInt(), k = m.captured(2).toInt();
        if (variant.rows.empty() || variant.rows.back() != row) {
            variant.rows.push_back(row);
            variant.rightNumbers.push_back(0);
            shown = 0;
        }
        ++shown;
        if (k == 1) variant.rightNumbers.back() = shown;
    }
    return variant;
}

// "Variant N" and its "Answer a b c" line, in the order of the key.
std::map<int, std::vector<int>> readKey(const QString& text) {
    std::map<int, std::vector<int>> key;
    // variant stays 0 until the first heading, so Answer lines before any heading are ignored;
    // numbers from several Answer lines under one heading are appended in order.
    int variant = 0;
    static const QRegularExpression heading(R"(^\s*Variant (\d+)\s*$)"), answers(R"(^\s*Answer\s+([\d\s]+)$)");
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const auto m = heading.match(line); m.hasMatch()) variant = m.captured(1).toInt();
        if (const auto m = answers.match(line); m.hasMatch() && variant > 0)
            for (const QString& number : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                key[variant].push_back(number.toInt());
    }
    return key;
}

TEST(QztPrintVariants, EachPageNamesItsVariantAndTheKeyGivesTheRightAnswersPaperNumber) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const QString out = dir.filePath("variants.pdf");
    // Two variants of the five-question test, with --questions 4 overriding the document's 3, so
    // each variant shows 4 of the 5 rows.
    const ProgramRun run = qzt({"print-variants", writeTest(dir), "2", out, "--questions", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("2 variants of 4 questions")) << run.out.toStdString();

    std::map<int, QString> textOf;  // variant, its pages
    int lastVariant = 0;
    for (const QString& page : pdfPages(out)) {
        // Every page must carry a footer with the title and its variant; pages are joined per
        // variant, and the variant number may never drop from one page to the next.
        static const QRegularExpression footer(QString::fromUtf8(R"(Контрольная, variant (\d+))"));
        const auto m = footer.match(page);
        ASSERT_TRUE(m.hasMatch()) << "a page without its variant: " << page.toStdString();
        const int variant = m.captured(1).toInt();
        EXPECT_GE(variant, lastVariant) << "variants follow each other";
        lastVariant = variant;
        textOf[variant] += page;
    }
    ASSERT_EQ(textOf.size(), 2u);
    for (const auto& [variant, text] : textOf) {
        EXPECT_TRUE(text.contains(QString::fromUtf8("Контрольная - variant %1").arg(variant)));
        EXPECT_TRUE(text.contains(QStringLiteral("Answer sheet, variant %1").arg(variant)));
    }

    // The key is written beside the output, named by adding "-key" before the extension.
    ASSERT_TRUE(QFile::exists(dir.filePath("variants-key.pdf")));
    const QStringList keyPages = pdfPages(dir.filePath("variants-key.pdf"));
    ASSERT_FALSE(keyPages.isEmpty());
    EXPECT_TRUE(keyPages[0].contains(QString::fromUtf8("Answer key: Контрольная")));
    // Key pages are joined before parsing, so Answer lines of one variant that run onto another
    // page are still collected.
    const std::map<int, std::vector<int>> key = readKey(keyPages.join(QString()));
    ASSERT_EQ(key.size(), 2u);
    for (const auto& [variant, text] : textOf) {
        SCOPED_TRACE(variant);
        const PrintedVariant printed = readVariant(text);
        ASSERT_EQ(printed.rows.size(), 4u) << text.toStdString();
        EXPECT_EQ(std::set<int>(printed.rows.begin(), printed.rows.end()).size(), 4u) << "no row twice";
        // For each row in printed order, the key must give the position at which answer 1 stands;
        // that position is at most 3 for question 2 and 5 for the others.
        EXPECT_EQ(key.at(variant), printed.rightNumbers);
        for (std::size_t p = 0; p < printed.rows.size(); ++p) {
            EXPECT_GE(printed.rightNumbers[p], 1);
            EXPECT_LE(printed.rightNumbers[p], printed.rows[p] == 2 ? 3 : 5) << "empty answers are not printed";
        }
    }
}

// Exit code 2 marks command-line errors: a zero or non-numeric count, no output path, --questions
// without a value or with 101; exit code 1 marks an unreadable test or an output in a missing
// folder, and then stderr must name that path.
TEST(QztPrintVariants, RefusesWrongCommandLinesAndUnreadableTests) {
    QTemporaryDir dir;
    const QString test = writeTest(dir), out = dir.filePath("v.pdf");
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"print-variants", test, "0", out}, 2},
        {{"print-variants", test, "two", out}, 2},
        {{"print-variants", test, "2"}, 2},
        {{"print-variants", test, "2", out, "--questions"}, 2},
        {{"print-variants", test, "2", out, "--questions", "101"}, 2},
        {{"print-variants", dir.filePath("none.qzt"), "2", out}, 1},
        {{"print-variants", test, "2", dir.filePath("no/folder/v.pdf")}, 1},
    };
    for (const auto& c : cases) {
        const ProgramRun run = qzt(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        // named is the output path when the good test is the input, otherwise the missing input
        // path.
        const QString named = c.arguments[1] == test ? c.arguments[3] : c.arguments[1];
        if (c.exitCode == 1) {
            EXPECT_TRUE(run.err.contains("qzt: ") && run.err.contains(named)) << run.err.toStdString();
        }
    }
    // None of the runs may leave the output PDF behind.
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
