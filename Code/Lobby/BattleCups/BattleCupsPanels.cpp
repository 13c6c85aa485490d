/*
 * Drives the three panels of the battle-cups popup: start, ranking and info. Each Initialize
 * stores the callbacks, writes the localized texts and binds the buttons. The start and ranking
 * panels also hide their items there; when the show animation ends they play a sequence that
 * reveals them, and the end of the sequence brings the final state. References to the scene may be
 * empty, and the small helpers skip those, so a panel works without some of its pieces. Closing
 * and opening the info are left to the callbacks of the owner.
 */
#include "Code/Lobby/BattleCups/BattleCupsPanels.h"

#include <any>
#include <utility>

#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsScrollItem.h"
#include "Code/UI/Animations/BaseAnimation.h"
#include "Code/UI/Animations/SequentialAnimation.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// ---------------------------------------------------------------- shared texts

namespace BattleCupsTexts {

// The conversion from milliseconds to ticks is left to DateTime: 1500 gives the ticks of one and a
// half seconds. The clock is read once, so that both ends of the difference share the same
// instant.
TimeSpan Span(double milliseconds) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    return TimeSpan(now.AddMilliseconds(milliseconds).ticks - now.ticks);
}

void CountDown(Chrono* chrono, TimeSpan left) {
    if (!chrono) return;
    // Exactly 24 hours already shows days; one tick less does not. The choice is made when the
    // countdown starts.
    const bool showDays = left.count() >= Engine::DateTime::TICKS_PER_DAY;
    chrono->SetCountDownByTimeSpan(left, showDays, false, true, false);
}

std::string SandClockTitle(const std::string& sprite, const std::string& text) {
    return "<size=75><sprite name=\"" + sprite + "\"></size>  <font-weight=\"900\">" + text +
           "</font-weight>";
}

std::string Localized(LocalizationManager* localization, const std::string& key) {
    // Without a localization manager the labels become empty, and the panel still opens.
    return localization ? localization->GetLocalizedText(key, false) : std::string();
}

void WritePrize(Engine::Text* label, const AmountType& prize) {
    if (!label) return;
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    // The styles are reached through the app and its UI manager, and either may be absent.
    if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr) {
        styles->FormatAndStylingTextPlay(label, prize.amount, prize.currencyId, false, true, true, false);
        return;
    }
    // Without the lobby's styles the amount still reads, with its currency code.
    label->SetText(Converters::ConvertToKMB(prize.amount, false) + " " + prize.currencyId);
}

}  // namespace BattleCupsTexts

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool show) {
    if (Engine::GameObject* object = go.Get()) object->SetActive(show);
}

template <class C>
void Show(const Engine::Ref<C>& component, bool show) {
    if (C* c = component.Get()) c->gameObject()->SetActive(show);
}

template <class C>
void ShowParent(const Engine::Ref<C>& component, bool show) {
    C* c = component.Get();
    if (!c) return;
    // Switching the parent takes everything beside the label along with it. A component at the
    // root has no parent and is switched itself.
    Engine::Transform* parent = c->transform()->parent();
    (parent ? parent->gameObject() : c->gameObject())->SetActive(show);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Binds a button to one action, dropping earlier listeners.
template <class C>
void Bind(const Engine::Ref<Engine::Button>& button, C* target, void (C::*method)()) {
    Engine::Button* b = button.Get();
    if (!b) return;
    // Thanks to the clearing, Initialize can run again on the same panel without a click acting
    // twice.
    b->onClick.Clear();
    b->onClick.Add(target, method);
}

// Plays the sequence; without one its items are revealed at once and the end follows.
void RunSequence(SequentialAnimation* sequence, const std::vector<Engine::GameObject*>& reveal,
                 const std::function<void()>& done) {
    if (sequence) {
        // The end callback is set before the start, so even a sequence that finishes at once
        // reports its end. Callers have to list in reveal what the sequence would show, because
        // without a sequence nothing else turns those items on.
        sequence->SetOnCompleteAllAnimations(done);
        sequence->ExecuteAnimations(true);
        return;
    }
    for (Engine::GameObject* go : reveal)
        if (go) go->SetActive(true);
    if (done) done();
}

void Play(const Engine::Ref<BaseAnimation>& animation, Engine::GameObject* target) {
    // The target is switched on first, so the animation plays on a visible object; without an
    // animation the target still appears.
    if (target) target->SetActive(true);
    if (BaseAnimation* a = animation.Get()) a->ExecuteAnimation(true);
}

template <class C>
Engine::GameObject* ObjectOf(const Engine::Ref<C>& component) {
    C* c = component.Get();
    return c ? c->gameObject() : nullptr;
}

template <class C>
Engine::GameObject* ParentOf(const Engine::Ref<C>& component) {
    // Picks the same object as ShowParent does, so that what was hidden through the parent is also
    // revealed through it.
    C* c = component.Get();
    if (!c) return nullptr;
    Engine::Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject() : c->gameObject();
}

}  // namespace

