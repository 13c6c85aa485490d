#include "Games/Sumtor/HapticsController.h"

#include <array>

#include "Engine/Native/Haptics.h"
#include "Games/Sumtor/PauseMenu.h"

namespace Sumtor {

namespace {
// Off and on steps in milliseconds: two short pulses say "done", three knocks say "no".
constexpr std::array<int, 4> SUCCESS{0, 35, 70, 60};
constexpr std::array<int, 6> FAILURE{0, 40, 60, 40, 60, 40};
}  // namespace

void HapticsController::DoCardMovementVibration() {
    if (PauseMenu::IsHapticEnabled()) Engine::Haptics::Impact(Engine::HapticImpact::Light);
}

void HapticsController::DoCompletedColumnVibration() {
    if (PauseMenu::IsHapticEnabled()) Engine::Haptics::PlayPattern(SUCCESS);
}

void HapticsController::DoComboVibration() {
    if (PauseMenu::IsHapticEnabled()) Engine::Haptics::Impact(Engine::HapticImpact::Medium);
}

void HapticsController::DoErrorVibration() {
    if (PauseMenu::IsHapticEnabled()) Engine::Haptics::PlayPattern(FAILURE);
}

}  // namespace Sumtor
