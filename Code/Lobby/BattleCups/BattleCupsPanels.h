#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class BaseAnimation;
class BattleCupsScrollItem;
class LocalizationManager;
class PaginatorController;
class SequentialAnimation;
class ShowPopUpAnimation;

namespace BattleCupsTexts {

using TimeSpan = Chrono::TimeSpan;

// The server's milliseconds as a span: now plus the milliseconds, minus now.
TimeSpan Span(double milliseconds);
// The panels' countdown: compact, with days once a whole day is left.
void CountDown(Chrono* chrono, TimeSpan left);
// The title with the sand clock: "#TIME_LEFT" or "#TIME_ENDED" (sprite "sandClockWhite" or
// "sandClock").
std::string SandClockTitle(const std::string& sprite, const std::string& text);
std::string Localized(LocalizationManager* localization, const std::string& key);
// A prize: the currency's icon and the amount, abbreviated, without decimals.
void WritePrize(Engine::Text* label, const AmountType& prize);

}  // namespace BattleCupsTexts

// The start panel: the cups just won ("won"), or the countdown to the next cup with the rules in
// short ("inactive").
class BattleCupsStart : public Engine::Behaviour {
public:
    // The won state.
    Engine::Ref<SequentialAnimation> _sequentialActiveAnimation;
    Engine::Ref<Engine::GameObject> _activeGroup;
    Engine::Ref<Engine::Text> _congratsText;
    Engine::Ref<Engine::Text> _youWonText;
    Engine::Ref<Engine::Text> _cupsValueText;
    // The inactive state.
    Engine::Ref<SequentialAnimation> _sequentialInactiveAnimation;
    Engine::Ref<Engine::GameObject> _inactiveGroup;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _startTitleText;
    Engine::Ref<Engine::Text> _everyText;
    Engine::Ref<Engine::Text> _wonText;
    Engine::Ref<Engine::Text> _winDescriptionText;
    Engine::Ref<Engine::Text> _startsInTitleText;
    Engine::Ref<Chrono> _startsInChrono;
    // Both states.
    Engine::Ref<Engine::Text> _headingText;  // the layout's heading over the panel
    Engine::Ref<Engine::GameObject> _commonGroup;
    Engine::Ref<Engine::GameObject> _shineBackground;
    Engine::Ref<BaseAnimation> _shineFadeAnimation;
    Engine::Ref<Engine::Button> _letsGoButton;
    Engine::Ref<BaseAnimation> _letsGoScaleAnimation;
    Engine::Ref<Engine::Text> _letsGoTitleText;
    Engine::Ref<ShowPopUpAnimation> _showPopUpAnimation;

    void SetActiveData(int32_t cupsValue, bool showRankingAfter);
    void Initialize(LocalizationManager* localization, std::function<void()> onCloseClicked);
    void HideAnimationItems();
    void SetIsBattleCupActive(bool isActive);
    void OnCompleteShowAnimation();
    void OnCompleteSequentialAnimation();
    // Only the countdown: the prizes are not shown.
    void SetInactiveData(Chrono::TimeSpan startsIn, const std::vector<AmountType>& prizes = {});
    void CloseClicked();

    bool IsBattleCupsActive() const { return _isActive; }
    bool ShowRankingAfter() const { return _showRankingAfter; }

private:
    // The items a sequence reveals; without one they are shown at once.
    std::vector<Engine::GameObject*> RevealedBy(bool active) const;

    std::function<void()> _onCloseClicked;
    bool _isActive = false;
    bool _showRankingAfter = false;
};

// The ranking panel: prize pool, time left or "ended", the player's own row and the list of all
// players.
class BattleCupsRanking : public Engine::Behaviour {
public:
    using BattleCupsData = ServerMiscCalls::BattleCupsData;
    using TimeSpan = Chrono::TimeSpan;

    // The lower edge of the panel: a finished cup has room for its continue button.
    static constexpr float ENDED_BOTTOM = -2900;
    static constexpr float RUNNING_BOTTOM = -2700;

    Engine::Ref<Engine::Image> _logo;
    Engine::Ref<PaginatorController> _paginationController;
    Engine::Ref<Engine::Text> _prizePoolTitleText;
    Engine::Ref<Engine::Text> _prizePoolText;
    Engine::Ref<Engine::Text> _timeLeftTitleText;
    Engine::Ref<Engine::Text> _cupsTitleText;
    Engine::Ref<Engine::Text> _bonusCashText;
    Engine::Ref<BattleCupsScrollItem> _currentPlayerItem;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Text> _continueButtonTitle;
    Engine::Ref<Chrono> _timeLeftChrono;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<SequentialAnimation> _sequentialAnimation;
    Engine::Ref<ShowPopUpAnimation> _showPopUpAnimation;
    // The list's object: hidden until it is filled.
    Engine::Ref<Engine::GameObject> _list;

    void Initialize(const BattleCupsData& data, LocalizationManager* localization, TimeSpan timeLeft,
                    std::function<void()> onClickInfo, std::function<void()> onClosePopup);
    void OnCompleteShowAnimation();
    void OnCompleteSequentialAnimation();
    void CheckBattleFinished(bool finished);
    void EndChrono() { CheckBattleFinished(true); }
    void InitScroll();
    void SetShowSequenceAnimation(bool show);
    void ClickInfo();
    void ClosePopup();
    void HideAnimatedItems();

    TimeSpan TimeLeft() const { return _timeLeft; }
    int32_t CurrentRank() const { return _currentRank; }
    bool ShowSequenceAnimation() const { return _showSequenceAnimation; }
    const BattleCupsData& Data() const { return _battleCupsData; }

private:
    std::function<void()> _onClosePopup;
    std::function<void()> _onClickInfo;
    BattleCupsData _battleCupsData;
    LocalizationManager* _localization = nullptr;
    TimeSpan _timeLeft{0};
    int32_t _currentRank = 0;
    bool _showSequenceAnimation = true;
};

// The info panel: how battle cups work, with the time left.
class BattleCupsInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _infoTitleText;
    Engine::Ref<Engine::Text> _winDollarText;
    Engine::Ref<Engine::Text> _collectCupText;
    Engine::Ref<Engine::Text> _rankUpText;
    Engine::Ref<Engine::Text> _collectDescriptionText;
    Engine::Ref<Engine::Text> _timeLeftTitleText;
    Engine::Ref<Chrono> _timeLeftChrono;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _letsGoButton;
    Engine::Ref<Engine::Text> _letsGoText;

    void Initialize(LocalizationManager* localization, Chrono::TimeSpan timeLeft,
                    std::function<void()> onClose);
    void Close();

private:
    std::function<void()> _onClose;
};

}  // namespace VEDErire
