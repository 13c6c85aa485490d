/*
 * Finishes an operation once: a second call returns early, and the done flag, progress and frame
 * are all set before the listeners run.
 */
#include "Engine/Core/AsyncOperation.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

namespace Engine {

void AsyncOperation::Complete() {
    CompleteEndedAfter(Application::Exists() ? Application::Current().time().frameCount : 0);
}

void AsyncOperation::CompleteEndedAfter(int frame) {
    if (m_done) return;
    m_done = true;
    m_progress = 1;
    const int now = Application::Exists() ? Application::Current().time().frameCount : 0;
    // A frame later than the current one is pulled back to it.
    m_completedFrame = std::clamp(frame, 0, now);
    completed.Invoke(*this);
}

}  // namespace Engine
