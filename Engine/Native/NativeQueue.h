#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Actions that native plug-ins hand over from their own callbacks. Each runs on the main loop at
// the start of a frame after the one it was posted in, never inside the caller's call. Post may
// be called from any thread once the queue exists (Prepare, or a first Post on the main loop).
class NativeQueue {
public:
    // Makes the running application's queue, on the main loop, before a plug-in thread posts.
    static void Prepare();
    // Without a running application the action is dropped with a log line.
    static void Post(std::function<void()> action);
    // Actions waiting for their frame.
    static std::size_t Pending();
};

}  // namespace Engine
