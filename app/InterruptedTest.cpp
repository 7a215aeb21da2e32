#include "InterruptedTest.h"

#include "Catalogue.h"
#include "CurrentSitting.h"
#include "Notices.h"
#include "SharedState.h"
#include "TestFile.h"

namespace {

const QString TestChangedText = QStringLiteral("Тест изменился, прерванный тест продолжить нельзя");
constexpr int ShareCopyWaitMs = 3000;

// The test is opened where the sitting found it and must be the same bytes, or it is not resumed.
bool openTestOf(const Sitting& sitting) {
    if (!OpenTestFile(sitting.testFilePath)) return false;
    if (SittingFitsTest(sitting, sitting.testFilePath)) return true;
    ShowNotice(TestChangedText);
    return false;
}

}  // namespace

void RunInterruptedTest(const LoopSteps& steps) {
    const std::optional<Sitting> sitting = FindInterruptedLocalSitting();
    if (!sitting) return;
    dropCatalogueAhead();  // the list comes only after this sitting, and is searched then
    if (!AskQuestion(ResumeQuestionText(*sitting))) return AbandonSitting(*sitting);
    if (!openTestOf(*sitting)) {
        AbandonSitting(*sitting);
        steps.closeTestTable();
        return;
    }
    ContinueSitting(*sitting);
    steps.startTest();
    if (Shared().ContinueFlag == 1) steps.showResults();
    steps.closeTestTable();
}

void RunStudentProgram(const SettingsSources& sources, const LoopSteps& steps) {
    LoadSettings(sources);
    Shared().ContinueFlag = 1;
    RunInterruptedTest(steps);
    if (Shared().ContinueFlag == 1) RunMainLoop(steps);
    FlushSittingShareCopy(ShareCopyWaitMs);
}
