// quizzard-teacher: makes and edits test files. quizzard-teacher FILE opens that file.
#include "FileActions.h"
#include "QuizzardVersion.h"
#include "TeacherWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // These names are set before the window is built, so anything made from them later, such as a
    // default QSettings, sees them.
    QApplication::setOrganizationName("Quizzard");
    QApplication::setApplicationName("quizzard-teacher");
    QApplication::setApplicationVersion(QUIZZARD_VERSION);
    // Russian is the program's first language; other locales get the English translation.
    QTranslator ownTexts, qtTexts;
    const bool russian = QLocale().language() == QLocale::Russian;
    // If the resource does not load, no translator is installed and the texts show as they are in
    // the source.
    if (ownTexts.load(QString(":/translations/quizzard-teacher_%1").arg(russian ? "ru" : "en")))
        QApplication::installTranslator(&ownTexts);
    // Qt's own texts follow the full system locale, not the Russian-or-English choice above.
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TeacherWindow window;
    window.show();
    // mid(1) drops the program's own name; only the first argument is opened, and any others are
    // ignored.
    const QStringList args = QApplication::arguments().mid(1);
    if (!args.isEmpty())
        window.files().openFile(args.first());
    else
        QTimer::singleShot(0, &window, [&window] { window.files().offerRecovery(); });
    return QApplication::exec();
}
