#pragma once
// Opening only plain files for reading. A pipe, a socket or a device that carries a file's name
// would block open() or read() for ever; they are refused at once instead.
#include <QFile>
#include <QString>

bool isPlainFile(const QString& path);  // a link counts as what it points to

// Opens file (its name set) for reading when it is a plain file; false otherwise.
bool openPlainFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
