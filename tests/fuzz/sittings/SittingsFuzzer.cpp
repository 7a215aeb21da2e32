// Feeds arbitrary bytes to the sitting reader, as a file of a share anyone can write. Each input
// is tried twice: as it is, and with its last four bytes made the checksum of the rest, so the
// fuzzer gets past the checksum to the fields behind it. The live view then reads it from a
// folder as the journal does.
#include "LiveSittings.h"
#include "SittingFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <zlib.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    static const QString folder = sittingsFolderIn(dir.path() + QLatin1Char('/'));
    QDir().mkpath(folder);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    decodeSitting(bytes);
    if (bytes.size() >= 4) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size() - 4)));
        for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = char(crc >> (8 * i));
    }
    writeFileAtomically(folder + QStringLiteral("00000000000000ff.qzs"), bytes);
    LiveSittings live;
    live.open(dir.path());
    live.poll(1'765'000'000'000);
    return 0;
}
