#pragma once
// A test of many questions with 2 KB texts, as the editor's and the file's benchmarks open it.
#include "TestDocument.h"

// Each text differs a little, as real questions do, so the packer cannot share work across them.
TestDocument largeTest(int questionCount);