// ---------------------------------------------------------------- start panel

void BattleCupsStart::SetActiveData(int32_t cupsValue, bool showRankingAfter) {
    // The flag is only stored here; no method of this panel acts on it in this code.
    _showRankingAfter = showRankingAfter;
    Write(_cupsValueText, std::to_string(cupsValue));
}

void BattleCupsStart::Initialize(LocalizationManager* localization, std::function<void()> onCloseClicked) {
    using BattleCupsTexts::Localized;
    _onCloseClicked = std::move(onCloseClicked);
    // The callbacks may fire when the panel is already gone. They hold a Ref and ask it at the
    // time of the call, where a captured this could dangle.
    Engine::Ref<BattleCupsStart> self = this;
    const auto whenSequenceEnds = [self] {
        if (BattleCupsStart* start = self.Get()) start->OnCompleteSequentialAnimation();
    };
    if (SequentialAnimation* s = _sequentialActiveAnimation.Get())
        s->SetOnCompleteAllAnimations(whenSequenceEnds);
    if (SequentialAnimation* s = _sequentialInactiveAnimation.Get())
        s->SetOnCompleteAllAnimations(whenSequenceEnds);
    if (ShowPopUpAnimation* show = _showPopUpAnimation.Get())
        show->SetOnCompleteStartAnimation([self] {
            if (BattleCupsStart* start = self.Get()) start->OnCompleteShowAnimation();
        });
    Write(_headingText, Localized(localization, "#BATTLE_CUPS_TITLE"));
    Write(_congratsText, Localized(localization, "#CONGRATS"));
    Write(_youWonText, Localized(localization, "#YOU_WON"));
    Write(_startTitleText, Localized(localization, "#START_WINNING"));
    Write(_everyText, Localized(localization, "#EVERY"));
    Write(_wonText, Localized(localization, "#WON") + "  =");
    Write(_winDescriptionText, Localized(localization, "#WIN_YOUR_FIRST"));
    Write(_startsInTitleText,
          BattleCupsTexts::SandClockTitle("sandClockWhite", Localized(localization, "#TIME_LEFT")));
    Write(_letsGoTitleText, Localized(localization, "#CONFIRM_BUTTON_LEAGUE_INFO_POPUP"));
    // Both buttons do the same: they call the owner's close callback.
    Bind(_closeButton, this, &BattleCupsStart::CloseClicked);
    Bind(_letsGoButton, this, &BattleCupsStart::CloseClicked);
    // Hiding comes last in the setup, and the items stay off until the show animation has ended.
    HideAnimationItems();
}

void BattleCupsStart::CloseClicked() {
    if (_onCloseClicked) _onCloseClicked();
}

// Three labels are hidden through their parents, so RevealedBy has to name the parents of the same
// three. An item added here needs a place there too, or it stays hidden when there is no sequence.
void BattleCupsStart::HideAnimationItems() {
    Show(_shineBackground, false);
    Show(_commonGroup, false);
    Show(_congratsText, false);
    Show(_youWonText, false);
    ShowParent(_cupsValueText, false);
    Show(_startTitleText, false);
    ShowParent(_everyText, false);
    Show(_winDescriptionText, false);
    ShowParent(_startsInTitleText, false);
    Show(_closeButton, false);
}

// The entries may be null when a reference is empty; RunSequence skips them. The close button is
// listed for the inactive state only, and the shine is in neither list because
// OnCompleteSequentialAnimation switches it on.
std::vector<Engine::GameObject*> BattleCupsStart::RevealedBy(bool active) const {
    if (active)
        return {_commonGroup.Get(), ObjectOf(_congratsText), ObjectOf(_youWonText), ParentOf(_cupsValueText)};
    return {_commonGroup.Get(),           ObjectOf(_startTitleText),
            ParentOf(_everyText),         ObjectOf(_winDescriptionText),
            ParentOf(_startsInTitleText), ObjectOf(_closeButton)};
}

void BattleCupsStart::SetIsBattleCupActive(bool isActive) {
    _isActive = isActive;
    // The two groups are set together, so one is on exactly when the other is off.
    Show(_inactiveGroup, !isActive);
    Show(_activeGroup, isActive);
}

void BattleCupsStart::OnCompleteShowAnimation() {
    // The stored flag picks the groups, the sequence and the reveal list alike, so it has to be
    // set before the show animation ends.
    SetIsBattleCupActive(_isActive);
    Engine::Ref<BattleCupsStart> self = this;
    RunSequence(_isActive ? _sequentialActiveAnimation.Get() : _sequentialInactiveAnimation.Get(),
                RevealedBy(_isActive), [self] {
                    if (BattleCupsStart* start = self.Get()) start->OnCompleteSequentialAnimation();
                });
}

