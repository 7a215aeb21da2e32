/*
 * Saves a test document over its file, first storing the old file as a version when the two differ
 * in what results refer to. changesWhatResultsMean compares the title, the question count and each
 * question's texts, unpacking whichever side is packed. saveKeepingVersions reads the existing
 * file in packed form, calls storeVersion when needed and only then calls writeTestDocument.
 */
#include "VersionedSave.h"

#include "TestDocumentFile.h"
#include "TestFile.h"
#include "TestVersionStore.h"

#include <QFileInfo>

namespace {

QByteArray readable(const QByteArray& document, bool packed) { return packed ? UnpackBlob(document) : document; }

// Answers are compared slot by slot over the slots of a. Each side is unpacked by its own flag, so
// a packed copy and an inflated copy of the same text compare equal.
bool sameQuestion(const AuthoredQuestion& a, bool aPacked, const AuthoredQuestion& b, bool bPacked) {
    if (readable(a.question, aPacked) != readable(b.question, bPacked)) return false;
    for (std::size_t k = 0; k < a.answers.size(); ++k)
        if (readable(a.answers[k], aPacked) != readable(b.answers[k], bPacked)) return false;
    return true;
}

// A file that cannot be read is kept: nobody can tell what it meant.
bool fileDiffersFrom(const QString& path, const TestDocument& document) {
    try {
        return changesWhatResultsMean(readTestDocument(path, DocumentForm::Packed), document);
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

bool changesWhatResultsMean(const TestDocument& before, const TestDocument& after) {
    if (before.settings.title != after.settings.title || before.questions.size() != after.questions.size()) return true;
    for (std::size_t i = 0; i < before.questions.size(); ++i)
        if (!sameQuestion(before.questions[i], before.documentsPacked, after.questions[i], after.documentsPacked))
            return true;
    return false;
}

void saveKeepingVersions(const QString& path, const TestDocument& document, const QString& versionsFolder,
                         const QDateTime& now) {
    // A path with no file yet has nothing to keep. The version is stored before the write, so a
    // failing store leaves the file unwritten.
    if (QFileInfo(path).isFile() && fileDiffersFrom(path, document)) storeVersion(path, versionsFolder, now);
    writeTestDocument(path, document);
}
