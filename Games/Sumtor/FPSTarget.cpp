#include "Games/Sumtor/FPSTarget.h"

#include "Engine/Core/Application.h"

namespace Sumtor {

namespace {
void Hold(int target) {
    if (!Engine::Application::Exists()) return;
    // The engine's frames are paced by this target alone: there is no vertical sync to switch off.
    Engine::Application& app = Engine::Application::Current();
    if (app.targetFrameRate != target) app.targetFrameRate = target;
}
}  // namespace

void FPSTarget::Awake() {
    Hold(_target);
}

void FPSTarget::Update() {
    Hold(_target);
}

}  // namespace Sumtor
