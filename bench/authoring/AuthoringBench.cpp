// Prints the time to open and to save a test of 1,000 questions with 2 KB texts, the peak memory
// against the file size, and how each zlib level packs such texts.
#include "DocumentPacking.h"
#include "LargeTest.h"
#include "SampleDocuments.h"
#include "TestDocumentFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int QuestionCount = 1000;

// The peak resident size of the process so far, in megabytes: on Linux ru_maxrss is in kilobytes
// and never falls, so only the difference of two calls shows growth.
double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void printPackingLevels(const QByteArray& text) {
    for (int level : {1, 6, 9}) {
        QElapsedTimer timer;
        timer.start();
        std::size_t packed = 0;
        // Each level packs the same text QuestionCount * 6 = 6,000 times, with the QByteArray to
        // std::string conversion inside the loop, so its cost is in the timing; the packed sizes
        // are summed over all runs.
        for (int i = 0; i < QuestionCount * 6; ++i) packed += packDocument(text.toStdString(), level).size();
        std::printf("zlib level %d: %6lld ms for %d texts, %zu bytes packed\n", level,
                    static_cast<long long>(timer.elapsed()), QuestionCount * 6, packed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("large.qzt");
    const TestDocument document = largeTest(QuestionCount);
    std::printf("%d questions, texts of %lld bytes\n", QuestionCount, static_cast<long long>(typicalQuestion().size()));
    printPackingLevels(typicalQuestion());

    // Taken after the document is built and the texts are packed, so the growth printed below
    // counts only how far saving and opening raise the peak above that.
    const double memoryBefore = peakMemoryMb();
    QElapsedTimer timer;
    timer.start();
    writeTestDocument(path, document);
    const qint64 saveMs = timer.elapsed();
    // Restarted so the open time leaves out the save.
    timer.restart();
    const TestDocument opened = readTestDocument(path);
    const qint64 openMs = timer.elapsed();
    const double fileMb = QFileInfo(path).size() / (1024.0 * 1024.0);
    std::printf("save: %lld ms (goal < 3000)\nopen: %lld ms (goal < 1000), %zu questions\n",
                static_cast<long long>(saveMs), static_cast<long long>(openMs), opened.questions.size());
    std::printf("file %.1f MB; peak memory grew %.1f MB while saving and opening with the documents inflated "
                "(the editor keeps them packed: bench_editor measures its memory)\n",
                fileMb, peakMemoryMb() - memoryBefore);
    return 0;
}
