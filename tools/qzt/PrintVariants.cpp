/*
 * Handles the print-variants command: reads the test, draws the paper variants and writes them
 * together with their answer key. The command line is checked before any file is read. A wrong
 * command line returns 2 with no message, leaving the caller to print the usage. A test that
 * cannot be read, has no questions, or cannot be written returns 1 with a message on the error
 * stream.
 */
#include "PrintVariants.h"

#include "PaperVariants.h"
#include "TestDocumentFile.h"

#include <exception>
#include <optional>

namespace {

// A whole number from min to max, or nothing.
std::optional<int> numberIn(const QString& text, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= min && value <= max ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

int printVariantsCommand(QStringList args, QTextStream& out, QTextStream& err) {
    std::optional<int> questions;
    const qsizetype at = args.indexOf(QStringLiteral("--questions"));
    if (at >= 0) {
        if (at + 1 >= args.size() || !(questions = numberIn(args[at + 1], 1, 100))) return 2;
        args.remove(at, 2);
    }
    const std::optional<int> count = args.size() == 3 ? numberIn(args[1], 1, 1000) : std::nullopt;
    if (!count) return 2;
    try {
        const TestDocument document = readTestDocument(args[0]);
        const PaperTest test = paperTestOf(recordedTitleOf(args[0]), document.questions);
        if (test.rows.empty()) {
            err << "qzt: " << args[0] << " has no questions" << Qt::endl;
            return 1;
        }
        const std::vector<PaperVariant> variants =
            drawVariants(test, *count, questions.value_or(document.settings.questionsPerTest));
        if (const QString error = writeVariantsWithKey(args[2], test, variants); !error.isEmpty()) {
            err << "qzt: " << error << Qt::endl;
            return 1;
        }
        out << args[2] << ": " << variants.size() << " variants of " << variants.front().questions.size()
            << " questions; answer key " << answerKeyPathFor(args[2]) << Qt::endl;
        return 0;
    } catch (const std::exception& error) {  // the test did not read; writing says what went wrong itself
        err << "qzt: " << args[0] << ": " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}
