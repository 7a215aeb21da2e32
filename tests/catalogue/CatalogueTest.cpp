/*
 * Tests the search for test files under a folder: whole-name mask matching, FindTestFiles
 * appending found paths to the shared TestFileList, the upper-cased name order that decides
 * listing order, a refusal hook that can skip folders, and the catalogue search that runs on a
 * worker thread and can be held ahead of the window that needs it. Tree builds each case in its
 * own temporary folder, and search clears the shared list first because FindTestFiles only
 * appends. setFolderRefusal installs a hook that outlives the call, so every test that sets one
 * puts back an empty one before its checks.
 */
#include "Catalogue.h"
#include "FolderListing.h"
#include "QtPrinting.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths are relative to a temporary root ending in a slash, the form the searches are given; file
// also creates any missing parent folders.
class Tree {
public:
    Tree() { EXPECT_TRUE(dir_.isValid()); }
    QString root() const { return dir_.path() + QLatin1Char('/'); }
    void file(const QString& relative) const {
        QDir().mkpath(QFileInfo(root() + relative).path());
        QFile f(root() + relative);
        // An ASSERT in a void helper returns only from the helper, and the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void folder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(root() + relative)); }
    void link(const QString& relative, const QString& target) const {
        ASSERT_TRUE(QFile::link(target, root() + relative));
    }

private:
    QTemporaryDir dir_;
};

// Clears the shared list first, because FindTestFiles appends to what it holds.
QStringList search(const QString& folder, const QString& mask = QStringLiteral("*.qzt")) {
    Shared().TestFileList.clear();
    FindTestFiles(folder, mask);
    return Shared().TestFileList;
}

QStringList prefixed(const QString& root, const QStringList& relative) {
    QStringList paths;
    for (const QString& r : relative) paths << root + r;
    return paths;
}

}  // namespace

TEST(MaskMatching, WholeNameWithStarAndQuestionMarkIgnoringCase) {
    struct Case {
        const char16_t* name;
        const char16_t* mask;
        bool matches;
    };
    // ".qzt" matches since the star may match nothing, and "x.qzt.bak" does not since the mask
    // must reach the end of the name; "abcbc" against "*bc" needs the star to pass over the first
    // "bc".
    const Case cases[] = {
        {u"a.qzt", u"*.qzt", true},        {u"A.QZT", u"*.qzt", true},
        {u"Физика.QzT", u"*.qzt", true},   {u".qzt", u"*.qzt", true},
        {u"x.qzt.bak", u"*.qzt", false},   {u"qzt", u"*.qzt", false},
        {u"x.qzt1", u"*.qzt", false},      {u"xqzt", u"*.qzt", false},
        {u"a.b.qzt", u"*.qzt", true},      {u"ФИЗИКА", u"физика", true},
        {u"ab", u"a?", true},              {u"a", u"a?", false},
        {u"abcbc", u"*bc", true},          {u"anything", u"*", true},
        {u"", u"*", true},                 {u"", u"?", false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name), mask = QString::fromUtf16(c.mask);
        EXPECT_EQ(matchesMask(name, mask), c.matches) << name.toStdString() << " ~ " << mask.toStdString();
    }
}

TEST(FindTestFiles, DepthFirstInNameOrderWithMatchingFoldersAfterTheirContents) {
    Tree tree;
    for (const char* f : {"b.QZT", "x.qzt.bak", "qzt", "notes.txt", ".hidden.qzt",
                          "a.qzt/inner.qzt", "a.qzt/deeper/deep.Qzt", "c/same.qzt",
                          "d/same.qzt", "d/readme"})
        tree.file(QString::fromUtf8(f));
    tree.folder(QStringLiteral("empty"));
    // ".hidden.qzt" comes first because '.' sorts before letters; the folder a.qzt matches and is
    // listed after its contents, deeper before inner; "empty", "readme" and the names that only
    // look like tests add nothing.
    EXPECT_EQ(search(tree.root()),
              prefixed(tree.root(), {".hidden.qzt", "a.qzt/deeper/deep.Qzt", "a.qzt/inner.qzt",
                                     "a.qzt", "b.QZT", "c/same.qzt", "d/same.qzt"}));
}

