#pragma once
// A copy of the edited test, written every minute while it has unsaved changes, so that work
// survives the editor ending without a save. The copy goes as soon as the test has no unsaved
// changes: saved, closed, replaced, or undone back to its file.
#include <QObject>
#include <QTimer>

class EditedTest;
struct TestDocument;

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    RecoveryCopy(EditedTest& test, QObject* parent);
    static QString path();
    static bool exists();
    static TestDocument read();  // throws when it does not read
    void write();  // the changes of the test as they are now, if it has any
    void discard();

private:
    EditedTest& test_;
    QTimer timer_;
};
