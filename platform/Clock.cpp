/*
 * Supplies the system clock that CurrentClock returns until setClock swaps in another. It also
 * gives the base Clock a wall-clock reading built from today() and timeOfDay().
 */
#include "Clock.h"

#include "DayCount.h"

#include <QDateTime>
#include <chrono>
#include <cmath>

namespace {

class SystemClock final : public Clock {
public:
    double timeOfDay() const override { return dayFraction(QTime::currentTime()); }
    double today() const override { return dayCount(QDate::currentDate()); }
    // Truncates the monotonic milliseconds to 32 bits, so the value wraps about every 49.7 days.
    std::uint32_t tickCount() const override { return static_cast<std::uint32_t>(monotonicMs()); }
    std::int64_t monotonicMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t wallClockMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    std::uint64_t performanceCounter() const override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(high_resolution_clock::now().time_since_epoch().count());
    }
};

const SystemClock systemClock;
const Clock* current = &systemClock;

}  // namespace

// Day counts start on 30 December 1899, 25569 days before 1970.
std::int64_t Clock::wallClockMs() const {
    constexpr double UnixEpochDay = 25569, MsPerDay = 86400000.0;
    // Day 25570 at noon gives (25570.5 - 25569) * 86400000 = 129 600 000 ms.
    return std::llround((today() + timeOfDay() - UnixEpochDay) * MsPerDay);
}

const Clock& CurrentClock() { return *current; }

const Clock& SystemClock() { return systemClock; }

// A null replacement restores the system clock, so the current pointer is never null.
void setClock(const Clock* replacement) { current = replacement ? replacement : &systemClock; }