TEST(FindTestFiles, AppendsToWhatTheListAlreadyHolds) {
    Tree tree;
    tree.file(QStringLiteral("one.qzt"));
    Shared().TestFileList = QStringList{QStringLiteral("earlier")};
    FindTestFiles(tree.root(), QStringLiteral("*.qzt"));
    EXPECT_EQ(Shared().TestFileList, QStringList({QStringLiteral("earlier"), tree.root() + "one.qzt"}));
}

TEST(FindTestFiles, CyrillicNamesKeepTheirText) {
    Tree tree;
    tree.file(QStringLiteral("Тесты/Физика.qzt"));
    EXPECT_EQ(search(tree.root()), prefixed(tree.root(), {QStringLiteral("Тесты/Физика.qzt")}));
}

TEST(FindTestFiles, MissingOrFileRootGivesNothing) {
    Tree tree;
    tree.file(QStringLiteral("plain.qzt"));
    // A missing root and a root that is a file both give an empty list rather than an error.
    EXPECT_TRUE(search(tree.root() + "missing/").isEmpty());
    EXPECT_TRUE(search(tree.root() + "plain.qzt/").isEmpty());
}

TEST(FindTestFiles, EmptyFolderTextSearchesTheCurrentFolder) {
    Tree tree;
    tree.file(QStringLiteral("here.qzt"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tree.root()));
    // An empty folder text gives paths relative to the current folder, with no prefix.
    const QStringList found = search(QString());
    // The current folder is put back before the check, ahead of the temporary folder being
    // removed.
    QDir::setCurrent(previous);
    EXPECT_EQ(found, QStringList{QStringLiteral("here.qzt")});
}

TEST(FindTestFiles, LinkLoopsEndAndEveryRealFolderIsListedOnce) {
    Tree tree;
    tree.file(QStringLiteral("sub/t.qzt"));
    tree.link(QStringLiteral("sub/back"), tree.root());              // loop to the root
    tree.link(QStringLiteral("sub/self"), tree.root() + "sub/self");  // dangling: points at itself
    tree.link(QStringLiteral("alias.qzt"), tree.root() + "sub");     // second path to a folder
    // A link to a file is listed as the file it points to; the back link ends the loop and the
    // dangling self link adds nothing.
    tree.link(QStringLiteral("linked.qzt"), tree.root() + "sub/t.qzt");
    // "alias.qzt" sorts first, so sub's contents are listed through it and sub itself is not
    // entered again; both folder names are matched on their own.
    EXPECT_EQ(search(tree.root()),
              prefixed(tree.root(), {"alias.qzt/t.qzt", "alias.qzt", "linked.qzt"}));
}

TEST(FindTestFiles, VeryDeepTreeNeitherOverflowsNorLosesTheFile) {
    Tree tree;
    QString deep;
    // 1500 levels, so a search that nested one call per level would nest 1500 calls deep.
    for (int level = 0; level < 1500; ++level) deep += QStringLiteral("d/");
    tree.file(deep + "bottom.qzt");
    EXPECT_EQ(search(tree.root()), prefixed(tree.root(), {deep + "bottom.qzt"}));
}

TEST(FindTestFiles, FolderTheFileSystemRefusesIsSkipped) {
    Tree tree;
    tree.file(QStringLiteral("locked/hidden.qzt"));
    tree.file(QStringLiteral("locked.qzt/inner.qzt"));
    tree.file(QStringLiteral("open.qzt"));
    const QString locked = tree.root() + "locked/", lockedTest = tree.root() + "locked.qzt/";
    // The hook gets folders with a trailing slash, the same form as root() plus "locked/".
    setFolderRefusal([&](const QString& folder) { return folder == locked || folder == lockedTest; });
    const QStringList found = search(tree.root());
    setFolderRefusal({});
    // A refused folder whose name matches is still listed itself, as a file would be.
    EXPECT_EQ(found, prefixed(tree.root(), {"locked.qzt", "open.qzt"}));
    // Refusing every folder, the root included, leaves nothing.
    setFolderRefusal([&](const QString&) { return true; });
    EXPECT_TRUE(search(tree.root()).isEmpty());
    setFolderRefusal({});
}

