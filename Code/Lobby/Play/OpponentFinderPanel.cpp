/*
 * Runs a repeating cycle that offers the player up to two matches in a panel sliding up from the
 * bottom. A countdown leads to CheckShow, which asks the data manager for opponents when a main
 * page is open; the answer fills the offers and MovePanel slides the panel in, and Hiding slides
 * it out and arms the countdown again. The timer sits on the parent object, so it keeps running
 * while the panel is inactive. Callbacks hold an Engine::Ref to the panel and test it before use.
 * _isShowing tells the callbacks and Close whether the panel counts as up.
 */
#include "Code/Lobby/Play/OpponentFinderPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/OpponentMatchPanel.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Animations/SliderTimer.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// A countdown of no time would call back inside its own start, and a fractional one never ends:
// the panel waits at least a second, in whole seconds.
float WholeWait(float seconds) {
    // A wait of 0 becomes 1, 2.2 becomes 3 and 5 stays 5.
    return std::max(1.f, std::ceil(seconds));
}

// An amount as the analytics read it: the shortest text that reads back as the same number.
std::string AmountText(float amount) {
    char buffer[32];
    // std::to_chars writes no terminating null, so the string is built from the returned end
    // pointer. 2.5 gives "2.5" and 10 gives "10"; 32 characters are ample for the shortest form of
    // a float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

bool OnMainPage(const std::string& view) {
    static const char* const PAGES[] = {ViewTypes::LAYOUT_PLAY, ViewTypes::LAYOUT_GAMES,
                                        ViewTypes::LAYOUT_WALLET, ViewTypes::LAYOUT_OFFERS,
                                        ViewTypes::LAYOUT_LEAGUE};
    // The view is a std::string, so the comparison with each entry is by content, not by pointer.
    return std::any_of(std::begin(PAGES), std::end(PAGES), [&](const char* page) { return view == page; });
}

}  // namespace

// Runs the setup and ends by deactivating the panel, so MovePanel's activation is what later
// triggers OnEnable. The position set in the layout is taken as the shown one and has to be read
// before the panel is moved to its hidden place.
void OpponentFinderPanel::Awake() {
    _zuvManager = ZUVManager::Instance();
    if (!_timer) {
        // The countdown must outlive the panel's own deactivation: it goes beside the panel.
        if (Engine::Transform* parent = transform()->parent())
            _timer = parent->gameObject()->AddComponent<Timer>();
        else
            Log::Show("OpponentFinderPanel: no countdown and no parent to hold one; the panel cannot arm",
                      Log::LogType::ERROR);
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        _rectTransform = rect;
        _showPanelPosition = rect->anchoredPosition();
        // With the pivot at the centre and the anchors on the parent's bottom edge, minus half the
        // height puts the panel's top exactly on that edge: a height of 330 gives y = -165.
        _hidePanelPosition = {_showPanelPosition.x, -rect->rect().height / 2};
        rect->SetAnchoredPosition(_hidePanelPosition);
    }
    gameObject()->SetActive(false);
}

// The title is written on each activation, so a language changed while the panel was down is
// picked up the next time it appears.
void OpponentFinderPanel::OnEnable() {
    if (_lookingTitleText) {
        LocalizationManager* localization = _zuvManager ? _zuvManager->GetLocalizationManager() : nullptr;
        _lookingTitleText->SetText(
            localization ? localization->GetLocalizedText("#LOOKING_FOR_OPPONENTS", true) : std::string());
    }
    Listen(true);
}

void OpponentFinderPanel::OnDisable() {
    Listen(false);
}

// The slide is killed along with the click handler, as its setters and completion callback would
// otherwise be left pending after the panel has gone.
void OpponentFinderPanel::OnDestroy() {
    Listen(false);
    m_slide.Kill();
}

// m_listening makes repeated calls harmless: OnDisable followed by OnDestroy removes the handler
// once, and enabling twice does not make a click count double. Without a close button the flag is
// left unchanged.
void OpponentFinderPanel::Listen(bool on) {
    if (on == m_listening || !_closeButton) return;
    if (on)
        _closeButton->onClick.Add(this, &OpponentFinderPanel::CloseByButton);
    else
        _closeButton->onClick.Remove(this, &OpponentFinderPanel::CloseByButton);
    m_listening = on;
}

// ---------------------------------------------------------------- arming and asking

void OpponentFinderPanel::Show(float durationTimer) {
    // Nothing becomes visible here. The panel appears only after this wait, and then only if
    // CheckShow and the answer allow it.
    InitTimer(durationTimer);
}

