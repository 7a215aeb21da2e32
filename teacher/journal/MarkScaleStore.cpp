/*
 * Saves and loads mark scales in the program's QSettings: the default scale under one key as a
 * list of three numbers, and the test scales under another as a map from title to such lists. On
 * reading, scaleOf checks each stored list and drops any that has the wrong length, a non-number
 * or a problemOf fault. The default then stays as a default-built MarkScale, and a dropped test
 * title simply has no scale of its own.
 */
#include "MarkScaleStore.h"

#include <QSettings>
#include <QVariantList>
#include <optional>

namespace {

const QString DefaultKey = QStringLiteral("journal/markScale");
const QString ByTestKey = QStringLiteral("journal/markScalesByTest");

QSettings teacherSettings() { return QSettings(QStringLiteral("Quizzard"), QStringLiteral("quizzard-teacher")); }

QVariantList listOf(const MarkScale& scale) { return {scale.from[0], scale.from[1], scale.from[2]}; }

std::optional<MarkScale> scaleOf(const QVariant& value) {
    const QVariantList list = value.toList();
    // An absent or non-list value converts to an empty list, so it is rejected here as well.
    if (list.size() != 3) return std::nullopt;
    MarkScale scale;
    for (std::size_t i = 0; i < 3; ++i) {
        bool number = false;
        scale.from[i] = list[qsizetype(i)].toDouble(&number);
        if (!number) return std::nullopt;
    }
    if (problemOf(scale) != ScaleProblem::None) return std::nullopt;
    return scale;
}

}  // namespace

MarkSettings storedMarkSettings() {
    const QSettings settings = teacherSettings();
    MarkSettings marks;
    if (const auto scale = scaleOf(settings.value(DefaultKey))) marks.defaultScale = *scale;
    const QVariantMap byTest = settings.value(ByTestKey).toMap();
    for (auto it = byTest.begin(); it != byTest.end(); ++it)
        if (const auto scale = scaleOf(it.value())) marks.byTestTitle.insert(it.key(), *scale);
    return marks;
}

void storeMarkSettings(const MarkSettings& marks) {
    QSettings settings = teacherSettings();
    settings.setValue(DefaultKey, listOf(marks.defaultScale));
    QVariantMap byTest;
    // The whole map is written again each time, so a title removed in the dialog disappears from
    // the settings too.
    for (auto it = marks.byTestTitle.begin(); it != marks.byTestTitle.end(); ++it) byTest.insert(it.key(), listOf(it.value()));
    settings.setValue(ByTestKey, byTest);
}
