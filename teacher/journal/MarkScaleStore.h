#pragma once
// The mark scales the teacher set, kept in the program's settings. Scales that were stored
// damaged or edited by hand into nonsense are left out, so the usual scale stands for them.
#include "MarkScale.h"

MarkSettings storedMarkSettings();
void storeMarkSettings(const MarkSettings& marks);