// Arms the next CheckShow and replaces the countdown in progress, so the latest call decides the
// wait. It also resets the display-time slider, so a caller that wants the slider running has to
// start it afterwards, as OnOpponentsAnswered does through MovePanel.
void OpponentFinderPanel::InitTimer(float wait) {
    m_armedWait = WholeWait(wait);
    if (SliderTimer* slider = _sliderTimer.Get()) slider->Reset();
    Timer* timer = _timer.Get();
    if (!timer) return;
    timer->Reset();
    // The timer belongs to the parent object and may outlive the panel, so the callback goes
    // through a reference that can turn out empty.
    Engine::Ref<OpponentFinderPanel> self = this;
    timer->Execute(
        m_armedWait,
        [self] {
            if (OpponentFinderPanel* panel = self.Get()) panel->CheckShow();
        },
        {}, 1);
}

// Asked afresh on each use instead of being cached, so the callers test the result for null.
DataManager* OpponentFinderPanel::Data() const {
    ZUVManager* app = _zuvManager.Get();
    return app ? app->GetDataManager() : nullptr;
}

// Without a config this is 0, which InitTimer raises to one second: the panel then checks again
// every second until a config is there.
int OpponentFinderPanel::DefaultWaitingFreq() const {
    const ConfigAppData* config = Data() ? Data()->AppConfig() : nullptr;
    return config ? config->hotMatchesDisplayFrequency.defaultWaitingFreq : 0;
}

int OpponentFinderPanel::DisplayTime() const {
    const ConfigAppData* config = Data() ? Data()->AppConfig() : nullptr;
    return config ? config->hotMatchesDisplayFrequency.displayTime : 0;
}

bool OpponentFinderPanel::LiveHandlingOn() const {
    return Data() && Data()->GetPlayerData().isLiveHotMatchLogicActive;
}

// Reads the stored answer, so OnOpponentsAnswered has to replace both records before it asks this.
bool OpponentFinderPanel::IsAnyMatchLive() const {
    return (_firstOpponentData && _firstOpponentData->isLive) ||
           (_secondOpponentData && _secondOpponentData->isLive);
}

bool OpponentFinderPanel::IsGameSelected() const {
    return Data() && Data()->IsGameSelected();
}

// Decides whether this is a moment to ask for matches. On another page, without data or with a web
// view open, it just arms the default wait; otherwise the continuation of the cycle is left to
// OnOpponentsAnswered.
void OpponentFinderPanel::CheckShow() {
    UIManager* ui = _zuvManager ? _zuvManager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    const bool onPage = views && OnMainPage(views->CurrentType());
    if (!onPage || !Data() || Data()->IsWebViewOpen) {
        InitTimer(static_cast<float>(DefaultWaitingFreq()));
        return;
    }
    Engine::Ref<OpponentFinderPanel> self = this;
    Data()->GetFinderOpponents([self](const FindOpponentData* first, const FindOpponentData* second) {
        if (OpponentFinderPanel* panel = self.Get()) panel->OnOpponentsAnswered(first, second);
    });
}

void OpponentFinderPanel::OnOpponentsAnswered(const FindOpponentData* first, const FindOpponentData* second) {
    ++m_answers;
    // The records are copied because the play buttons and the analytics read them long after this
    // callback has returned. A null pointer clears the slot, so an offer from the previous answer
    // cannot be played.
    _firstOpponentData = first ? std::optional<FindOpponentData>(*first) : std::nullopt;
    _secondOpponentData = second ? std::optional<FindOpponentData>(*second) : std::nullopt;
    // No first match counts as no offer at all, even if a second one came. The wait is armed
    // before the panel goes down, which keeps the cycle alive in both cases.
    if (!_firstOpponentData) {
        InitTimer(static_cast<float>(DefaultWaitingFreq()));
        if (_isShowing) MovePanel(false);
        return;
    }
    // The second panel is switched to match each answer, since the previous one may have had a
    // different number of offers. It is activated before it is filled.
    if (_secondOpponentData) {
        if (OpponentMatchPanel* offer = _secondOpponentPanel.Get()) offer->gameObject()->SetActive(true);
        FillOffer(_firstOpponentPanel.Get(), *_firstOpponentData, true);
        FillOffer(_secondOpponentPanel.Get(), *_secondOpponentData, false);
    } else {
        FillOffer(_firstOpponentPanel.Get(), *_firstOpponentData, true);
        if (OpponentMatchPanel* offer = _secondOpponentPanel.Get()) offer->gameObject()->SetActive(false);
    }
    if (LiveHandlingOn()) {
        // A live match is asked for again after LIVE_REFRESH_SECONDS while the panel stays up.
        // This has to come before MovePanel(true) below: InitTimer resets the slider that
        // MovePanel starts.
        if (IsAnyMatchLive()) InitTimer(LIVE_REFRESH_SECONDS);
        if (SliderTimer* slider = _sliderTimer.Get()) slider->SetSliderVisible(!IsAnyMatchLive());
    }
    // A panel that is already up has had its contents refreshed above. Going on would put it back
    // at its hidden position and slide it in again.
    if (_isShowing) return;
    // Over the games grid of a multi-game build the panel cannot come up: it keeps cycling
    // rather than counting as up with nothing left to take it down.
    if (!gameObject()->activeSelf() && _zuvManager && _zuvManager->IsMultiGames() && !IsGameSelected()) {
        // With a live match and live handling on, the refresh countdown was armed above, and
        // arming again would replace it with the default wait.
        if (!(LiveHandlingOn() && IsAnyMatchLive())) InitTimer(static_cast<float>(DefaultWaitingFreq()));
        return;
    }
    MovePanel(true);
}

