#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/Core/DataModelForward.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Animations/MultipleAnimation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
struct AudioClip;
class Button;
class Canvas;
class GraphicRaycaster;
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LevelPanel;
class TextNumberAnimationController;

// One balance of the bar: its counting number, its tappable panel and its currency's picture.
class CoinsPanelItem : public Engine::Behaviour {
public:
    Engine::Ref<TextNumberAnimationController> Text;
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> Sprite;
};

// The lobby's balance display: practice money ("GG"), real money and stars, with the level panel.
// It counts its numbers up when a balance changes, flies coins to a panel when a reward or a
// purchase changes one, and opens the wallet, the offers or the prizes when a panel is tapped.
// A screen that changes a balance through the server freezes it first (SaveLastBalanceForAnimation)
// and, once the new balance is stored, flies the difference (AnimateBalance).
class CoinsBar : public Engine::Behaviour {
public:
    using Flight = std::shared_ptr<const MultipleAnimation>;

    static constexpr float COIN_SOUND_VOLUME = 0.8f;
    static constexpr float PULSE_RESET_DELAY = 0.3f;

    // A labelled placeholder bar: three panels, a level panel and default flights.
    static Engine::Template PlaceholderTemplate();
    // Coins flown for an amount: none up to 0, then 5 below 20, 10 below 50, 20 from 50.
    static int CoinsFor(float targetAmount);
    // The default flight of a currency: one leg of the given time.
    static std::shared_ptr<MultipleAnimation> DefaultFlight(float legTime);

    // Once per bar: the taps, the balances shown at once, the event handlers.
    void Init(DataManager* dataManager, bool initBlock);
    void SetCurrentBalance(bool animated);
    void SetCustomBalance(float real, float fake, float stars);
    void SaveLastBalanceForAnimation();
    void AnimateBalance(bool real, bool fake, std::function<void()> callback);
    void LaunchCoinsAnimation(const std::string& currencyId, Engine::RectTransform* spawnPoint,
                              float targetAmount, float currentAmount,
                              std::function<void()> onCompleteCallback, Flight customAnimation,
                              bool showText);
    // Brings the panel of the redeemed currency ("R" and "B" real money, "F" practice money, else
    // stars) to target + current without coins.
    void UpdateBarRealCoin(float targetAmountToAnim, float currentAmount,
                           const std::string& currencyId = "R");
    void AddRemainingCoins(TextNumberAnimationController* text, float targetAmountToAnim, float currentAmount,
                           bool realMoney, bool stars, bool useKMB);
    void SetCanUpdateBalance(bool canUpdate) { _canUpdateBalance = canUpdate; }
    bool CanUpdateBalance() const { return _canUpdateBalance; }
    // Draws the bar above popup content, and back.
    void ShowOnTop();
    void QuitOnTop();
    Engine::Button* GetFakePanel() const;
    Engine::Button* GetRealPanel() const;
    Engine::Button* GetStarsPanel() const;
    TextNumberAnimationController* RealText() const;
    TextNumberAnimationController* GGText() const;
    TextNumberAnimationController* StarsText() const;
    void GoWallet();
    void GoOffers();
    void GoPrizes();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsFirstLog() const { return _firstLog; }
    bool IsInitialized() const { return _initialized; }
    float LastReal() const { return _lastReal; }
    float LastFake() const { return _lastFake; }
    float LastStars() const { return _lastStars; }
    int NumOfCoinsToSpawn() const { return _numOfCoinsToSpawn; }
    Engine::RectTransform* SpawnPoint() const { return _spawnPoint.Get(); }

    // Set with the layout.
    Engine::Ref<CoinsPanelItem> _fakePanel;
    Engine::Ref<CoinsPanelItem> _realPanel;
    Engine::Ref<CoinsPanelItem> _starsPanel;
    Engine::Ref<LevelPanel> _levelPanel;
    bool _isInteractive = true;
    std::shared_ptr<Engine::AudioClip> _coinSound;
    Engine::Ref<Engine::RectTransform> _spawnPoint;
    Flight _animationGG;
    Flight _animationReal;
    Flight _animationStars;
    Flight _animationText;

    // Set by the app's focus handler while it switches the bar off and on: no refresh meanwhile.
    bool _cancelUpdateOnReset = false;

private:
    DataManager* Data();
    void OnBalanceChanged();
    void AnimateCurrentBalance(bool isAuto, int numberOfNotifications);
    void UpdateBalanceFirstLog();
    void OnBalanceChangedAfterMatch(const MatchEndData* matchEndData);
    void CheckNotification(bool isFromSocket);
    void OnCompleteCoinsAnimation();
    void UnsubscribeAll();
    void ListenToBalance();
    void StopListeningToBalance();
    void SetTexts(float real, float fake, float stars);
    void PlayCoinSound();
    void RefreshLevelPanel();
    Engine::Routine ResetPulseLater(Engine::Ref<CoinsPanelItem> panel);

    DataManager* _dataManager = nullptr;
    float _lastReal = 0;
    float _lastFake = 0;
    float _lastStars = 0;
    PlayerBalance _lastBalance;
    bool _canUpdateBalance = true;
    int _numOfCoinsToSpawn = 0;
    float _remainingCoins = 0;
    float _currentCoinsAmount = 0;
    Engine::Ref<CoinsPanelItem> _currentCoinsPanel;
    std::function<void()> _onCompleteCallback;
    bool _firstLog = false;
    bool _initialized = false;
    bool m_listeningToBalance = false;
    bool m_subscribed = false;
    Engine::Ref<Engine::Canvas> m_onTop;
    Engine::Ref<Engine::GraphicRaycaster> m_onTopRaycaster;
};

}  // namespace VEDErire
