#pragma once
// A test left running by a crash, a power cut or a killed program is offered at start-up and,
// on Yes, continued where it stopped: same questions, same answers, same question on screen.
#include "MainLoop.h"
#include "Settings.h"

// The test step and the results step of the loop for the sitting continued, if any. Leaves
// ContinueFlag as the results window sets it, or at 1 when nothing was continued.
void RunInterruptedTest(const LoopSteps& steps);

// The program after its splash: settings, the interrupted test, then the main loop.
void RunStudentProgram(const SettingsSources& sources, const LoopSteps& steps);
