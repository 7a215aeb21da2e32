// Shows the journal alone: quizzard-journal-harness [FOLDER]. Without a folder it opens the
// folder opened last, or the results folder of "param.ini" beside the program. The folder is
// opened as the teacher's program opens it: once the window is up, its read shown over it.
#include "JournalFolders.h"
#include "JournalWidget.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    JournalWidget journal;
    journal.setWindowTitle(JournalWidget::tr("Quizzard: results journal"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) rememberFolder(arguments[1]);
    journal.resize(1200, 760);
    journal.show();
    return QApplication::exec();
}
