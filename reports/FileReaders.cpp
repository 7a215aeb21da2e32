/*
 * One shared pool for file reads, running up to sixteen at once.
 */
#include "FileReaders.h"

namespace {

constexpr int FilesInFlight = 16;

}  // namespace

QThreadPool& fileReaders() {
    static QThreadPool pool;
    pool.setMaxThreadCount(FilesInFlight);
    return pool;
}
