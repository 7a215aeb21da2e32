/*
 * A timer calls write every minute from construction on, and write does nothing while the test has
 * no unsaved changes. The undo stack turning clean removes the file. path, exists and read are
 * static, so a copy is found and read without an object.
 */
#include "RecoveryCopy.h"

#include "EditedTest.h"
#include "TestDocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr int IntervalMs = 60 * 1000;
}

RecoveryCopy::RecoveryCopy(EditedTest& test, QObject* parent) : QObject(parent), test_(test) {
    timer_.setInterval(IntervalMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::write);
    timer_.start();
    // The stack turns clean on a save and on undoing back to the saved state alike.
    connect(&test_.undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean) discard();
    });
}

QString RecoveryCopy::path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery.qzt";
}

bool RecoveryCopy::exists() { return QFileInfo::exists(path()); }

TestDocument RecoveryCopy::read() { return readTestDocument(path(), DocumentForm::Packed); }

void RecoveryCopy::write() {
    if (!test_.isModified()) return;
    // The application data folder may not exist yet on a first write.
    QDir().mkpath(QFileInfo(path()).path());
    try {
        writeTestDocument(path(), test_.toPackedDocument());
    } catch (const std::exception&) {
        // The copy is a courtesy: the teacher still has the open document and Save.
    }
}

void RecoveryCopy::discard() { QFile::remove(path()); }
