/*
 * Keeps an index of a tests folder current in the background. index() stops any run under way,
 * resets the index, starts a fresh run and the 5 s poll. Folder change notices restart a 400 ms
 * single-shot timer that calls refresh(), and refresh() does nothing while a run is pending, so
 * only one run is ever under way. Each refresh passes the last index to the run. When a run
 * finishes, its result replaces the index, every folder below is watched and indexed() is emitted.
 * questionsOf and questionsFinder answer from the last finished index.
 */
#include "TestsFolderIndexer.h"

#include "JournalFolders.h"
#include "TestVersionStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QtConcurrent>

namespace {

// A burst of notices, such as files being copied in, keeps restarting the single-shot timer, so
// one refresh follows 400 ms after the last notice.
constexpr int SettleMilliseconds = 400;
constexpr int PollMilliseconds = 5000;  // shares send no change notices; a run reads only changed files

// The stored versions found under the folder become KnownVersion records; anything that could not
// be read is added to problems.
std::vector<KnownVersion> knownVersionsUnder(const QString& folder, QStringList& problems) {
    std::vector<KnownVersion> known;
    for (const FoundVersion& found : versionsUnder(folder, configuredVersionsFolder(), problems))
        known.push_back({found.path, found.version.sha256, found.version.saved, found.version.replaced});
    return known;
}

TestFolderIndex indexWithVersions(const QString& folder, const std::function<bool()>& stopped,
                                  const TestFolderIndex& previous) {
    QStringList problems;
    const std::vector<KnownVersion> versions = knownVersionsUnder(folder, problems);
    TestFolderIndex index = indexTestFolder(folder, stopped, versions, &previous);
    // Version store problems join the index's own unreadable list, so both appear together.
    index.unreadable << problems;
    return index;
}

}  // namespace

TestsFolderIndexer::TestsFolderIndexer(QObject* parent)
    : QObject(parent), folderWatcher_(new QFileSystemWatcher(this)) {
    connect(&watcher_, &QFutureWatcher<TestFolderIndex>::finished, this, [this] {
        // The finished signal arrives on this object's thread, so index_ is only written here and
        // never by the worker.
        index_ = watcher_.result();
        pending_ = false;
        indexedOnce_ = true;
        // Watching again after each run adds any subfolders that have appeared since.
        watchFolders();
        emit indexed();
    });
    changed_.setSingleShot(true);
    changed_.setInterval(SettleMilliseconds);
    // qOverload<> picks start() without an argument, so each notice restarts the timer with its
    // set interval.
    connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, &changed_, qOverload<>(&QTimer::start));
    connect(&changed_, &QTimer::timeout, this, &TestsFolderIndexer::refresh);
    poll_.setInterval(PollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &TestsFolderIndexer::refresh);
}

TestsFolderIndexer::~TestsFolderIndexer() { stopRunning(); }

void TestsFolderIndexer::stopRunning() {
    // stop_ is empty before the first run, so there is nothing to signal.
    if (stop_) stop_->store(true);
    // It stops between two files, so this waits for one file's read at most.
    watcher_.waitForFinished();
}

void TestsFolderIndexer::index(const QString& folder) {
    stopRunning();
    folder_ = folder;
    // With indexedOnce_ false, questions are answered with "still being searched" until the first
    // run of the new folder finishes.
    index_ = TestFolderIndex{folder, {}, {}, {}, {}};
    indexedOnce_ = false;
    const QStringList watched = folderWatcher_->directories();
    // Watches on the old folder are dropped; the new folder's watches are added only after its
    // first run.
    if (!watched.isEmpty()) folderWatcher_->removePaths(watched);
    // A new folder gets no previous index, so its first run reads everything.
    run(false);
    poll_.start();
}

void TestsFolderIndexer::refresh() {
    // Nothing happens before index() sets a folder. A refresh skipped during a run is not queued,
    // and the next poll or notice tries again.
    if (folder_.isEmpty() || pending_) return;
    run(true);
}

void TestsFolderIndexer::run(bool sameFolder) {
    // Each run has its own stop flag. The worker holds it through its own shared_ptr, so the flag
    // stays alive after stop_ is replaced.
    stop_ = std::make_shared<std::atomic_bool>(false);
    pending_ = true;
    // The previous index is copied here on the window's thread, before the worker starts.
    const TestFolderIndex previous = sameFolder ? index_ : TestFolderIndex{};
    watcher_.setFuture(QtConcurrent::run([folder = folder_, stop = stop_, previous] {
        return indexWithVersions(folder, [&stop] { return stop->load(); }, previous);
    }));
}

// Each folder is watched itself: a notice comes for a file added, removed or renamed in it.
void TestsFolderIndexer::watchFolders() {
    QStringList folders{folder_};
    // Hidden folders are included, and the iterator goes down through every level of subfolders.
    QDirIterator it(folder_, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) folders << it.next();
    const QStringList watched = folderWatcher_->directories();
    for (const QString& folder : folders)
        if (!watched.contains(folder) && QFileInfo(folder).isDir()) folderWatcher_->addPath(folder);
}

QString TestsFolderIndexer::sourceText(const ResolvedVersion& version) {
    const QLocale locale;
    const QString file = QDir::toNativeSeparators(version.file);
    QString text = version.current
                       ? tr("Questions of the test file as it is now, saved %1 (%2).")
                             .arg(locale.toString(version.saved, QLocale::ShortFormat), file)
                       : tr("Questions of the version saved %1 and replaced %2 (%3).")
                             .arg(locale.toString(version.saved, QLocale::ShortFormat),
                                  locale.toString(version.replaced, QLocale::ShortFormat), file);
    if (version.changedThatDay)
        text += QLatin1Char(' ') + tr("The test was changed on the day of this attempt: it may have been taken with "
                                      "the version before.");
    return text;
}

FoundQuestions TestsFolderIndexer::questionsOf(const QString& title, const VersionQuery& query) const {
    return questionsIn(index_, indexedOnce_, title, query);
}

TestsFolderIndexer::QuestionsFinder TestsFolderIndexer::questionsFinder() const {
    // The finder holds a copy of the index and its indexed state as they are now, so later runs do
    // not change what it answers.
    return [index = index_, indexed = indexedOnce_](const QString& title, const VersionQuery& query) {
        return questionsIn(index, indexed, title, query);
    };
}

FoundQuestions TestsFolderIndexer::questionsIn(const TestFolderIndex& index, bool indexed, const QString& title,
                                               const VersionQuery& query) {
    if (!indexed)
        return {{}, tr("The tests folder is still being searched; the questions are shown by their row."), {}};
    const ResolvedVersion version = index.versionOf(title, query);
    // An empty file from versionOf means no test with this title was found.
    if (version.file.isEmpty())
        return {{}, tr("No test titled \"%1\" was found in %2; the questions are shown by their row.")
                        .arg(title, QDir::toNativeSeparators(index.folder)), {}};
    // A failed read becomes a message naming the file and the error text read as UTF-8, with no
    // questions, so the caller falls back to showing rows.
    try {
        return {readTestQuestions(version.file), {}, sourceText(version)};
    } catch (const std::exception& error) {  // TestFileError, or memory running out on a huge file
        return {{}, tr("The test file %1 could not be read (%2); the questions are shown by their row.")
                        .arg(QDir::toNativeSeparators(version.file), QString::fromUtf8(error.what())), {}};
    }
}
