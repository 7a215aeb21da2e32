#include "TestFolder.h"

#include "Attempt.h"
#include "Cp1251.h"
#include "ItemAnalysis.h"
#include "RtfReader.h"
#include "TestFile.h"
#include "TestFileSchema.h"
#include "TestTable.h"

#include <QDirIterator>
#include <QTextDocument>
#include <algorithm>

namespace {

namespace schema = TestFileSchema;

QStringList testFilesIn(const QString& folder) {
    QStringList paths;
    QDirIterator it(folder, {QStringLiteral("*.qzt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    paths.sort();
    return paths;
}

QByteArray documentIn(TestTable& table, const char* column) { return UnpackBlob(table.blobValue(column)); }

}  // namespace

QString TestFolderIndex::fileOf(const QString& title) const {
    const auto found = fileOfTitle.find(title);
    return found == fileOfTitle.end() ? QString() : found->second;
}

QString recordedTitleOf(const QString& testFile) {
    TestTable table;
    table.setConnection(testFile);
    table.open(schema::SettingsTable);
    table.moveFirst();
    const std::string title = schema::titleOf(table.textValue(schema::TitleColumn), testFile);
    table.close();
    return printableCp1251(cutToCapacity(title, RecordLayout::TitleCapacity));
}

TestFolderIndex indexTestFolder(const QString& folder, const std::function<bool()>& stopped) {
    TestFolderIndex index;
    index.folder = folder;
    for (const QString& path : testFilesIn(folder)) {
        if (stopped && stopped()) break;
        try {
            index.fileOfTitle.try_emplace(recordedTitleOf(path), path);
        } catch (const std::exception& error) {  // TestFileError, or memory running out on a huge file
            index.unreadable << QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what()));
        }
    }
    return index;
}

std::vector<TestQuestion> readTestQuestions(const QString& testFile) {
    TestTable table;
    table.setConnection(testFile);
    table.open(schema::QuestionsTable);
    std::vector<TestQuestion> rows(static_cast<std::size_t>(table.rowCount()));
    for (std::int32_t row = 1; row <= table.rowCount(); ++row) {
        table.moveTo(row);
        TestQuestion& question = rows[static_cast<std::size_t>(row - 1)];
        question.question = documentIn(table, schema::QuestionColumn);
        for (std::size_t k = 0; k < schema::AnswerColumns.size(); ++k)
            question.answers[k] = documentIn(table, schema::AnswerColumns[k]);
    }
    table.close();
    return rows;
}

QString firstLineOf(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    QString text = document.toPlainText();
    text.replace(QChar::ObjectReplacementCharacter, QStringLiteral("[picture]"));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) return line.trimmed();
    return {};
}

QStringList attachQuestionTexts(std::vector<TestStats>& tests, const TestFolderIndex& index) {
    QStringList missing;
    for (TestStats& test : tests) {
        const QString file = index.fileOf(test.title);
        if (file.isEmpty()) {
            missing << QStringLiteral("no test file titled \"%1\" in %2").arg(test.title, index.folder);
            continue;
        }
        try {
            const std::vector<TestQuestion> rows = readTestQuestions(file);
            for (QuestionStats& q : test.questions)
                if (q.row >= 1 && q.row <= int(rows.size())) q.text = firstLineOf(rows[std::size_t(q.row - 1)].question);
            test.testFile = file;
        } catch (const std::exception& error) {
            missing << QStringLiteral("%1: %2").arg(file, QString::fromUtf8(error.what()));
        }
    }
    return missing;
}
