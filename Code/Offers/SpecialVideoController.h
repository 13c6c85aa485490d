#pragma once

#include <optional>
#include <string>

#include "Code/Analytics/RewardData.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Server/ServerMiscCallsJson.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class Chrono;
class Timer;
class SpecialVideoButton;
class SpecialVideoMatch;

// Runs the wait before the premium video offers, asks the server whether to make them (with the
// revenue report of the most valuable loaded advert) and shows the bonus button and the match
// panel it answers for. On the persistent layout above the pages; the bottom bar starts the
// first wait of each lobby scene.
class ScpecialVideoController : public Engine::Behaviour {
public:
    static constexpr const char* SHOW_HOT_MATCHES_PANEL = "showHotMatchesPanel";
    static constexpr const char* SHOW_PREMIUM_AD_MATCH_PANEL = "showPremiumAdMatchPanel";
    static constexpr const char* PLACEMENT = "premium_rewarded_ad_popup";
    // Seconds waited after an offer has closed.
    static constexpr float CLOSED_WAIT = 20;
    // The shortest wait before checking again after nothing could be offered.
    static constexpr float MIN_WAIT_AGAIN = 1;

    // (Re)starts the wait; its end runs CheckShow.
    void InitTimer(float seconds);
    void SetButton(int frequency) { InitTimer(static_cast<float>(frequency)); }
    // The wait of a new lobby scene.
    void StartAfterGame();
    void CheckShow();
    bool CheckProperViews() const;
    void ShowAnswer(const ServerMiscCallsJson::PremiumVideoRewardAnswer& answer);
    float DefaultWaitingFreq() const;
    float DisplayTime() const;

    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Timer> _timer;
    Engine::Ref<SpecialVideoButton> _specialVideoButton;
    Engine::Ref<SpecialVideoMatch> _specialVideoMatch;
    VideoAdInfo videoInfoData;
};

// The floating button that pays a bonus amount for a watched video.
class SpecialVideoButton : public Engine::Behaviour {
public:
    static constexpr float OFF_SCREEN_X = 1200;
    static constexpr float Y_WITH_MATCH_PANEL = 1550;
    static constexpr float Y_WITH_HOT_MATCHES = 1250;
    static constexpr float Y_ALONE = 600;

    void Start() override;
    void OnDestroy() override;
    void ShowButtonWithAd(const AmountType& reward, ScpecialVideoController* controller);
    void ShowButton();
    void CloseButton();
    void ShowVideo();
    void CheckAdVideoResult();
    void ResponseClaimReward(bool success, const std::optional<AmountType>& amount);
    void OnBalanceUpdatedAnimation();
    void MovePanel();
    void ShowHotMatchesPanel(bool showing);
    void ShowPremiumAdMatchPanel(bool showing);

    bool Showing() const { return _showButton; }

    Engine::Ref<Engine::Button> _watchVideoButton;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _descriptionSpecialText;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Color _normalSprite{0.95f, 0.75f, 0.15f, 1};
    Engine::Color _specialSprite{0.85f, 0.35f, 0.85f, 1};
    Engine::Ref<Chrono> _chrono;
    VideoAdInfo videoInfoData;

private:
    bool _showButton = false;
    Engine::Vector3 _initialPosition;
    bool _isHotMatchesPanelShowing = false;
    bool _isPremiumAdMatchPanelShowing = false;
    Engine::Ref<ScpecialVideoController> _controller;
    bool justOnceClose = false;
    bool m_listening = false;
    bool m_waitingForBalance = false;
};

// The panel that offers a match with a free or reduced entry for a watched video.
class SpecialVideoMatch : public Engine::Behaviour {
public:
    static constexpr float OFF_SCREEN_Y = -1200;

    void Start() override;
    void OnDestroy() override;
    void ShowButtonWithAd(const ServerMiscCallsJson::PremiumVideoMatchAnswer& match,
                          ScpecialVideoController* controller);
    void ShowPanel();
    void CloseButton();
    void HidePanel(bool shown);
    void ShowVideo();
    void CheckAdVideoResult();
    void ResponseClaimReward(bool success, const std::optional<AmountType>& amount);
    void ResponseClaimRewardMatch(bool success, const std::string& matchId);
    void Localize();

    bool Showing() const { return _showPanel; }
    const std::string& MatchIdToPlay() const { return _matchIdToPlay; }

    Engine::Ref<Engine::GameObject> _watchVideoPanel;
    Engine::Ref<Engine::Button> _watchVideoButton;
    Engine::Ref<Engine::Text> _prizeTitleText;
    Engine::Ref<Engine::Text> _prizeAmountext;
    Engine::Ref<Engine::Text> _numberPlayersText;
    Engine::Ref<Engine::Text> _oldEntryTitleText;
    Engine::Ref<Engine::Text> _oldEntryAmountext;
    Engine::Ref<Engine::Text> _entryTitleText;
    Engine::Ref<Engine::Text> _entryAmountext;
    Engine::Ref<Engine::Text> _entryTitleTextOnlyGG;
    Engine::Ref<Engine::Text> _entryAmountextOnlyGG;
    Engine::Ref<Engine::Text> _watchVideoText;
    Engine::Ref<Engine::Text> _freeEntryVideoText;
    Engine::Ref<Engine::Image> _crossImage;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Chrono> _chrono;
    VideoAdInfo videoInfoData;
    bool isPanelShowing = false;

private:
    std::string _matchIdToPlay;
    bool _showPanel = false;
    Engine::Vector3 _initialPosition;
    Engine::Ref<ScpecialVideoController> _controller;
    bool justOnceClose = false;
    bool m_listening = false;
};

}  // namespace VEDErire
