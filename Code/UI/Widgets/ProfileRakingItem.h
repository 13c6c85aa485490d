#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// A ranking block of the profile: its title, trophies, podium place and the button to the
// ranking. The profile panel fills it.
class ProfileRakingItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _trophiesAmountText;
    Engine::Ref<Engine::Text> _podiumPositionText;
    Engine::Ref<Engine::Button> _rankingButton;

    Engine::Text* TitleText() const { return _titleText.Get(); }
    Engine::Text* TrophiesAmountText() const { return _trophiesAmountText.Get(); }
    Engine::Text* PodiumPositionText() const { return _podiumPositionText.Get(); }
    Engine::Button* RankingButton() const { return _rankingButton.Get(); }
};

}  // namespace VEDErire