TEST(FindTestFiles, FolderWithoutReadPermissionIsSkipped) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root; the refusal seam covers the skip";
    Tree tree;
    tree.file(QStringLiteral("locked/hidden.qzt"));
    tree.file(QStringLiteral("open.qzt"));
    // No permission bits at all; they are restored before the check so the temporary folder can be
    // removed.
    ASSERT_TRUE(QFile::setPermissions(tree.root() + "locked", QFileDevice::Permissions()));
    const QStringList found = search(tree.root());
    QFile::setPermissions(tree.root() + "locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
    EXPECT_EQ(found, prefixed(tree.root(), {"open.qzt"}));
}

#ifndef _WIN32
// Folder reading order on Linux is a hash order; entries come the way Windows lists them.
// Only plain files, and folders as the search always gave them, are listed: choosing a pipe
// or a device would block the program. A link counts as what it points to.
TEST(FindTestFiles, PipesAndDevicesNamedLikeTestsAreNotListed) {
    Tree tree;
    tree.file(QStringLiteral("a.qzt"));
    // b.qzt is a pipe, d.qzt links to it and e.qzt links to a device; only a.qzt and its link
    // c.qzt are plain files.
    ASSERT_EQ(mkfifo(QFile::encodeName(tree.root() + "b.qzt").constData(), 0600), 0);
    tree.link(QStringLiteral("c.qzt"), tree.root() + "a.qzt");
    tree.link(QStringLiteral("d.qzt"), tree.root() + "b.qzt");
    tree.link(QStringLiteral("e.qzt"), QStringLiteral("/dev/null"));
    EXPECT_EQ(search(tree.root()), prefixed(tree.root(), {"a.qzt", "c.qzt"}));
}

TEST(FindTestFiles, EntriesComeByUpperCasedUtf16NotByBytes) {
    Tree tree;
    for (const char16_t* name : {u"Б", u"C", u"а", u"b", u"a"})
        tree.file(QString::fromUtf16(name) + QStringLiteral(".qzt"));
    // Upper-cased UTF-16 gives A, B, C (0x41..0x43), then А (0x410) before Б (0x411); by UTF-8
    // bytes, Б (D0 91) would come before the lowercase а (D0 B0).
    EXPECT_EQ(search(tree.root()), prefixed(tree.root(), {"a.qzt", "b.qzt", "C.qzt", "а.qzt", "Б.qzt"}));
}
#endif

