#include "InterruptedTest.h"
#include "ProgramSteps.h"
#include "Splash.h"
#include "WindowSystem.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizzard"));
    InstallRussianStandardTexts();
    InstallMessageBoxNotices();
    ShowSplash();
    RunStudentProgram(systemSettingsSources(QApplication::arguments()), programSteps());
    return 0;
}
