#pragma once
// The catalogue of test files: a depth-first search below a folder for names matching a mask.
#include <QFuture>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the selection window lists: the test files.
inline const QString TestFileMask = QStringLiteral("*.qzt");

// The entries below folder (a path ending with "/", used as a plain prefix; empty means the
// current folder) whose name matches mask ("*" and "?", letters without regard to case). Each
// folder's entries come in the order the folder listing gives (FolderListing.h), a subfolder's
// matches where the subfolder was met, and a matching folder after its contents. Every real
// folder is visited once, so link loops end; folders that cannot be read are skipped. Touches
// no shared state, so it may run on any thread; once stopped() says so it ends between two
// folders with what it found so far.
QStringList findTestFiles(const QString& folder, const QString& mask,
                          const std::function<bool()>& stopped = {});

// The same search, appended to Shared().TestFileList.
void FindTestFiles(const QString& folder, const QString& mask);

// Whole-name match with "*" (any run) and "?", ignoring case.
bool matchesMask(const QString& name, const QString& mask);

// The test files of one folder, and whether the search went through to the end.
struct Catalogue {
    QString folder;
    QStringList paths;
    bool complete = false;
};

// Searches for test files on a worker thread, so that a folder on a slow share holds no window
// up. folderOf runs there first, as it may have to read the settings to know the folder; when it
// gives no folder, nothing is searched. Cancelling the future stops the search between folders.
QFuture<Catalogue> searchCatalogue(std::function<std::optional<QString>()> folderOf);
QFuture<Catalogue> searchCatalogue(const QString& folder);

// The search begun at start-up, before the folder was known, for the first selection window:
// it runs while the splash shows. Holding a new one cancels the one held before.
void holdCatalogueAhead(QFuture<Catalogue> search);
// The held search, given up once (cancelled and dropped) when the first window is not shown next.
void dropCatalogueAhead();
// The held search if there is one, handed over once; else a new search of folder. The caller
// checks that the catalogue it gets is complete and of its folder.
QFuture<Catalogue> catalogueSearchFor(const QString& folder);
