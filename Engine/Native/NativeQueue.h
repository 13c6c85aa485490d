#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Actions that native plug-ins hand over from their own callbacks. Each runs on the main loop at
// the start of a frame after the one it was posted in, never inside the caller's call.
class NativeQueue {
public:
    // Without a running application the action is dropped with a log line.
    static void Post(std::function<void()> action);
    // Actions waiting for their frame.
    static std::size_t Pending();
};

}  // namespace Engine
