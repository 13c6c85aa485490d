#include "Games/Blocks/DelayedCalls.h"

#include <algorithm>

namespace QNU {

namespace {
// The delays add up in floating point; a call due within this is due now.
constexpr double SLACK = 1e-4;
}  // namespace

void DelayedCalls::After(double seconds, std::function<void()> call) {
    _calls.push_back({_clock + seconds, _next++, std::move(call)});
}

void DelayedCalls::Step(double seconds) {
    _clock += seconds;
    // A call may ask for more calls; those wait for their own time.
    for (;;) {
        auto due = std::min_element(_calls.begin(), _calls.end(), [](const Call& a, const Call& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (due == _calls.end() || due->at > _clock + SLACK) return;
        std::function<void()> call = std::move(due->call);
        _calls.erase(due);
        call();
    }
}

}  // namespace QNU
