/*
 * Builds the classroom on disk that the whole-program runs use. It makes the three folders and a
 * param.ini that points the program at them, generates the geography test, and writes a test file
 * after making its folder.
 */
#include "Classroom.h"

#include "RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool makeClassroomFolders(const QString& root) {
    for (const char* folder : {"program", "tests", "shared"})
        if (!QDir().mkpath(root + folder)) return false;
    QFile ini(root + "program/param.ini");
    return ini.open(QIODevice::WriteOnly) &&
           ini.write(QStringLiteral("[params]\nResultsFilePath=%1shared\nTestPath=%1tests\n").arg(root).toUtf8()) > 0;
}

TestSpec geographyTest(int rows, int questionsAsked) {
    TestSpec spec;
    spec.title = "География";
    spec.questionCountForAnswer = questionsAsked;
    spec.answerBalls = 15;
    for (int row = 1; row <= rows; ++row) {
        QuestionSpec q;
        q.question = plainTextToRtf(QStringLiteral("Вопрос %1").arg(row));
        for (int a = 1; a <= 5; ++a) q.answers.push_back(plainTextToRtf(QStringLiteral("Ответ %1.%2").arg(row).arg(a)));
        spec.questions.push_back(q);
    }
    return spec;
}

void writeTest(const QString& path, const TestSpec& spec) {
    // The parent folders are made first because writeTestFile gets only the path, for example
    // tests/nested/.
    QDir().mkpath(QFileInfo(path).path());
    writeTestFile(QFile::encodeName(path).toStdString(), spec);
}
