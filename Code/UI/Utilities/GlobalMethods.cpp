#include "Code/UI/Utilities/GlobalMethods.h"

#include "Engine/Device/Device.h"
#include "Engine/Native/AppActivity.h"

namespace VEDErire {

void GlobalMethods::BackButtonAction() {
    switch (Engine::Device::Platform()) {
        case Engine::RuntimePlatform::Android:
            Engine::AppActivity::MoveTaskToBack();
            return;
        case Engine::RuntimePlatform::IPhonePlayer:
        case Engine::RuntimePlatform::WindowsPlayer:
        case Engine::RuntimePlatform::OSXPlayer:
        case Engine::RuntimePlatform::LinuxPlayer:
            Engine::AppActivity::Quit();
            return;
    }
}

}  // namespace VEDErire
