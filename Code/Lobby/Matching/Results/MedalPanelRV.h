#pragma once

#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LightAnim;
class LocalizationManager;

// The result screen's medal and headline: waiting, won, lost, drawn or the position reached.
class MedalPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> medalPanel;
    Engine::Ref<Engine::Image> medalIcon, medalIconBig, medalIconNotFinished;
    Engine::Sprite silverSprite, goldSprite, bronzeSprite, fourthSprite, tieSprite, waitingSprite;
    Engine::Ref<Engine::Text> positionText, m_result, _resultBig;
    Engine::Ref<LightAnim> lights;
    Engine::Ref<Engine::Image> _spaceWhenLoose, _playerLevel;

    // False when the match has ended and the signed-in player's result is the empty text.
    bool SetUp(const MatchEndData& match, bool comeFromGamesView);
    void StopAnim();
    void SetResultBig(const std::string& key);
    // An amount above 0 in "EUR", "USD" or "GG" (stars are no prize here).
    static bool HasPrizeEarnings(const std::vector<AmountType>& earnings);
    bool IsMultiplayer() const;
    void SetPlayerLevel();
    void Localize() {}

    void OnDestroy() override;
    void UnsubscribeAll();

private:
    void SetMedals(const Engine::Sprite& sprite);

    MatchEndData matchEndData;
    LocalizationManager* localizationManager = nullptr;
    DataManager* dataManager = nullptr;
};

}  // namespace VEDErire
