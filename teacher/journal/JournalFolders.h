#pragma once
// Where the journal looks: the results and tests folders of "param.ini" (beside the program, or
// the installed one) by default, the results folders the teacher opened recently and the tests folder last chosen.
#include <QString>
#include <QStringList>

QString defaultResultsFolder(const QString& executableFolder);
QString defaultTestsFolder(const QString& executableFolder);
QString configuredTestsFolder(const QString& executableFolder);  // empty when "param.ini" names none
QStringList recentFolders();
void rememberFolder(const QString& folder);  // first in the list, at most a few kept
QString rememberedTestsFolder();
// The folder the teacher's settings name for the versions of every test; empty for ".versions"
// beside each test, the editor's default.
QString configuredVersionsFolder();              // empty when none was chosen
void rememberTestsFolder(const QString& folder);
