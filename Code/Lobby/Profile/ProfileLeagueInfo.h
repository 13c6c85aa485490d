#pragma once

#include <optional>

#include "Code/Core/PlayerData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// A player's league standing in one game, switchable between the money league (pro) and the
// practice league.
class ProfileLeagueInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _proButton, _practiceButton;
    Engine::Ref<Engine::Text> _cups, _position, _prize, _prizeReal, _prizeFake, _proLabelText,
        _practiceLabelText;
    // Tab labels: objects with an image each.
    Engine::Ref<Engine::GameObject> _proLabel, _practiceLabel;
    Engine::Ref<Engine::Image> _gameIcon;

    void OnDisable() override;

    void SetData(const RankingProfileData& data, const std::optional<Engine::Sprite>& icon,
                 bool generalLeague);
    void SetPro();
    void SetPractice();

    bool isPro() const { return _isPro; }

private:
    void SetLabels() const;
    void Unwire();

    bool _isPro = true;
    RankingProfileData _rankingData;
    std::optional<Engine::Sprite> _icon;
    bool _generalLeague = false;
    Engine::Event<>::Id _proId = 0, _practiceId = 0;
};

}  // namespace VEDErire