// The callback captures just which slot was clicked, not the match. A click therefore plays
// whatever record the slot holds at that moment, which is the one from the latest answer.
void OpponentFinderPanel::FillOffer(OpponentMatchPanel* panel, const FindOpponentData& match, bool first) {
    if (!panel) return;
    Engine::Ref<OpponentFinderPanel> self = this;
    panel->Initialize(
        match.mainPrize, match.entry, std::to_string(match.multiPlayer),
        [self, first] {
            if (OpponentFinderPanel* finder = self.Get())
                first ? finder->PlayFirstOffer() : finder->PlaySecondOffer();
        },
        match.isLive, match.boxColor);
}

// ---------------------------------------------------------------- moving

void OpponentFinderPanel::MovePanel(bool show) {
    // Set before the slider and the slide start, because the slider's callback reads it to decide
    // whether there is still something to hide.
    _isShowing = show;
    // In a multi-game build the panel is activated only while a game is selected; a single-game
    // build needs no selection.
    if (IsGameSelected() || (_zuvManager && !_zuvManager->IsMultiGames())) gameObject()->SetActive(true);
    SliderTimer* slider = _sliderTimer.Get();
    if (show && slider) {
        Engine::Ref<OpponentFinderPanel> self = this;
        slider->Execute(static_cast<float>(DisplayTime()), [self] {
            OpponentFinderPanel* panel = self.Get();
            // The panel may have been closed before the display time ran out. Without this test
            // the end of the slider would hide it a second time and restart the wait.
            if (panel && panel->_isShowing) panel->Hiding();
        });
    }
    if (LiveHandlingOn() && slider) slider->SetSliderIncrease(!IsAnyMatchLive());
    if (Engine::RectTransform* rect = _rectTransform.Get()) {
        // An unfinished slide is dropped first. Two slides would otherwise pull the same rect in
        // different directions, and the end of a hide could deactivate a panel that is coming up
        // again.
        m_slide.Kill();
        const Engine::Vector2 from = show ? _hidePanelPosition : _showPanelPosition;
        const Engine::Vector2 to = show ? _showPanelPosition : _hidePanelPosition;
        // The slide starts from its own end of the path, not from wherever the last one stopped.
        // In the placeholder layout the centre runs from y = -165 to y = 345 when showing, and
        // back when hiding.
        rect->SetAnchoredPosition(from);
        Engine::Ref<Engine::RectTransform> target = rect;
        Engine::Ref<OpponentFinderPanel> self = this;
        m_slide = Engine::Tween::To(
                      rect, [target] { return target ? target->anchoredPosition() : Engine::Vector2{}; },
                      [target](Engine::Vector2 position) {
                          if (target) target->SetAnchoredPosition(position);
                      },
                      to, ANIMATION_TIME)
                      .SetEase(Engine::Ease::OutSine)
                      .OnComplete([self, show] {
                          // Deactivation waits for the end of the slide, so the panel stays
                          // visible on its way out; a slide that shows the panel leaves it active.
                          if (OpponentFinderPanel* panel = self.Get(); panel && !show)
                              panel->gameObject()->SetActive(false);
                      });
    }
    // Listeners hear of the change as the slide begins, not when it ends, and the value tells the
    // direction.
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->Invoke(SHOW_HOT_MATCHES_PANEL, show);
}

void OpponentFinderPanel::Hiding() {
    if (SliderTimer* slider = _sliderTimer.Get()) slider->Reset();
    InitTimer(static_cast<float>(DefaultWaitingFreq()));
    MovePanel(false);
}

