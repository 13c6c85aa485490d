#include "Games/LogicChallenge/Managers.h"

#include "Engine/Core/GameObject.h"

namespace Logic {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void CameraManager::UseFluidCameras(bool value) {
    m_fluid = value;
    Show(mainCamera, !value);
    Show(fluidCamera, value);
    Show(renderFluidCamera, value);
}

void LightsManager::ActivateMainLight(bool value) {
    Show(mainLight, value);
}

void LightsManager::ActivateFluidsLight(bool value) {
    Show(fluidsLight, value);
}

}  // namespace Logic
