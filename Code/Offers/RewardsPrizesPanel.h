#pragma once

#include <optional>
#include <string>

#include "Code/Core/RewardRecords.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class Chrono;

// The prizes panel of the wallet and offers tabs: the loyalty roulette (active when a spin can be
// claimed, else locked with a countdown to the next one), the daily reward and the prize market.
class RewardsPrizesPanel : public LayoutWalletSection {
public:
    static constexpr const char* CLAIMED_ROULETTE = "claimedRoulette";
    static constexpr float LOCKED_OPACITY = 0.3f;

    // One roulette button; the scene shows the small or the big one.
    struct RouletteButton {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::GameObject> block;
        Engine::Ref<Engine::GameObject> exclamation;
        Engine::Ref<Engine::Text> timerText;
        Engine::Ref<Chrono> chrono;
    };

    RouletteButton _roulette;
    RouletteButton _rouletteBig;
    Engine::Ref<Engine::Button> _dailyReward;
    Engine::Ref<Engine::Text> _dailyRewardText;
    Engine::Ref<Engine::Button> _market;
    Engine::Ref<Engine::Text> _marketText;

    static Engine::Template PlaceholderTemplate();

    bool CheckSectionExistence(const WalletData&) override { return true; }
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData&) override { SetUp(); }
    void CleanBeforeErasing() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUp();
    void CheckRoulette();
    void CheckDailyReward();
    void GoMarket();
    void ClaimedRoulette();
    // Without data, the loyalty visualization's kept record decides.
    void SetRouletteButtonState(const std::optional<LoyaltyData>& loyaltyData);
    void RestoreListener() {}

    bool ChronoStarted() const { return _chronoStarted; }
    const Engine::DateTime& LastRewardTime() const { return _lastRewardTime; }
    bool IsSetUp() const { return m_setUp; }

private:
    void RemoveListeners();
    void LoyaltyDataLoaded();
    void EndChrono();
    Engine::Routine CheckShowLater();
    bool BigActive() const;

    Engine::DateTime _lastRewardTime;
    bool _chronoStarted = false;
    bool m_setUp = false;
};

}  // namespace VEDErire
