#pragma once
// The open file of the operating system behind a LockedResultsFile, and the few calls the two
// platform halves provide to the part they share.
#include "ResultsLockedFile.h"

#include <cstddef>
#include <cstdint>

struct LockedResultsFile::Handle {
    Handle();
    ~Handle();  // closes
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    NativeFile native() const { return file; }
    bool isOpen() const;
    bool length(std::uint64_t& out) const;
    bool writeAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count);
    void truncateTo(std::uint64_t length);

    NativeFile file;
};

// The lock covers one byte far beyond any data rather than the data itself: where range locks
// are mandatory (Windows, and SMB shares), readers of the file are then never refused.
constexpr std::int64_t LockOffset = std::int64_t(1) << 62;

// A second handle of the same open file, for a wait on another thread; invalid when none can be made.
NativeFile duplicateFile(NativeFile file);
bool isValidFile(NativeFile file);
void closeFile(NativeFile file);
