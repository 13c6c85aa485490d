#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

// Where the frame loop takes its time from: a monotonic reading for frame deltas and real
// seconds, and the wall clock for dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double MonotonicSeconds() const = 0;
    virtual std::int64_t UtcUnixMicroseconds() const = 0;
};

class RealClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    std::int64_t UtcUnixMicroseconds() const override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A clock that moves only when told: tests step a long match in milliseconds and always get the
// same frames. Its wall clock starts at a fixed date and moves with it.
class ManualClock final : public Clock {
public:
    // 2026-01-01T00:00:00Z
    static constexpr std::int64_t DEFAULT_START_UTC_MICROS = 1767225600LL * 1000000LL;

    explicit ManualClock(std::int64_t startUtcMicros = DEFAULT_START_UTC_MICROS)
        : m_utcStart(startUtcMicros) {}
    void Advance(double seconds) { m_seconds += seconds; }
    void SetUtc(std::int64_t utcUnixMicros) {
        m_utcStart = utcUnixMicros - static_cast<std::int64_t>(m_seconds * 1e6);
    }
    double MonotonicSeconds() const override { return m_seconds; }
    std::int64_t UtcUnixMicroseconds() const override {
        return m_utcStart + static_cast<std::int64_t>(m_seconds * 1e6);
    }

private:
    double m_seconds = 0;
    std::int64_t m_utcStart;
};

}  // namespace Engine
