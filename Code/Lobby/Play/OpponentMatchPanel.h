#pragma once

#include <functional>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// One offer of the hot-matches panel: its prize, entry fee, number of players and a play button,
// in the live look or in its play colour's.
class OpponentMatchPanel : public Engine::Behaviour {
public:
    // The inline picture before the number of players and its size in percent.
    static constexpr const char* PLAYERS_SPRITE = "players";
    static constexpr float PLAYERS_SPRITE_SIZE = 90;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _prizeTitleText;
    Engine::Ref<Engine::Text> _prizeText;
    Engine::Ref<Engine::Text> _playersText;
    Engine::Ref<Engine::Image> _prizeBackground;
    Engine::Ref<Engine::Text> _entryTitleText;
    Engine::Ref<Engine::Text> _entryText;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Text> _playButtonText;
    Engine::Sprite _normalBackground;
    Engine::Sprite _normalPrizesBackground;
    Engine::Sprite _normalButton;
    Engine::Sprite _liveBackground;
    Engine::Sprite _livePrizesBackground;
    Engine::Sprite _liveButton;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize(const AmountType& prize, const AmountType& entry, const std::string& players,
                    std::function<void()> callBackPlay, bool isLive, const std::string& boxcolor);
    void OnClickPlay();

private:
    void Listen(bool on);
    void Localize();

    std::function<void()> _callBackPlay;
    bool m_listening = false;
};

}  // namespace VEDErire