// Returns early when the panel is not up, so a second click during the slide out neither reports
// nor restarts the wait. A forced close skips the report, as it is not the player's doing.
void OpponentFinderPanel::Close(bool forceClose) {
    if (!_isShowing) return;
    if (!forceClose) SendInteraction(false, false, true);
    Hiding();
}

void OpponentFinderPanel::CloseByButton() {
    Close(false);
}

// ---------------------------------------------------------------- playing and reporting

void OpponentFinderPanel::PlayFirstOffer() {
    PlayOffer(_firstOpponentData, true);
}

void OpponentFinderPanel::PlaySecondOffer() {
    PlayOffer(_secondOpponentData, false);
}

// The click is reported before the lookup, so it counts even if the match can no longer be played.
// The offer is then found by id among the cells of the AllCompetitions section; without a cell of
// that id nothing starts.
void OpponentFinderPanel::PlayOffer(const std::optional<FindOpponentData>& offer, bool first) {
    SendInteraction(first, !first, false);
    if (!offer || !Data()) return;
    const std::string betId = offer->id;
    PlayFacade* facade = Data()->GetPlayFacade();
    if (!facade) return;
    auto section = facade->SectionsData.find(PlaySectionType::AllCompetitions);
    if (section == facade->SectionsData.end()) return;
    for (const std::shared_ptr<PlayBaseMode>& mode : section->second.Cells) {
        if (!mode || !mode->playBaseModeData || mode->playBaseModeData->id != betId) continue;
        // Held: the play may rebuild the play list that owns the mode.
        std::shared_ptr<PlayBaseMode> chosen = mode;
        // Set before Play, so code running inside it already sees that the match came from this
        // panel. It is left untouched when no cell matches.
        Data()->IsHotMatches = true;
        chosen->Play();
        // Leaves at once: Play may have rebuilt the cell list, and going on with the loop would
        // use iterators into the old one.
        return;
    }
}

// The callers pass exactly one true flag: the first play button, the second, or the close button.
// Both entry fees are sent in each case, with "0" for an empty slot.
void OpponentFinderPanel::SendInteraction(bool firstPlay, bool secondPlay, bool close) {
    AnalyticsConnector* analytics = _zuvManager ? _zuvManager->analytics() : nullptr;
    if (!analytics || !Data()) return;
    const PlayerData& player = Data()->GetPlayerData();
    analytics->SendEngagementCustomNameWithPropertiesEvent(
        HOT_MATCH_INTERACTION,
        {{"playerID", player.playerId},
         {"playerUsername", player.nickname},
         {"RMM_Fee1_Entry", _firstOpponentData ? AmountText(_firstOpponentData->entry.amount) : "0"},
         {"RMM_Fee2_Entry", _secondOpponentData ? AmountText(_secondOpponentData->entry.amount) : "0"},
         {"clicked_RMM_Fee1_Playbutton", TrueFalse(firstPlay)},
         {"clicked_RMM_Fee2_Playbutton", TrueFalse(secondPlay)},
         {"CloseBannerButton", TrueFalse(close)}},
        false, false);
}

// ---------------------------------------------------------------- template

