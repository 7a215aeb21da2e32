#include "ResultsLockedFile.h"

#include "Clock.h"
#include "Messages.h"
#include "ResultsLockedFileHandle.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

FileLockLayer* replacementLayer = nullptr;

// A layer that can only try is tried again this often.
constexpr std::uint32_t LockPollMs = 5;

// The layer's blocking lock on a thread of its own, so that the program's thread keeps its
// messages and its deadline. The thread locks through a second handle of the same open file:
// left behind at the deadline, it closes that handle when the lock comes, and the lock ends with
// the file.
class LockWait {
public:
    static std::unique_ptr<LockWait> start(FileLockLayer& layer, NativeFile file) {
        const NativeFile copy = duplicateFile(file);
        if (!isValidFile(copy)) return nullptr;
        auto wait = std::unique_ptr<LockWait>(new LockWait);
        std::thread([state = wait->state_, &layer, copy] {
            const LockOutcome outcome = layer.waitForLock(copy);
            closeFile(copy);
            const std::lock_guard lock(state->mutex);
            state->outcome = outcome;
            state->ended.notify_all();
        }).detach();
        return wait;
    }

    std::optional<LockOutcome> outcomeWithin(std::chrono::milliseconds wait) {
        std::unique_lock lock(state_->mutex);
        state_->ended.wait_for(lock, wait, [this] { return state_->outcome.has_value(); });
        return state_->outcome;
    }

private:
    LockWait() = default;
    struct State {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<LockOutcome> outcome;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

std::uint32_t millisecondsSince(std::uint32_t start) {
    return static_cast<std::uint32_t>(CurrentClock().tickCount() - start);
}

}  // namespace

std::uint64_t nextRecordOffset(std::uint64_t fileLength) {
    return fileLength / RecordSize * RecordSize;
}

LockOutcome FileLockLayer::waitForLock(NativeFile file) { return tryLock(file); }

FileLockLayer& CurrentLockLayer() { return replacementLayer ? *replacementLayer : SystemLockLayer(); }

void setLockLayer(FileLockLayer* replacement) { replacementLayer = replacement; }

LockedResultsFile::LockedResultsFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

LockedResultsFile::~LockedResultsFile() {
    if (locked_) CurrentLockLayer().unlock(handle_->native());
}

LockOutcome LockedResultsFile::tryLock() {
    const LockOutcome outcome = CurrentLockLayer().tryLock(handle_->native());
    locked_ = outcome == LockOutcome::Locked;
    return outcome;
}

LockOutcome LockedResultsFile::lockWithin(std::uint32_t waitMs) {
    const std::uint32_t start = CurrentClock().tickCount();
    LockOutcome outcome = tryLock();
    FileLockLayer& layer = CurrentLockLayer();
    std::unique_ptr<LockWait> wait =
        outcome == LockOutcome::HeldByAnother && layer.canWait() ? LockWait::start(layer, handle_->native()) : nullptr;
    while (outcome == LockOutcome::HeldByAnother) {
        if (wait) {
            ProcessMessages();
            // The wait ends the moment the lock comes; the step only keeps messages flowing.
            const std::optional<LockOutcome> ended = wait->outcomeWithin(std::chrono::milliseconds(1));
            if (ended == LockOutcome::Locked) {
                locked_ = true;
                return LockOutcome::Locked;
            }
            if (ended) wait.reset();  // a wait the file system turned down: the lock is tried again instead
        } else {
            Delay(LockPollMs);
            outcome = tryLock();
            if (outcome != LockOutcome::HeldByAnother) return outcome;
        }
        if (millisecondsSince(start) >= waitMs) return LockOutcome::HeldByAnother;
    }
    return outcome;
}

bool LockedResultsFile::append(const RecordBytes& record, std::uint64_t* writtenAt) {
    std::uint64_t length = 0;
    if (!handle_->length(length)) return false;
    const std::uint64_t offset = nextRecordOffset(length);
    if (handle_->writeAt(offset, record.data(), record.size()) && CurrentLockLayer().flush(handle_->native())) {
        if (writtenAt) *writtenAt = offset;
        return true;
    }
    // Whole or not at all: take back whatever part reached the file. Without the lock another
    // workstation may have appended behind us, so the part stays for the next append to cover.
    if (locked_) handle_->truncateTo(offset);
    return false;
}
