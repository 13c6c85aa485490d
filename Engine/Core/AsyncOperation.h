#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

// Work that finishes in a later frame (a scene load, a web request). A routine that awaits one
// resumes in the frame after it completes.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_done; }
    float progress() const { return m_progress; }
    int completedFrame() const { return m_completedFrame; }

    // Raised once, when the operation completes.
    Event<AsyncOperation&> completed;

    void SetProgress(float progress) { m_progress = progress; }
    void Complete();
    // Completes work that ended before this frame began, in the wait after `frame`: it counts as
    // completed in that frame, so an awaiting routine resumes in this one.
    void CompleteEndedAfter(int frame);

private:
    bool m_done = false;
    float m_progress = 0;
    int m_completedFrame = -1;
};

}  // namespace Engine
