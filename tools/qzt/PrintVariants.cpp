#include "PrintVariants.h"

#include "PaperVariants.h"
#include "TestDocumentFile.h"

#include <exception>
#include <optional>

namespace {

PaperTest paperTestOf(const TestDocument& document) {
    PaperTest test{document.settings.title, {}};
    for (const AuthoredQuestion& q : document.questions) test.rows.push_back({q.question, q.answers});
    return test;
}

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
        const PaperTest test = paperTestOf(document);
        if (test.rows.empty()) {
            err << "qzt: " << args[0] << " has no questions" << Qt::endl;
            return 1;
        }
        const std::vector<PaperVariant> variants =
            drawVariants(test, *count, questions.value_or(document.settings.questionsPerTest));
        const QString key = answerKeyPathFor(args[2]);
        for (const QString& error : {writeVariantsPdf(args[2], test, variants), writeAnswerKeyPdf(key, test, variants)}) {
            if (error.isEmpty()) continue;
            err << "qzt: " << error << Qt::endl;
            return 1;
        }
        out << args[2] << ": " << variants.size() << " variants of " << variants.front().questions.size()
            << " questions; answer key " << key << Qt::endl;
        return 0;
    } catch (const std::exception& error) {
        err << "qzt: " << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
}
