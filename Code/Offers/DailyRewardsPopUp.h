#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/RewardRecords.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class DailyRewardNewAnimations;
class DailyRewardNormalAnim;
class DailyRewardSpecialAnim;
class DailyRewardsPopUp;
class ImageLoader;

// One day of the daily reward: its look (unlocked today, locked, collected), its prize picture
// and text, and its button that claims today's award.
class DailyRewardPopUpItem : public Engine::Behaviour {
public:
    enum class Look { Unlocked, Locked, Collected };
    // One look's group of the item, with its own prize picture, prize text and day label.
    struct LookGroup {
        Engine::Ref<Engine::GameObject> group;
        Engine::Ref<Engine::Image> prizeImage;
        Engine::Ref<Engine::Text> prizeText;
        Engine::Ref<Engine::Text> dayLabel;
    };

    static constexpr const char* DAY_KEY = "#POP_PERSONAL_INFO_BIRTHDAY_INPUT_PLACEHOLDER";
    static constexpr int SPECIAL_DAY = 1;
    static constexpr int NO_EFFECT_DAY = 6;

    ~DailyRewardPopUpItem() override;

    void SetDailyReward(const Awards& award, bool interactable, std::function<void(const Awards&)> callback,
                        int day, std::function<void(bool)> callbackWhenSet);
    void ItemAnimationIn();
    void ItemAnimationOut();
    void GetReward();
    void DisableLock();
    void GetRewardAnimation();
    void OnDisable() override;

    // The three-colour bundle text of day 1: practice money, stars and money in the item's colours.
    std::string BundleText(const List& list) const;

    Engine::Image* PrizeImageUnlocked() const { return _unlocked.prizeImage.Get(); }
    Engine::Text* PrizeTextUnlocked() const { return _unlocked.prizeText.Get(); }
    const std::string& GetAwardType() const { return _id.type; }
    Look CurrentLook() const { return m_look; }
    bool Interactable() const { return _interactable; }
    int Day() const { return _day; }

    LookGroup _unlocked;
    LookGroup _locked;
    LookGroup _collected;
    Engine::Ref<Engine::GameObject> _backEffect;
    Engine::Ref<Engine::Animator> _lock;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Color _ggColor = {0.3f, 0.6f, 1, 1};
    Engine::Color _starsColor = {1, 0.4f, 0.8f, 1};
    Engine::Color _moneyColor = {0.3f, 0.9f, 0.4f, 1};
    Engine::Ref<DailyRewardNormalAnim> _normalAnim;
    Engine::Ref<DailyRewardSpecialAnim> _specialAnim;

private:
    void ShowLook(Look look);
    void Trigger(Engine::Animator* animator, const char* trigger);

    Awards _id;
    std::function<void(const Awards&)> _callbackPopUp;
    std::function<void(bool)> _callbackWhenSet;
    int _day = 1;
    bool _interactable = false;
    Look m_look = Look::Locked;
    std::unique_ptr<ImageLoader> _imageLoader;
};

// "Daily Reward": the seven days of the daily reward with today's ready to claim. A plain reward
// plays its effect, reloads the balance and closes; a deposit offer turns the popup into an offer
// panel that leads to the wallet; closing before claiming refuses today's reward.
class DailyRewardsPopUp : public PopUp {
public:
    static constexpr int DAYS = 7;
    static constexpr const char* ANALYTICS_EVENT = "DailyReward";
    static constexpr const char* TITLE = "#DAILY_REWARD_TITLE";

    void Init() override;
    void Populate(const std::vector<std::any>&) override {}
    void Localize() override {}
    void ClearListeners() override {}
    void GoBack() override;
    // A forced close is a close too: the next opening sets the days up again.
    void OnDisable() override;

    // Today's index as decimal text. Ignored while the days are shown.
    void SetRewards(const std::vector<Awards>& awards, const std::string& selected);
    void ShowAnimation(const Awards& award);
    void QuitLoading(bool loaded);
    void NewAnimation(const std::string& reward, const Engine::Sprite* sprite, const std::string& type);
    void ActiveFade();
    void ClosePopup();
    void ClaimDailyReward() { ClosePopup(); }
    void GoToDeposits();
    void GoToWallet();
    void OpenFullVersion();
    void RefuseReward();
    void GoBackCallBack(bool) {}
    void PopUpCancel();
    void OpenWithdrawView();

    bool IsVisible() const { return m_isVisible; }
    const WalletData::Payments& Payment() const { return _payment; }
    bool WaitingForAnimation() const { return _waitAnimation; }
    int ActiveDayForCloseButton() const { return _activeDayForCloseButton; }

    std::vector<Engine::Ref<DailyRewardPopUpItem>> rewardItems;
    Engine::Ref<Engine::Image> _titleImage;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::GameObject> _fullPanel;
    Engine::Ref<DailyRewardNewAnimations> m_gradientPanel;
    Engine::Ref<Engine::GameObject> m_panelDeposit;
    Engine::Ref<Engine::Text> m_titleDepositDeposit;
    Engine::Ref<Engine::Text> m_titleDepositQuantity;
    Engine::Ref<Engine::Text> m_titleDepositAnd;
    Engine::Ref<Engine::Text> m_titleDepositWin;
    Engine::Ref<Engine::Text> m_giftTickets;
    Engine::Ref<Engine::Text> m_giftBonushCash;
    Engine::Ref<Engine::Text> m_giftGG;
    Engine::Ref<Engine::Button> m_depositButton;
    Engine::Ref<Engine::Text> m_depositButtonText;

    // A labelled placeholder popup with seven day items, the gradient panel and the deposit panel.
    static Engine::Template MakeTemplate();

private:
    Engine::Routine Opening(std::vector<Awards> awards);
    Engine::Routine BecomeVisible();
    Engine::Routine FadeAlpha(float from, float to);
    Engine::Routine Closing();
    void ClaimCallback(const std::optional<ResponseClaimData>& reply);
    void OpenPanelDeposit(const std::optional<ResponseClaimData>& reply);
    void FailedClaim();
    void LeaveWithError();
    void SetAlpha(float alpha);
    void HideLoading();
    std::string Localized(const std::string& key, bool upper) const;

    bool m_isVisible = false;
    bool _waitAnimation = false;
    std::string _selected;
    Awards _currentAward;
    WalletData::Payments _payment;
    int _activeDayForCloseButton = 0;
    bool _isNoPaymentsVersion = false;
    Engine::Tween _scaleAnimation;
    int days = 0;
    bool m_loading = false;
    int m_opening = 0;
};

}  // namespace VEDErire
