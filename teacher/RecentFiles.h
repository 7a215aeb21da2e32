#pragma once
// The files opened last, newest first, and the folders the file dialogs start in, kept in the
// program's settings.
#include <QStringList>

constexpr int MostRecentFiles = 8;

QStringList recentFiles();
void rememberRecentFile(const QString& path);

// The open test's folder; with no test open yet, the tests folder of "param.ini" (where the
// student program finds its tests), else that of the test opened last, else the documents folder:
// never the folder the program happened to be started from.
QString testsDialogFolder(const QString& openTest);
// The folder the last picture came from, else the pictures folder.
QString picturesDialogFolder();
void rememberPicturesFolder(const QString& picture);
