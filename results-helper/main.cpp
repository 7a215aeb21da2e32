// quizzard-results: see ResultsHelper.h. Exit codes are HelperExit's; messages go to stderr.
#include "ResultsHelper.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed when the helper is built: the installed paths, or a test build's own.
const HelperSettings Installed{QStringLiteral(QUIZZARD_RESULTS_PARAMS), QStringLiteral(QUIZZARD_RESULTS_KEY),
                               QByteArrayLiteral(QUIZZARD_RESULTS_GROUP), std::chrono::milliseconds(9500)};

QByteArray readInput() {
    QByteArray input;
    char buffer[4096];
    // One byte more than a record is enough to tell that there is more than one.
    while (input.size() <= qsizetype(RecordSize)) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0) return {};
        if (got == 0) break;
        input.append(buffer, got);
    }
    return input;
}

}  // namespace

int main(int argc, char**) {
    // Nothing of the caller's environment may steer the helper: no locale, time zone, Qt
    // variable or path. The files it creates get their modes exactly.
    clearenv();
    ::umask(002);
    if (argc != 1) {
        std::fputs("quizzard-results: takes no arguments; the record comes on standard input\n", stderr);
        return int(HelperExit::Usage);
    }
    // The one job today. The sitting files of an attempt in progress, when they come, are a
    // second job here, written into the checked folder's "sittings" subfolder the same way.
    const HelperOutcome outcome = appendRecordFromInput(Installed, readInput(), QDate::currentDate());
    if (!outcome.message.isEmpty())
        std::fprintf(stderr, "quizzard-results: %s\n", outcome.message.toLocal8Bit().constData());
    return int(outcome.exit);
}
