#pragma once
// What the whole-program runs share: a classroom's folders and its geography test.
#include "TestFileBuilder.h"

#include <QString>

// Under root (a path ending with "/"): program/ with a param.ini that names tests/ as TestPath
// and shared/ as ResultsFilePath, and those two folders. False when one could not be made.
bool makeClassroomFolders(const QString& root);

// "География": rows questions "Вопрос n" with the answers "Ответ n.1" (the right one) to
// "Ответ n.5", questionsAsked asked at a time, 1.5 points a right answer.
TestSpec geographyTest(int rows, int questionsAsked);
void writeTest(const QString& path, const TestSpec& spec);
