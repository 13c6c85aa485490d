#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/RewardRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

class ImageLoader;
class RouletteGame;
class RouletteReward;

// The e-mail form an unregistered winner of a prize in kind leaves the address in.
class RouletteForm : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Show() { gameObject()->SetActive(true); }
    void SetSubmitAction(std::function<void(const std::string&)> action) {
        _submitAction = std::move(action);
    }
    void SetCloseAction(std::function<void()> action) { _closeAction = std::move(action); }
    // Enables submit only for a bare address, not ending in a full stop, once the prize's id is known.
    void CheckMail(const std::string& text);
    void SetPrizeKnown(bool known);
    // True when the text may be sent: a bare mail address without a final full stop.
    static bool IsSendableMail(const std::string& text);

    Engine::Ref<Engine::InputField> _mail;
    Engine::Ref<Engine::Button> _submit;
    Engine::Ref<Engine::Button> _close;

private:
    void Submit();
    void CloseForm();

    std::function<void(const std::string&)> _submitAction;
    std::function<void()> _closeAction;
    bool m_prizeKnown = false;
};

// "Roulette": the loyalty roulette. The server has chosen the slot; the player spins, sees the
// prize and claims it. An unregistered winner of a prize in kind leaves an e-mail address instead.
class Roulette : public PopUp {
public:
    static constexpr const char* ROLL_AND_WIN = "#ROLL_AND_WIN";
    static constexpr const char* CLAIMED_ROULETTE = "claimedRoulette";
    static constexpr const char* VIDEO_PLACEMENT = "roulette";

    ~Roulette() override;

    void Init() override;
    void Localize() override;
    void ClearListeners() override {}
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    // A forced close is a close too: the loading indicator is released and answers are dropped.
    void OnDisable() override;

    void InitializeRoulette(const LoyaltyData& data);
    bool IsVisible() const { return m_isVisible; }

    void RouletteSpinStopped();
    void ResponseClaimReward(const std::optional<ResponseClaimData>& reply);
    void OnFinishedRoulette();
    void ClickClaimButton();
    // Without another claimable spin: the alert with the time to the next one.
    static void LoadedDataRoulette(bool isAbleToClaim, int32_t minutes);
    void SendMail(const std::string& mail);
    void ClickWatchVideo();
    void CloseRoulette();

    bool IsDefaultReward() const { return _isDefaultReward; }
    bool IsRegisteredUser() const { return _isRegisteredUser; }
    const std::string& PlayerSpecieId() const { return _playerSpecieId; }
    RouletteReward* CurrentReward() const { return _currentReward.Get(); }
    bool Ready() const { return m_ready; }

    Engine::Ref<RouletteGame> _game;
    Engine::Ref<Engine::CanvasGroup> _rouletteCanvasGroup;
    Engine::Ref<RouletteReward> _rewardQuantity;
    Engine::Ref<RouletteReward> _reward;
    Engine::Ref<RouletteForm> _form;
    std::vector<Engine::Ref<Engine::Text>> localizedClaimButtons;
    Engine::Ref<Engine::Text> localizedFormTextHeader;
    Engine::Ref<Engine::Text> localizedFormTextUp;
    Engine::Ref<Engine::Text> localizedFormTextDown;
    Engine::Ref<Engine::Text> localizedFormButton;
    Engine::Sprite _defaultRewardImage;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Button> _watchVideoButton;
    std::map<int, Engine::Sprite> spriteAwards;

    // A labelled placeholder roulette: the wheel, the two prize panels, the form and the video button.
    static Engine::Template MakeTemplate();

private:
    Engine::Routine LoadImages();
    void ImageSettled(int index, const Engine::Sprite& sprite);
    void BecomeReady();
    // The advert facade's answer to the watch-video button.
    void VideoFinished();
    void StopListeningToVideo();
    std::string Localized(const std::string& key) const;
    Engine::CanvasGroup* Group() const;

    Engine::Sprite _imageRewardToShow;
    Engine::Ref<RouletteReward> _currentReward;
    bool _isDefaultReward = false;
    bool _isRegisteredUser = false;
    int _selectedReward = 0;
    std::string _playerSpecieId;
    int _numberLoadedImages = 0;
    int _numberImagesToLoad = 0;
    LoyaltyData _rewardsData;
    bool m_isVisible = false;
    bool m_videoListening = false;
    bool m_ready = false;
    bool m_loading = false;
    // One loader per slot (a loader runs one download at a time), and one for the gift image.
    std::vector<std::unique_ptr<ImageLoader>> m_loaders;
    std::unique_ptr<ImageLoader> m_giftLoader;
    // Each opening gets its own number: answers for an earlier opening are dropped.
    int m_opening = 0;
    // The won currency's balance when the wheel stopped, before the claim was sent.
    std::optional<float> m_balanceBeforeClaim;
};

}  // namespace VEDErire
