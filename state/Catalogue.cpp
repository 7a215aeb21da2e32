/*
 * Finds the test files below a folder with a depth-first walk that keeps an explicit stack of
 * Frames, each holding one folder's listing and a cursor into it, while FolderVisits keeps a
 * folder from being listed twice. matchesMask decides each name. searchCatalogue runs the walk
 * through QtConcurrent, and cancelling its future stops the walk through the stopped callback. One
 * search started ahead sits in a function-local optional until catalogueSearchFor hands it over or
 * holdCatalogueAhead or dropCatalogueAhead cancels it.
 */
#include "Catalogue.h"

#include "FolderListing.h"
#include "SharedState.h"

#include <QPromise>
#include <QtConcurrent>
#include <utility>
#include <vector>

namespace {

// A folder being listed: its entries in listing order, and the match of the folder itself, which
// is appended only once everything inside has been listed.
struct Frame {
    QString prefix;
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
    QString matchAfterContents;
};

bool sameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

// Only the window's thread holds and takes it.
std::optional<QFuture<Catalogue>>& heldAhead() {
    static std::optional<QFuture<Catalogue>> search;
    return search;
}

}  // namespace

// Example: "Ab.qzt" against "*.qzt". The star sets starAt 0. The '.' then fails on 'A' and on 'b',
// and each failure moves resumeName on by one. From n 2 on, ".qzt" matches, so m ends at 5, the
// mask's length.
bool matchesMask(const QString& name, const QString& mask) {
    // Greedy, going back only to the last star: at most name length times mask length steps.
    qsizetype n = 0, m = 0, starAt = -1, resumeName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == QLatin1Char('*')) {
            starAt = m++;
            resumeName = n;
        } else if (m < mask.size() &&
                   (mask[m] == QLatin1Char('?') ||
                    sameLetter(mask[m], name[n]))) {
            ++m;
            ++n;
        } else if (starAt >= 0) {
            m = starAt + 1;
            n = ++resumeName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == QLatin1Char('*')) ++m;
    return m == mask.size();
}

QStringList findTestFiles(const QString& folder, const QString& mask, const std::function<bool()>& stopped) {
    QStringList found;
    FolderVisits visits;
    std::vector<Frame> stack;
    Frame root{folder, {}, 0, {}};
    // A root that cannot be listed gives an empty list.
    if (!visits.listOnce(root.prefix, root.entries)) return found;
    stack.push_back(std::move(root));

    while (!stack.empty()) {
        // Polled before every entry, so a cancelled search returns the paths found up to that
        // entry.
        if (stopped && stopped()) return found;
        Frame& frame = stack.back();
        if (frame.next == frame.entries.size()) {
            // Moved out before pop_back, which destroys the frame that holds it.
            const QString finishedFolderMatch = std::move(frame.matchAfterContents);
            stack.pop_back();
            if (!finishedFolderMatch.isEmpty()) found.append(finishedFolderMatch);
            continue;
        }
        const FolderEntry& entry = frame.entries[frame.next++];
        const QString path = frame.prefix + entry.name;
        const bool matches = matchesMask(entry.name, mask);
        if (entry.isFolder) {
            // The folder's own match rides on its frame and is appended once the frame is emptied
            // and popped.
            Frame child{path + QLatin1Char('/'), {}, 0, matches ? path : QString()};
            // When the folder cannot be listed, or was listed before, it falls through to the
            // check below and is appended there if it matches.
            if (visits.listOnce(child.prefix, child.entries)) {
                stack.push_back(std::move(child));  // invalidates frame
                continue;
            }
        }
        // A pipe or a device named like a test would block the program that opens it.
        if (matches && (entry.isFolder || entry.isPlainFile)) found.append(path);
    }
    return found;
}

void FindTestFiles(const QString& folder, const QString& mask) {
    // Runs with no stop callback, so the whole tree is walked.
    Shared().TestFileList.append(findTestFiles(folder, mask));
}

QFuture<Catalogue> searchCatalogue(std::function<std::optional<QString>()> folderOf) {
    return QtConcurrent::run(
        [](QPromise<Catalogue>& promise, const std::function<std::optional<QString>()>& folderOf) {
            Catalogue catalogue;
            if (const std::optional<QString> folder = folderOf()) {
                catalogue.folder = *folder;
                catalogue.paths = findTestFiles(*folder, TestFileMask, [&promise] { return promise.isCanceled(); });
                // Read after the walk, so a cancel that comes after the last entry still marks the
                // catalogue incomplete.
                catalogue.complete = !promise.isCanceled();
            }
            // A result is added even when folderOf gives nothing, with an empty folder and
            // complete false.
            promise.addResult(std::move(catalogue));
        },
        std::move(folderOf));
}

QFuture<Catalogue> searchCatalogue(const QString& folder) {
    return searchCatalogue([folder]() -> std::optional<QString> { return folder; });
}

void holdCatalogueAhead(QFuture<Catalogue> search) {
    dropCatalogueAhead();
    heldAhead() = std::move(search);
}

void dropCatalogueAhead() {
    // Cancelled before it is dropped, so the worker stops instead of running on unheld.
    if (heldAhead()) heldAhead()->cancel();
    heldAhead().reset();
}

QFuture<Catalogue> catalogueSearchFor(const QString& folder) {
    // The exchange empties the slot, so a held search is handed over only once, whatever folder it
    // searched.
    std::optional<QFuture<Catalogue>> held = std::exchange(heldAhead(), std::nullopt);
    return held ? *held : searchCatalogue(folder);
}
