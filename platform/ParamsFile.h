#pragma once
// The values of section [params] of a "param.ini", read the way Windows reads INI files, for the
// student program and the teacher's journal alike.
#include <QString>
#include <optional>

struct ParamsFolders {
    std::optional<QString> resultsFilePath, testPath;  // unset when the key is absent
    bool examMode = false;  // "ExamMode": a whole number, on unless it is 0, as GetPrivateProfileInt reads it
};

// A missing, unreadable or oversized file gives no values.
ParamsFolders readParamsFile(const QString& fileName);

// On Linux an installed program keeps its settings in /etc/quizzard/param.ini. Tests point that
// path into an unpacked package with QUIZZARD_TEST_ROOT, which prefixes it. Empty on Windows.
QString installedParamsFile();

// "param.ini" in executableFolder when there is one there, otherwise installedSettings (if any).
QString paramsFileFor(const QString& executableFolder, const QString& installedSettings);