TEST(FolderOrder, NamesCompareByUpperCasedCodeUnits) {
    struct Case {
        const char16_t *a, *b;
        bool before;
    };
    // Equal names once upper-cased fall back to plain code units: "AB" comes before "ab"; '_'
    // (0x5F) comes after 'a', which counts as 'A' (0x41); "ё" counts as Ё (0x401), before Я
    // (0x42F).
    const Case cases[] = {
        {u"a", u"b", true},   {u"b", u"C", true},   {u"C", u"а", true},   {u"а", u"Б", true},
        {u"Б", u"a", false},  {u"ab", u"AB", false}, {u"AB", u"ab", true}, {u"a", u"ab", true},
        {u"_", u"a", false},  {u"ё", u"я", true},   {u"Z", u"[", true},   {u"x.qzt", u"X.QZT", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listsBefore(QString::fromUtf16(c.a), QString::fromUtf16(c.b)), c.before)
            << QString::fromUtf16(c.a).toStdString() << " before " << QString::fromUtf16(c.b).toStdString();
}

// Asked to stop, the search reads no further folder and gives what it found until then.
TEST(FindTestFiles, AStoppedSearchReadsNoFurtherFolder) {
    Tree tree;
    tree.file(QStringLiteral("a.qzt"));
    tree.file(QStringLiteral("b/c.qzt"));
    tree.file(QStringLiteral("d/e.qzt"));
    QStringList read;
    // The hook records every folder it is asked about and refuses none.
    setFolderRefusal([&](const QString& folder) {
        read << folder;
        return false;
    });
    const QStringList found =
        findTestFiles(tree.root(), TestFileMask, [&] { return read.size() == 2; });  // the root and b/
    setFolderRefusal({});
    EXPECT_EQ(read, prefixed(tree.root(), {"", "b/"}));
    // b/ reaches the hook, but once the stop test holds, its c.qzt is not listed, and d/ is never
    // read.
    EXPECT_EQ(found, prefixed(tree.root(), {"a.qzt"}));
}

namespace {

// A future that is already finished, holding one path and marked complete, so a held search can be
// told from a fresh one by its folder.
QFuture<Catalogue> readyCatalogue(const QString& folder) {
    QPromise<Catalogue> promise;
    promise.start();
    promise.addResult(Catalogue{folder, {folder + "held.qzt"}, true});
    promise.finish();
    return promise.future();
}

}  // namespace

TEST(CatalogueSearch, RunsOnAWorkerThreadAndSaysWhatItSearched) {
    Tree tree;
    tree.file(QStringLiteral("x/a.qzt"));
    Qt::HANDLE searchedOn = nullptr;
    // The folder function is called on the search's worker thread, which the thread check below
    // relies on.
    const Catalogue found = searchCatalogue([&]() -> std::optional<QString> {
                                searchedOn = QThread::currentThreadId();
                                return tree.root();
                            }).result();
    EXPECT_NE(searchedOn, QThread::currentThreadId());
    EXPECT_TRUE(found.complete);
    EXPECT_EQ(found.folder, tree.root());
    EXPECT_EQ(found.paths, prefixed(tree.root(), {"x/a.qzt"}));

    // A function that gives no folder yields an incomplete, empty catalogue.
    const Catalogue none = searchCatalogue([]() -> std::optional<QString> { return std::nullopt; }).result();
    EXPECT_FALSE(none.complete);
    EXPECT_TRUE(none.paths.isEmpty());
}

TEST(CatalogueSearch, TheSearchHeldAheadIsHandedOverOnceThenEachWindowSearchesAnew) {
    Tree tree;
    tree.file(QStringLiteral("a.qzt"));
    holdCatalogueAhead(readyCatalogue(QStringLiteral("/held/")));
    // The held search is handed over even though its folder differs from the one asked for; the
    // next call searches the asked folder.
    EXPECT_EQ(catalogueSearchFor(tree.root()).result().folder, QStringLiteral("/held/"));
    const Catalogue next = catalogueSearchFor(tree.root()).result();
    EXPECT_EQ(next.folder, tree.root());
    EXPECT_EQ(next.paths, prefixed(tree.root(), {"a.qzt"}));
}

TEST(CatalogueSearch, AHeldSearchDroppedOrReplacedIsCancelled) {
    Tree tree;
    QPromise<Catalogue> dropped, replaced;
    dropped.start();
    replaced.start();
    holdCatalogueAhead(dropped.future());
    // Dropping cancels the held search's promise, and the next request searches anew.
    dropCatalogueAhead();
    EXPECT_TRUE(dropped.isCanceled());
    EXPECT_EQ(catalogueSearchFor(tree.root()).result().folder, tree.root()) << "searched anew";

    holdCatalogueAhead(replaced.future());
    // Holding a new search cancels the one held before it.
    holdCatalogueAhead(readyCatalogue(QStringLiteral("/held/")));
    EXPECT_TRUE(replaced.isCanceled());
    EXPECT_EQ(catalogueSearchFor(tree.root()).result().folder, QStringLiteral("/held/"));
    // Both started promises are finished before they go out of scope.
    dropped.finish();
    replaced.finish();
}
