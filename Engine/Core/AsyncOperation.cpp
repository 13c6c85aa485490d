#include "Engine/Core/AsyncOperation.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

namespace Engine {

void AsyncOperation::Complete() {
    if (m_done) return;
    m_done = true;
    m_progress = 1;
    m_completedFrame = Application::Exists() ? Application::Current().time().frameCount : 0;
    completed.Invoke(*this);
}

}  // namespace Engine
