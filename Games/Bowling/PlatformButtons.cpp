/*
 * Opens the platform from two buttons: one replaces its click listeners in Start, the other offers
 * the call as a method.
 */
#include "Games/Bowling/PlatformButtons.h"

#include "Engine/UI/Button.h"
#include "Games/Bowling/BowlingKit.h"

namespace Bowling {

void PlayZuv::Start() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add([this] { OpenZuv(); });
}

void PlayZuv::OpenZuv() {
    VedErireAdapter::ShowZuv();
}

void EnterZuvScript::EnterZuv() {
    VedErireAdapter::ShowZuv();
}

}  // namespace Bowling
