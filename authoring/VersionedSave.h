#pragma once
// Saving a test over its file while keeping what the file was. Results name a test by its title
// and its questions by their rows, so the file is kept as a version exactly when the save
// changes the title or any question (its text, an answer, its row, the number of rows). A save
// that changes only the time, the count asked or the points, or nothing at all, keeps nothing.
#include "TestDocument.h"

#include <QDateTime>
#include <QString>

// Documents packed or inflated, compared as the student program reads them.
bool changesWhatResultsMean(const TestDocument& before, const TestDocument& after);

// Throws VersionStoreError (nothing written) or TestDocumentSaveError (the old file kept).
void saveKeepingVersions(const QString& path, const TestDocument& document, const QString& versionsFolder,
                         const QDateTime& now = QDateTime::currentDateTimeUtc());