void BattleCupsStart::OnCompleteSequentialAnimation() {
    // Both sequences end here, and so does the path without one. The shine and the main button
    // therefore come after all the other items.
    Play(_shineFadeAnimation, _shineBackground.Get());
    Play(_letsGoScaleAnimation, ObjectOf(_letsGoButton));
}

void BattleCupsStart::SetInactiveData(Chrono::TimeSpan startsIn, const std::vector<AmountType>&) {
    BattleCupsTexts::CountDown(_startsInChrono.Get(), startsIn);
}

// ---------------------------------------------------------------- ranking panel

void BattleCupsRanking::Initialize(const BattleCupsData& data, LocalizationManager* localization,
                                   TimeSpan timeLeft, std::function<void()> onClickInfo,
                                   std::function<void()> onClosePopup) {
    using BattleCupsTexts::Localized;
    _onClickInfo = std::move(onClickInfo);
    _onClosePopup = std::move(onClosePopup);
    _timeLeft = timeLeft;
    // The data is copied because the end of the sequence and InitScroll read it long after this
    // call. The localization manager is kept as a plain pointer and must outlive the panel's use
    // of it.
    _battleCupsData = data;
    _localization = localization;
    // Each Initialize arms the sequence again, so a call of SetShowSequenceAnimation(false) has an
    // effect only when it comes afterwards.
    _showSequenceAnimation = true;
    _currentRank = data.currentPlayer.rank;

    Engine::Ref<BattleCupsRanking> self = this;
    if (SequentialAnimation* s = _sequentialAnimation.Get())
        s->SetOnCompleteAllAnimations([self] {
            if (BattleCupsRanking* ranking = self.Get()) ranking->OnCompleteSequentialAnimation();
        });
    if (ShowPopUpAnimation* show = _showPopUpAnimation.Get())
        show->SetOnCompleteStartAnimation([self] {
            if (BattleCupsRanking* ranking = self.Get()) ranking->OnCompleteShowAnimation();
        });
    if (Chrono* chrono = _timeLeftChrono.Get()) {
        // The finish action is set before the countdown starts, so an early end is not missed. It
        // switches a panel that is already open to its ended look.
        chrono->SetActionAfterFinish([self] {
            if (BattleCupsRanking* ranking = self.Get()) ranking->CheckBattleFinished(true);
        });
        BattleCupsTexts::CountDown(chrono, timeLeft);
    }
    HideAnimatedItems();

    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        // Only the bottom edge depends on the time: a time left of 0 takes ENDED_BOTTOM, 1 takes
        // RUNNING_BOTTOM. The edge is chosen here once and stays when the countdown runs out
        // later. The horizontal offsets keep their values.
        rect->SetOffsetMin({rect->offsetMin().x, data.timeLeft <= 0 ? ENDED_BOTTOM : RUNNING_BOTTOM});
        rect->SetOffsetMax({rect->offsetMax().x, 0});
    }
    Bind(_closeButton, this, &BattleCupsRanking::ClosePopup);
    Bind(_continueButton, this, &BattleCupsRanking::ClosePopup);
    Bind(_infoButton, this, &BattleCupsRanking::ClickInfo);

    // The player's own row is filled now although it is still hidden, so it is complete when the
    // sequence reveals it.
    if (BattleCupsScrollItem* own = _currentPlayerItem.Get()) own->Populate(data.currentPlayer);
    BattleCupsTexts::WritePrize(_prizePoolText.Get(), data.prizePool);
    Write(_prizePoolTitleText, Localized(localization, "#PRIZE_POOL"));
    Write(_cupsTitleText, Localized(localization, "#COLLECT_CUPS"));
    Write(_continueButtonTitle, Localized(localization, "#CONTINUE"));
}

void BattleCupsRanking::HideAnimatedItems() {
    Show(_prizePoolTitleText, false);
    Show(_prizePoolText, false);
    Show(_timeLeftTitleText, false);
    Show(_timeLeftChrono, false);
    Show(_cupsTitleText, false);
    Show(_currentPlayerItem, false);
    Show(_continueButton, false);
    Show(_closeButton, false);
    Show(_infoButton, false);
    Show(_bonusCashText, false);
    // The list is not revealed with the other items; InitScroll switches it on.
    Show(_list, false);
}

