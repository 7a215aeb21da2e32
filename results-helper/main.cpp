// quizzard-results: see ResultsHelper.h. Exit codes are HelperExit's; messages go to stderr.
#include "ResultsHelper.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed when the helper is built: the installed paths, or a test build's own.
const HelperSettings Installed{QStringLiteral(QUIZZARD_RESULTS_PARAMS), QStringLiteral(QUIZZARD_RESULTS_KEY),
                               QByteArrayLiteral(QUIZZARD_RESULTS_GROUP), std::chrono::milliseconds(9500)};

// One byte more than the most a job takes is enough to tell that there is more.
QByteArray readInput(qsizetype most) {
    QByteArray input;
    char buffer[4096];
    while (input.size() <= most) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0) return {};
        if (got == 0) break;
        input.append(buffer, got);
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing of the caller's environment may steer the helper: no locale, time zone, Qt
    // variable or path. The files it creates get their modes exactly.
    clearenv();
    ::umask(002);
    const bool sitting = argc == 2 && std::strcmp(argv[1], HelperSittingArgument) == 0;
    if (argc != 1 && !sitting) {
        std::fputs("quizzard-results: takes no arguments but --sitting; the record or the sitting comes on standard input\n", stderr);
        return int(HelperExit::Usage);
    }
    const HelperOutcome outcome = sitting ? writeSittingFromInput(Installed, readInput(qsizetype(MostSittingBytes)))
                                          : appendRecordFromInput(Installed, readInput(qsizetype(RecordSize)), QDate::currentDate());
    if (!outcome.message.isEmpty())
        std::fprintf(stderr, "quizzard-results: %s\n", outcome.message.toLocal8Bit().constData());
    return int(outcome.exit);
}
