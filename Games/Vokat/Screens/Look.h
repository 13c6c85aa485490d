#pragma once

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/Math.h"
#include "Games/Kits/Presenter/PopupFrame.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Games/Vokat/Main.h"

namespace VOKAT {

using Kits::Presenter::PresenterOver;

// The game's plain colours where art is missing.
namespace Look {
inline constexpr Engine::Color BACKGROUND{0.11f, 0.13f, 0.2f, 1};
inline constexpr Engine::Color PANEL{0.18f, 0.21f, 0.32f, 1};
inline constexpr Engine::Color INK{0.08f, 0.09f, 0.14f, 1};
inline constexpr Engine::Color WHITE{1, 1, 1, 1};
inline constexpr Engine::Color GOLD{1.0f, 0.78f, 0.2f, 1};
inline constexpr Engine::Color CELL_BASE{0.93f, 0.94f, 0.97f, 1};
inline constexpr Engine::Color CELL_SELECTED{1.0f, 0.93f, 0.6f, 1};
inline constexpr Engine::Color CELL_CORRECT{0.2f, 0.7f, 0.3f, 1};
inline constexpr Engine::Color CELL_WRONG{0.42f, 0.44f, 0.5f, 1};
inline constexpr Engine::Color CELL_NOT_IN_PLACE{0.1f, 0.65f, 0.75f, 1};
}  // namespace Look

// The frame of a game popup on its root, with the game's panel colour.
inline Engine::GameObject* PopupFrame(Engine::GameObject& root, Engine::Vector2 panelSize) {
    return Kits::Presenter::PopupFrame<Kit>(root, panelSize, Look::PANEL);
}

// The game's sounds and haptics, played through the scene's audio controller.
void PlaySound(GameAudioController* audio, const char* sound, float delay = 0, float volume = 0.6f);
enum class Buzz { Tap, Light, Warning };
// Only while the stored vibration switch is on.
void Vibrate(Buzz kind);

}  // namespace VOKAT
