#pragma once

#include <functional>
#include <vector>

namespace QNU {

// Calls made a given time after they were asked for, stepped once per frame with the game's time.
class DelayedCalls {
public:
    void After(double seconds, std::function<void()> call);
    void Step(double seconds);
    void Clear() { _calls.clear(); }
    bool Empty() const { return _calls.empty(); }

private:
    struct Call {
        double at;
        long order;
        std::function<void()> call;
    };
    std::vector<Call> _calls;
    double _clock = 0;
    long _next = 0;
};

}  // namespace QNU
