#pragma once

#include <any>
#include <array>
#include <functional>
#include <vector>

#include "Code/Core/LeagueRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

// "End Season": the player's final position with its medal, the cups won and the prizes.
// Populate([RankingResultsData]).
class EndSeasonPopup : public PopUp {
public:
    Engine::Ref<Engine::Text> _titleLabel, _seasonClasification, _seasonTrophies, _seasonPrizes, _confirmText,
        _seasonPositionText, _seasonTrophiesText, _moneyPrizeText, _plusPrizeText, _ggsPrizeText;
    // First, second, third place, and every other place.
    std::array<Engine::Sprite, 4> _medalSprites;
    Engine::Ref<Engine::Image> _seasonPositionMedal;
    Engine::Ref<Engine::ParticleSystem> _particles;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnDisable() override;
    void StartParticles();

    // Real-money results are "r" and "b", in any case.
    static bool IsRealResult(const std::string& type);
    // The medal of a position: 0..2 for the podium, 3 for every other place (and for a position
    // below 1, which the server does not send).
    static int MedalIndex(int position);

    static Engine::Template MakeTemplate();
};

// "Info League": how the real-money or the practice league works.
// Populate([bool isReal, int hostCupsPercentage, bool isSingleGame]).
class InfoLeaguePopup : public PopUp {
public:
    static constexpr float SINGLE_GAME_HEIGHT = 1204;
    static constexpr float ALL_GAMES_HEIGHT = 2457;

    Engine::Sprite _realCurrency, _realCup, _realLadder, _fakeCurrency, _fakeCup, _fakeLadder;
    Engine::Ref<Engine::RectTransform> _background;
    Engine::Ref<Engine::Text> _titleText, _hostText, _orderSubPanelText1, _orderSubPanelText2,
        _orderSubPanelText3, _descriptionText1, _descriptionText2, _descriptionText3, _confirmButtonText;
    Engine::Ref<Engine::Image> _orderSubPanelImage1, _orderSubPanelImage2, _orderSubPanelImage3;
    Engine::Ref<Engine::GameObject> _headerLine, _middlePanel;
    Engine::Ref<Engine::Button> _confirmButton;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void SetConfirmButtonAction(std::function<void()> action);
    void GoBack() override;

    static Engine::Template MakeTemplate();

private:
    std::vector<std::function<void()>> m_confirmActions;
};

}  // namespace VEDErire
