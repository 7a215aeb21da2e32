#pragma once
// The threads that keep several files in flight: a share answers many requests at once, and one
// file at a time would wait on each round trip in turn.
#include <QThreadPool>

QThreadPool& fileReaders();
