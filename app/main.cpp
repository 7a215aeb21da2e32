/*
 * Starts the Qt application, installs the texts and notices, then shows the splash and runs the
 * student program, always returning 0.
 */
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
    const SettingsSources sources = systemSettingsSources(QApplication::arguments());
    // Started before the splash so that the catalogue search overlaps the splash's three seconds.
    BeginCatalogueAhead(sources);
    ShowSplash();
    RunStudentProgram(sources, programSteps());
    return 0;
}