void BattleCupsRanking::OnCompleteShowAnimation() {
    // With the sequence turned off nothing is revealed from here, and the time state is not
    // updated either.
    if (!_showSequenceAnimation) return;
    Engine::Ref<BattleCupsRanking> self = this;
    // The time title, the clock and the continue button are missing from the reveal list because
    // CheckBattleFinished decides which of them show.
    RunSequence(_sequentialAnimation.Get(),
                {ObjectOf(_prizePoolTitleText), ObjectOf(_prizePoolText), ObjectOf(_cupsTitleText),
                 ObjectOf(_currentPlayerItem), ObjectOf(_closeButton), ObjectOf(_infoButton),
                 ObjectOf(_bonusCashText)},
                [self] {
                    if (BattleCupsRanking* ranking = self.Get()) ranking->OnCompleteSequentialAnimation();
                });
}

void BattleCupsRanking::OnCompleteSequentialAnimation() {
    // Zero or less means the cup has ended, the same limit that Initialize uses for the bottom
    // edge.
    CheckBattleFinished(_battleCupsData.timeLeft <= 0);
}

// Called at the end of the sequence and by the clock when it runs out. The clock and the continue
// button exclude each other: a running cup shows the first, an ended one the second, and the title
// shows in both.
void BattleCupsRanking::CheckBattleFinished(bool finished) {
    Engine::Text* title = _timeLeftTitleText.Get();
    const std::string key = finished ? "#TIME_ENDED" : "#TIME_LEFT";
    if (title) {
        // The title stands in the middle when it is alone and to the right when the clock is shown
        // with it.
        title->SetAlignment(finished ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::MiddleRight);
        title->SetText(
            BattleCupsTexts::SandClockTitle("sandClock", BattleCupsTexts::Localized(_localization, key)));
    }
    if (finished) {
        Show(_timeLeftChrono, false);
        Show(_continueButton, true);
        Show(_timeLeftTitleText, true);
        return;
    }
    Show(_continueButton, false);
    Show(_timeLeftTitleText, true);
    Show(_timeLeftChrono, true);
    BattleCupsTexts::CountDown(_timeLeftChrono.Get(), _timeLeft);
}

void BattleCupsRanking::InitScroll() {
    Show(_list, true);
    PaginatorController* list = _paginationController.Get();
    if (!list) return;
    PaginatorController::Page rows;
    rows.reserve(_battleCupsData.players.size());
    for (const auto& player : _battleCupsData.players) rows.emplace_back(player);
    // The count is taken before the rows are moved: arguments are evaluated in no fixed order, so
    // a size() inside the call could read an emptied vector. Rows keep the order of the received
    // players, and no players give a count of 0.
    const int count = static_cast<int>(rows.size());
    list->InitializeIterator(std::move(rows), count, {}, true);
    // The scroll goes back to its start after the new rows are in, so a position from an earlier
    // filling does not remain.
    list->ResetScrollPosition();
}

void BattleCupsRanking::SetShowSequenceAnimation(bool show) {
    _showSequenceAnimation = show;
    // Turning the sequence off also hides the list until the next InitScroll; turning it on leaves
    // the list as it is.
    if (!show) Show(_list, false);
}

void BattleCupsRanking::ClickInfo() {
    // The callback is optional: without one the click does nothing.
    if (_onClickInfo) _onClickInfo();
}

void BattleCupsRanking::ClosePopup() {
    if (_onClosePopup) _onClosePopup();
}

// ---------------------------------------------------------------- info panel

void BattleCupsInfo::Initialize(LocalizationManager* localization, Chrono::TimeSpan timeLeft,
                                std::function<void()> onClose) {
    using BattleCupsTexts::Localized;
    // This panel has no show sequence: its texts and its countdown are ready as soon as the call
    // returns.
    _onClose = std::move(onClose);
    Write(_letsGoText, Localized(localization, "#CONFIRM_BUTTON_LEAGUE_INFO_POPUP"));
    Write(_infoTitleText, Localized(localization, "#HOW_IT_WORKS"));
    Write(_winDollarText, Localized(localization, "#WIN_DOLLAR"));
    Write(_collectCupText, Localized(localization, "#COLLECT_CUP"));
    Write(_rankUpText, Localized(localization, "#RANK_UP"));
    Write(_collectDescriptionText, Localized(localization, "#COLLECT_RANKS"));
    Write(_timeLeftTitleText,
          BattleCupsTexts::SandClockTitle("sandClock", Localized(localization, "#TIME_LEFT")));
    // The clock gets no finish action from this panel, so its end changes nothing else here.
    BattleCupsTexts::CountDown(_timeLeftChrono.Get(), timeLeft);
    Bind(_closeButton, this, &BattleCupsInfo::Close);
    Bind(_letsGoButton, this, &BattleCupsInfo::Close);
}

// Only the owner's callback is run; the panel does not hide itself.
void BattleCupsInfo::Close() {
    if (_onClose) _onClose();
}

}  // namespace VEDErire