namespace {

using Engine::Color;
using Engine::Vector2;

// With a bar of 180 the shown panel's centre lies at 180 + 165 = 345, so it covers y from 180 to
// 510 above the parent's bottom edge.
constexpr float PANEL_HEIGHT = 330;
constexpr float BAR_HEIGHT = 180;
// Two offers 480 wide, centred at -250 and 250, cover -490 to -10 and 10 to 490, which leaves a
// gap of 20 between them.
constexpr Vector2 OFFER_SIZE{480, 220};
constexpr Color PANEL{0.08f, 0.1f, 0.2f, 0.96f};
constexpr Color OFFER{0.2f, 0.28f, 0.5f, 1};
constexpr Color PLAY{0.18f, 0.62f, 0.34f, 1};

OpponentMatchPanel* OfferPlaceholder(const std::string& name, Engine::Transform* parent, Vector2 position) {
    using namespace WidgetBuild;
    Engine::Image* background = Picture(name, parent, OFFER_SIZE, position);
    background->SetColor(OFFER);
    auto* offer = background->gameObject()->AddComponent<OpponentMatchPanel>();
    offer->_background = background;
    Engine::Transform* t = background->transform();
    Engine::Image* prizeBox = Picture("PrizeBackground", t, {220, 180}, {-115, 0});
    prizeBox->SetColor({0.12f, 0.16f, 0.32f, 1});
    offer->_prizeBackground = prizeBox;
    offer->_prizeTitleText = Label("PrizeTitle", prizeBox->transform(), {200, 40}, {0, 55});
    offer->_prizeText = Label("Prize", prizeBox->transform(), {200, 60}, {0, 5});
    offer->_prizeText->SetFontSize(40);
    offer->_playersText = Label("Players", prizeBox->transform(), {200, 40}, {0, -55});
    offer->_entryTitleText = Label("EntryTitle", t, {220, 36}, {115, 70});
    offer->_entryText = Label("Entry", t, {220, 50}, {115, 30});
    offer->_entryText->SetFontSize(34);
    Engine::Text* caption = nullptr;
    offer->_playButton = TextButton("PlayButton", t, {200, 80}, {115, -55}, &caption);
    if (auto* image = offer->_playButton->GetComponent<Engine::Image>()) image->SetColor(PLAY);
    offer->_playButtonText = caption;
    // The prize and entry amounts are left out of this loop because they have larger sizes of
    // their own, 40 and 34, which it would overwrite; they get just the colour below.
    for (Engine::Text* text :
         {offer->_prizeTitleText.Get(), offer->_playersText.Get(), offer->_entryTitleText.Get(), caption}) {
        text->SetFontSize(26);
        text->SetColor(Color::White());
    }
    offer->_prizeText->SetColor(Color::White());
    offer->_entryText->SetColor(Color::White());
    const Vector2 px{8, 8};
    // Two sets of three sprites, one for a normal match and one for a live one. Their names
    // differ, so the placeholders can be told apart.
    offer->_normalBackground = Engine::Sprite::Create("Hot match", px);
    offer->_normalPrizesBackground = Engine::Sprite::Create("Prize", px);
    offer->_normalButton = Engine::Sprite::Create("PLAY", px);
    offer->_liveBackground = Engine::Sprite::Create("LIVE hot match", px);
    offer->_livePrizesBackground = Engine::Sprite::Create("LIVE prize", px);
    offer->_liveButton = Engine::Sprite::Create("LIVE PLAY", px);
    return offer;
}

}  // namespace

Engine::Template OpponentFinderPanel::PlaceholderTemplate() {
    return Engine::Template(
        "OpponentFinder",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // The holder spans the parent's width at its bottom and keeps the countdown going.
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 0});
                rect->SetPivot({0.5f, 0});
                rect->SetSizeDelta({0, 0});
            }
            // Placed on the holder rather than on the panel, whose Awake deactivates its own
            // object; Awake uses this timer and adds none when _timer is set.
            auto* timer = root.AddComponent<Timer>();
            Engine::GameObject* go = Engine::GameObject::CreateUI("OpponentFinderPanel", root.transform());
            auto* rect = ScreenRoots::Rect(go);
            rect->SetAnchors({0, 0}, {1, 0});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({0, PANEL_HEIGHT});
            // Shown just above the bottom bar.
            rect->SetAnchoredPosition({0, BAR_HEIGHT + PANEL_HEIGHT / 2});
            go->AddComponent<Engine::Image>()->SetColor(PANEL);
            Engine::Transform* t = go->transform();
            auto* panel = go->AddComponent<OpponentFinderPanel>();
            panel->_timer = timer;
            Engine::Text* title = Label("LookingTitle", t, {700, 50}, {-60, 135});
            title->SetFontSize(30);
            title->SetColor(Color::White());
            panel->_lookingTitleText = title;
            Engine::Text* closeCaption = nullptr;
            panel->_closeButton = TextButton("CloseButton", t, {70, 60}, {480, 135}, &closeCaption);
            closeCaption->SetText("X");
            closeCaption->SetFontSize(30);
            panel->_firstOpponentPanel = OfferPlaceholder("FirstOpponent", t, {-250, -15});
            panel->_secondOpponentPanel = OfferPlaceholder("SecondOpponent", t, {250, -15});
            // The display-time bar along the bottom edge.
            Engine::GameObject* bar = Element("DisplayTime", t, {1000, 14}, {0, -150});
            bar->AddComponent<Engine::Image>()->SetColor({0.2f, 0.2f, 0.25f, 1});
            Engine::Image* fill = Picture("Fill", bar->transform(), {1000, 14});
            fill->SetColor({0.95f, 0.75f, 0.1f, 1});
            auto* slider = bar->AddComponent<Engine::Slider>();
            if (auto* fillRect = ScreenRoots::Rect(fill->gameObject())) slider->SetFillRect(fillRect);
            // The bar displays the remaining time, so the player must not be able to drag it.
            slider->SetInteractable(false);
            panel->_sliderTimer = bar->AddComponent<SliderTimer>();
        },
        true);
}

}  // namespace VEDErire
