#pragma once
// Where the journal looks: the results and tests folders of "param.ini" (beside the program, or
// the installed one) by default, the results folders the teacher opened recently and the tests folder last chosen.
#include <QString>
#include <QStringList>

QString defaultResultsFolder(const QString& executableFolder);
QString defaultTestsFolder(const QString& executableFolder);
QStringList recentFolders();
void rememberFolder(const QString& folder);  // first in the list, at most a few kept
QString rememberedTestsFolder();              // empty when none was chosen
void rememberTestsFolder(const QString& folder);
