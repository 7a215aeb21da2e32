#pragma once
// The student program's way into a protected results folder: where the folder is closed to the
// student and the results helper is installed, the record is appended by the helper, which
// writes for the group "quizzard". Elsewhere (a build folder, Windows, a machine without the
// group) the program appends itself.
#include "ResultRecord.h"

#include <QString>

// The helper beside the program (Linux), or the one a test puts in its place (empty: none set).
QString resultsHelperProgram();
void setResultsHelperProgram(const QString& replacement);

// True when the folder of the shared file is not writable by this account and the helper is there.
bool appendsThroughHelper(const QString& sharedFile);

// Runs the helper with the record on its standard input, processing messages while it works.
// True when the record was appended (signed or not).
bool appendThroughHelper(const RecordBytes& record);

// The helper's second job: the argument that asks for it.
inline constexpr char HelperSittingArgument[] = "--sitting";

// Runs the helper with a sitting's bytes; from the share copy's own thread, so it simply waits.
// True when the sitting was written.
bool writeSittingThroughHelper(const QByteArray& sitting);
