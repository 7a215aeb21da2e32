#pragma once
// Every export is put in place whole or not at all: it is written beside its file and renamed
// over it only once complete, so a full disk or a failed write says so and leaves the old file.
#include <QString>
#include <functional>

class QIODevice;

// write fills the device and returns why it could not, or an empty text. Returns why the file
// was not written, or an empty text.
QString writeWholeFile(const QString& path, const std::function<QString(QIODevice& out)>& write);

// A file that a library writes by name, made in the temporary folder and then copied into place
// whole. write gets the temporary file's name.
QString writeWholeFileByName(const QString& path, const std::function<QString(const QString& name)>& write);
