#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Code/Core/WalletRecords.h"
#include "Code/UI/Utilities/ImageLoader.h"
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

struct FullLocalizedError;

// The time-limited bonus offer (the wallet's first offer): deposit and bonus cash, the server's
// image and a countdown to the offer's end. Accepting it opens the wallet popup on that offer; the
// first time it is seen on the wallet page the server is told that the offer's period began.
class BonusOffersPanel : public LayoutWalletSection {
public:
    static constexpr int WALLET_PAGE = 3;

    Engine::Ref<Engine::Text> _endTimeText;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _quantityText;
    Engine::Ref<Engine::Text> _BonushCashText;
    Engine::Ref<Engine::Text> _depositText;
    Engine::Ref<Engine::Text> _quantityDepositText;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::GameObject> _blockedFilter;
    Engine::Ref<Engine::Image> _offerImage;
    Engine::Ref<Engine::GameObject> _offerAnimation;
    Engine::Ref<Engine::GameObject> _shineBonusAnimation;

    static Engine::Template PlaceholderTemplate();

    // Whole days are dropped below one day: "03 : 04 : 05" then, "01:03:04:05" with a day or more.
    static std::string RemainingText(int64_t secondsLeft);

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    void SetUp(const WalletData::Payments& specialPayment);
    void ClickOfferButton();
    void CheckBirthDate();
    void GoToOffer();
    void CheckBonusViewed(int index);
    void OnCheckBonusViewed(bool success, const std::optional<WalletData::Payments>& result);
    void OnCheckBonusViewedError(const FullLocalizedError& error);
    void StartTimer();
    void StopTimer();
    void LockOffer();
    void UnLockOffer();
    void Localize();
    void LoadOfferImageFromServer();
    void AddListeners();
    void ClearListeners();
    // Nothing is charged from this panel.
    void SendChargeIntent(const WalletData::Payments&) {}

    Engine::Button* GetButton() const { return _acceptButton.Get(); }
    Engine::Text* GetEndTimeText() const { return _endTimeText.Get(); }
    bool TimerRunning() const { return _currentTemporalRewardCorutine.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine Countdown(Engine::DateTime end);
    void OnGoLayout(int index) { CheckBonusViewed(index); }
    void StopRoutineOnly();

    Engine::RoutineHandle _currentTemporalRewardCorutine;
    std::optional<ImageLoader> _offerImgLoader;
    bool _forceExitTimer = false;
    bool _startRoutineOnEnabled = false;
};

}  // namespace VEDErire
