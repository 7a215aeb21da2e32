// Stands in for the student program in the test of "Try the test": the program's own start-up
// (param.ini beside the executable, APPDATA, the test named on the command line) and its saving
// of results, with no windows between them: one student who answers nothing.
#include "ResultsFile.h"
#include "Settings.h"
#include "SharedState.h"
#include "TestFile.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LoadSettings(systemSettingsSources(QApplication::arguments()));
    if (Shared().CmdLineTestFile.isEmpty() || !OpenTestFile(Shared().CmdLineTestFile)) return 3;
    SaveResults2File();
    CloseTestTable();
    return 0;
}
