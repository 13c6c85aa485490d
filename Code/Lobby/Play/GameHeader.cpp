/*
 * Drives the header above a game: the game's logo, a strip of shortcut buttons and the battle-cups
 * button with its countdown. While enabled it listens to its buttons, to player and wallet loads
 * and to dispatcher notices, and these decide which shortcuts show and which animations run.
 * Setting a title also starts a wait for login, after which the data manager is asked for the
 * battle cups. The answer picks the running or waiting look, and the end of a running cup asks
 * again. Clicks open popups, switch the layout or run the back action that was handed in.
 */
#include "Code/Lobby/Play/GameHeader.h"
#include "Code/Lobby/Play/GamesPanel.h"

#include <any>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Animations/ScrollMovementAnimation.h"
#include "Code/UI/Animations/SineAnimations.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/Validator.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

using AppAccess::AppDispatcher;
using AppAccess::Data;
using AppAccess::Popups;

// Listen adds and removes its listeners through these same constants; a sender has to use the
// identical text for its notice to arrive.
constexpr const char* COMPLETE_CUP_ANIMATION = "completeCupAnimation";
constexpr const char* COMPLETE_ALL_CUPS_ANIMATION = "completeAllCupsAnimation";
constexpr const char* FINISHED_UPDATE_LEVEL_ANIMATION = "finishedUpdateLevelAnimation";
constexpr const char* SHOW_GAME_HEADER_BUTTONS_ANIMATION = "showGameHeaderButtonsAnimation";
constexpr const char* UPDATE_BATTLE_CUP_BUTTON = "updateBattleCupButton";

bool NoPaymentsBuild() {
    ZUVManager* app = ZUVManager::Instance();
    SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    // Missing app or settings count as a build with payments, so nothing is hidden on their
    // account.
    return settings && settings->Value.BuildType == BUILD_TYPE::NoPayments;
}

// Switches the button's whole object, caption included. A button that was not set is skipped.
void ShowButton(const Engine::Ref<Engine::Button>& button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

// Milliseconds as the countdown's span.
Chrono::TimeSpan Span(double milliseconds) {
    // The clock is read once and used for both ends; two readings would add the time between them
    // to the span. For example, 90000 milliseconds give the ticks of 90 seconds, whatever the
    // current time is.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    return Chrono::TimeSpan(now.AddMilliseconds(milliseconds).ticks - now.ticks);
}

}  // namespace

void GameHeader::Awake() {
    // The logic component sits on the same object as the clickable button. If it is not found the
    // reference stays empty, and the methods that use it test for that.
    if (Engine::Button* cups = _battleCupsButton.Get())
        _battleCupsButtonManager = cups->GetComponent<BattleCupsButton>();
}

void GameHeader::OnEnable() {
    LocalizeShortcuts();
    // Hidden until an answer about the cups arrives, so that no old rank or time shows after the
    // header is enabled again.
    ShowBattleCupsButton(false);
    if (NoPaymentsBuild()) ShowButton(_luckyDepositButton, false);
    Listen(true);
    // Loads that ended while the header was disabled were not heard, so the present data is read
    // once here.
    SetBullets();
}

void GameHeader::LocalizeShortcuts() {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    if (!texts) return;
    // Pairs a button with its text key. The raw pointers live only for this call, and a button
    // that is not set gives null, which the loop skips.
    const std::pair<Engine::Button*, const char*> captions[] = {
        {_weeklyMissionButton.Get(), "#PLAY_SHORTCUT_MISSIONS"},
        {_offerMissionButton.Get(), "#PLAY_SHORTCUT_OFFER"},
        {_luckyDepositButton.Get(), "#OFFERS_PANEL_LUCKY_DEPOSIT"},
        {_supperOfferButton.Get(), "#OFFER_DEPOSIT_PLAN_TITLE"}};
    for (const auto& [button, key] : captions) {
        // The caption is found by the child's name; a button without a child called "Label" keeps
        // its text.
        Engine::Transform* label = button ? button->transform()->Find("Label") : nullptr;
        if (auto* text = label ? label->gameObject()->GetComponent<Engine::Text>() : nullptr)
            text->SetText(texts->GetLocalizedText(key, true));
    }
    // The waiting group's title is filled here because SetInactiveGroup sets only the time, while
    // SetActiveGroup writes its own title.
    if (BattleCupsButton* cups = _battleCupsButtonManager.Get())
        if (Engine::Text* title = cups->_timeStartsTitleText.Get())
            title->SetText(texts->GetLocalizedText("#PLAY_SHORTCUT_NEXT_CUP_IN", true));
}

void GameHeader::OnDisable() {
    Listen(false);
}

void GameHeader::OnDestroy() {
    // After a normal disable this does nothing, since Listen returns when the state is already the
    // wanted one.
    Listen(false);
}

void GameHeader::Listen(bool on) {
    // Keeps adding and removing in pairs. Enabling twice in a row would otherwise register the
    // handlers twice, and one click would run its handler two times.
    if (on == m_listening) return;
    m_listening = on;
    const auto wire = [on](const Engine::Ref<Engine::Button>& button, GameHeader* self,
                           void (GameHeader::*method)()) {
        if (!button) return;
        if (on)
            button->onClick.Add(self, method);
        else
            button->onClick.Remove(self, method);
    };
    wire(_backButton, this, &GameHeader::OnClickBack);
    wire(_quickTutorialButton, this, &GameHeader::OnClickQuickTutorial);
    wire(_weeklyMissionButton, this, &GameHeader::OnClickWeeklyMissions);
    wire(_offerMissionButton, this, &GameHeader::OnClickOffer);
    wire(_luckyDepositButton, this, &GameHeader::OnClickLuckyDeposit);
    wire(_supperOfferButton, this, &GameHeader::OnClickSuperOffer);
    wire(_battleCupsButton, this, &GameHeader::OnClickBattleCups);
    // These events are static and do not belong to the header, so its handlers must be taken off
    // before it goes away.
    if (on) {
        EventsManager::OnPlayerDataLoaded.Add(this, &GameHeader::SetBullets);
        EventsManager::OnWalletDataLoaded.Add(this, &GameHeader::SetBullets);
    } else {
        EventsManager::OnPlayerDataLoaded.Remove(this, &GameHeader::SetBullets);
        EventsManager::OnWalletDataLoaded.Remove(this, &GameHeader::SetBullets);
    }
    Dispatcher* dispatcher = AppDispatcher();
    if (!dispatcher) return;
    if (on) {
        dispatcher->AddListener(COMPLETE_CUP_ANIMATION, this, &GameHeader::OnCompleteCupAnimation);
        dispatcher->AddListener(COMPLETE_ALL_CUPS_ANIMATION, this, &GameHeader::OnCompleteAllCupsAnimation);
        dispatcher->AddListener(FINISHED_UPDATE_LEVEL_ANIMATION, this,
                                &GameHeader::OnFinishedUpdateLevelAnimation);
        dispatcher->AddListener(SHOW_GAME_HEADER_BUTTONS_ANIMATION, this,
                                &GameHeader::OnShowGameHeaderButtonsAnimation);
        dispatcher->AddListener(UPDATE_BATTLE_CUP_BUTTON, this, &GameHeader::OnUpdateBattleCupButton);
    } else {
        dispatcher->RemoveListener(COMPLETE_CUP_ANIMATION, this, &GameHeader::OnCompleteCupAnimation);
        dispatcher->RemoveListener(COMPLETE_ALL_CUPS_ANIMATION, this,
                                   &GameHeader::OnCompleteAllCupsAnimation);
        dispatcher->RemoveListener(FINISHED_UPDATE_LEVEL_ANIMATION, this,
                                   &GameHeader::OnFinishedUpdateLevelAnimation);
        dispatcher->RemoveListener(SHOW_GAME_HEADER_BUTTONS_ANIMATION, this,
                                   &GameHeader::OnShowGameHeaderButtonsAnimation);
        dispatcher->RemoveListener(UPDATE_BATTLE_CUP_BUTTON, this, &GameHeader::OnUpdateBattleCupButton);
    }
}

// ---------------------------------------------------------------- title and actions

void GameHeader::SetTitle(const Engine::Sprite* titleImage) {
    // Only the sprite's name matters. A null sprite becomes an empty name, which hides all the
    // logos.
    SetTitle(titleImage ? titleImage->name : std::string());
}

void GameHeader::SetTitle(const std::string& titleImage) {
    // Comes before the logo check, so the cups are asked for even when the header has no logo
    // holder.
    StartBattleCupsWait();
    Engine::GameObject* logos = _logosInfoButton.Get();
    if (!logos) return;
    Engine::Transform* holder = logos->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        Engine::GameObject* logo = holder->GetChild(i)->gameObject();
        // The match is exact and relies on the template naming a logo object after its game's
        // title image. Logos that do not match are switched off in the same pass, which removes
        // the previous game's logo.
        logo->SetActive(!titleImage.empty() && logo->name() == titleImage);
    }
}

void GameHeader::SetActions(std::function<void()> onClickBackButton, std::function<void()> checkBattleCups) {
    _onclickBackButton = std::move(onClickBackButton);
    _checkBattleCups = std::move(checkBattleCups);
}

void GameHeader::EnableWeeklyMissionButton() {
    // Holds only until the next SetBullets, which decides again from the player's missions.
    ShowButton(_weeklyMissionButton, true);
}

void GameHeader::SetBullets() {
    DataManager* data = Data();
    if (data && data->HasPlayerData()) {
        const Missions& missions = data->GetPlayerData().missions;
        // The flags decide whether the whole button shows. The offer needs three things at once: a
        // build with payments, the player's offer flag and at least one offer in the wallet,
        // because OnClickOffer opens the first one.
        ShowButton(_offerMissionButton,
                   !NoPaymentsBuild() && missions.showOfferBullet && !data->GetWalletData().offers.empty());
        ShowButton(_weeklyMissionButton, missions.showMissionsBullet);
    } else {
        // Without player data there is nothing to judge by, so both shortcuts are hidden until a
        // load event calls this again.
        ShowButton(_offerMissionButton, false);
        ShowButton(_weeklyMissionButton, false);
    }
    // The set of visible buttons may have changed, and with it the width of the row that the
    // animation scrolls.
    ResetStrip();
}

void GameHeader::ResetStrip() {
    if (ScrollMovementAnimation* strip = _scrollShowButtonsAnimation.Get()) strip->ResetInitialPosition();
}

// ---------------------------------------------------------------- battle cups

void GameHeader::UpdateBattleCupButton() {
    if (gameObject()->activeInHierarchy()) StartBattleCupsWait();
}

void GameHeader::StartBattleCupsWait() {
    // A routine needs an active host; the header asks again when it is shown with its title.
    if (!isActiveAndEnabled()) return;
    // Stops the earlier wait first, so that several titles set before login lead to one request
    // instead of one for each title.
    StopRoutine(m_battleCupsWait);
    m_battleCupsWait = StartRoutine(WaitForLoginThenAskBattleCups());
}

Engine::Routine GameHeader::WaitForLoginThenAskBattleCups() {
    while (true) {
        // The data manager is looked up again on each pass, so one that appears later is still
        // found. There is no time limit: the wait ends with the login or when the routine is
        // stopped.
        DataManager* data = Data();
        if (data && data->logged) break;
        co_await Engine::NextFrame{};
    }
    AskBattleCups();
}

void GameHeader::AskBattleCups() {
    DataManager* data = Data();
    if (!data) return;
    // The answer may arrive after the header is gone. The callback therefore holds a reference it
    // can test, not a bare this.
    Engine::Ref<GameHeader> self = this;
    data->GetBattleCups(
        [self](const std::optional<BattleCupsData>& answer) {
            if (GameHeader* header = self.Get()) header->OnBattleCupsAnswered(answer);
        },
        false, false, false);
}

void GameHeader::OnBattleCupsAnswered(const std::optional<BattleCupsData>& answer) {
    // An empty answer is stored as well, which makes OnUpdateBattleCupButton ignore updates until
    // a cup is known again.
    _battleCupsData = answer;
    if (!answer) {
        ShowBattleCupsButton(false);
        ResetStrip();
        return;
    }
    if (answer->showBattleCupButton) {
        // The flag is only ever raised here: once it is true, a later answer with
        // forcedShowInactivePopup false leaves it true.
        if (DataManager* data = Data(); data && !data->ShowInactiveBattleCupsPopup)
            data->ShowInactiveBattleCupsPopup = answer->forcedShowInactivePopup;
        if (BattleCupsButton* cups = _battleCupsButtonManager.Get()) {
            Engine::Ref<GameHeader> self = this;
            // Set before the count starts, so the action is already in place when the count ends.
            // It asks for the cups again, and the new answer chooses the next look.
            cups->SetOnFinishedBattleCup([self] {
                if (GameHeader* header = self.Get()) header->AskBattleCups();
            });
            // One field serves both cases: the time left of a running cup, or the time until the
            // next one starts. A value of 5400000 shows as an hour and a half in either group.
            const Chrono::TimeSpan left = Span(answer->timeLeft);
            if (answer->hasBattleCupActive)
                cups->SetActiveGroup(answer->currentPlayer.rank, left);
            else
                cups->SetInactiveGroup(left);
        }
        ShowBattleCupsButton(true);
    } else {
        ShowBattleCupsButton(false);
    }
    ResetStrip();
}

void GameHeader::ShowBattleCupsButton(bool show) {
    ShowButton(_battleCupsButton, show);
}

void GameHeader::OnUpdateBattleCupButton(const BattleCupsUpdatedUserData& updated) {
    // The update carries a rank and a time for a running cup, so it is dropped when the last
    // answer had none. Otherwise a late notice would turn the waiting look back into the running
    // one.
    if (!_battleCupsData || !_battleCupsData->hasBattleCupActive) return;
    if (BattleCupsButton* cups = _battleCupsButtonManager.Get())
        cups->SetActiveGroup(updated.rank, updated.timeLeft);
}

// ---------------------------------------------------------------- dispatcher notices

void GameHeader::OnCompleteCupAnimation() {
    // The rocking stays stopped after the pulse, until OnCompleteAllCupsAnimation resumes it.
    if (TiltAndBounceAnimation* tilt = _battleCupTiltAnimation.Get()) tilt->StopAnimation();
    if (ScaleAndHighlightAnimation* pulse = _battleCupScaleAnimation.Get()) pulse->ExecuteAnimation();
}

void GameHeader::OnCompleteAllCupsAnimation() {
    if (TiltAndBounceAnimation* tilt = _battleCupTiltAnimation.Get()) tilt->ResumeAnimation();
    OnShowGameHeaderButtonsAnimation();
}

void GameHeader::OnFinishedUpdateLevelAnimation() {
    // Asks at once, without the login wait that SetTitle goes through.
    AskBattleCups();
}

void GameHeader::OnShowGameHeaderButtonsAnimation() {
    if (ScrollMovementAnimation* strip = _scrollShowButtonsAnimation.Get()) strip->ExecuteAnimation();
}

// ---------------------------------------------------------------- buttons

void GameHeader::OnClickBack() {
    // The action comes from SetActions; before that call a click does nothing.
    if (_onclickBackButton) _onclickBackButton();
}

void GameHeader::OnClickQuickTutorial() {
    if (ZUVManager* app = ZUVManager::Instance()) app->ShowOnlyTutorial();
}

void GameHeader::OnClickWeeklyMissions() {
    ZUVManager* app = ZUVManager::Instance();
    // The layout events below are sent even if there is no UI manager to show the rest of the
    // interface.
    if (UIManager* ui = app ? app->GetUIManager() : nullptr) ui->ShowAllUI();
    UIEvents::Trigger_GoLayout(1);
    UIEvents::Trigger_LayoutItemShown(1);
}

void GameHeader::OnClickOffer() {
    ZUVManager* app = ZUVManager::Instance();
    // The check opens its own prompt; the offer opens whatever it answers.
    if (Validator* validator = app ? app->GetValidator() : nullptr) validator->ValidateBirthDate();
    DataManager* data = Data();
    PopsManager* pops = Popups();
    // The wallet is checked again at the click, because it may have changed since SetBullets
    // showed the button, and taking the front of an empty list is undefined.
    if (!data || !pops || data->GetWalletData().offers.empty()) return;
    pops->ShowWalletPopUp({std::any(data->GetWalletData().offers.front())}, {});
}

void GameHeader::OnClickLuckyDeposit() {
    DataManager* data = Data();
    PopsManager* pops = Popups();
    if (!data || !pops) return;
    // Taken as a copy, so the offer's type is still valid for SetOfferViewed even if opening the
    // popup changes the stored offers.
    const RouletteOffer offer = data->GetOffersData().offers.depositRoulette;
    pops->OpenPopup(PopupTypes::OFFER_ROULETTE, true, true);
    // Populate names no popup, so the one it should fill has to be opened first.
    pops->Populate({std::any(offer)});
    data->SetOfferViewed(offer.type);
}

void GameHeader::OnClickSuperOffer() {
    DataManager* data = Data();
    PopsManager* pops = Popups();
    if (!data || !pops) return;
    // Follows the same order as the lucky deposit: copy the offer, open, populate, then mark it as
    // viewed.
    const DepositPlanOffer offer = data->GetOffersData().offers.depositPlan;
    pops->OpenPopup(PopupTypes::DEPOSIT_PLAN, true, true);
    pops->Populate({std::any(offer)});
    data->SetOfferViewed(offer.type);
}

void GameHeader::OnClickBattleCups() {
    PopsManager* pops = Popups();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    pops->Populate({std::any(true)});
}

// ---------------------------------------------------------------- template

namespace {

using Engine::Color;
using Engine::Vector2;

// Room for two rows: logos 100 high at y 70 and the strip 140 high at y -50. Their centres are 120
// apart, which is 50 plus 70, so with centred pivots they meet without overlapping.
constexpr float HEADER_HEIGHT = 250;
constexpr Vector2 SHORTCUT_SIZE{180, 120};
constexpr Color HEADER{0.1f, 0.13f, 0.24f, 1};
constexpr Color SHORTCUT{0.24f, 0.32f, 0.58f, 1};
constexpr Color CUPS{0.78f, 0.58f, 0.12f, 1};

Engine::Button* LabelledButton(const std::string& name, Engine::Transform* parent, Vector2 size,
                               Vector2 position, const std::string& label, Color color) {
    Engine::Text* caption = nullptr;
    Engine::Button* button = WidgetBuild::TextButton(name, parent, size, position, &caption);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(color);
    caption->SetText(label);
    caption->SetFontSize(26);
    caption->SetColor(Color::White());
    // Longer translated captions shrink from size 26 down to 14 to stay inside the button.
    caption->SetResizeTextForBestFit(true);
    caption->SetResizeTextMinSize(14);
    caption->SetResizeTextMaxSize(26);
    return button;
}

}  // namespace

Engine::Template GameHeader::PlaceholderTemplate() {
    return Engine::Template(
        "GameHeader",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rect = ScreenRoots::Rect(&root)) {
                // Anchored to the parent's top edge over its full width. With the pivot at the top
                // the height extends downwards, and a width delta of 0 means exactly the parent's
                // width.
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({0, HEADER_HEIGHT});
            }
            root.AddComponent<Engine::Image>()->SetColor(HEADER);
            Engine::Transform* t = root.transform();
            auto* header = root.AddComponent<GameHeader>();
            header->_backButton = LabelledButton("BackButton", t, {120, 90}, {-460, 70}, "< GAMES", SHORTCUT);
            header->_quickTutorialButton =
                LabelledButton("QuickTutorialButton", t, {90, 90}, {470, 70}, "?", SHORTCUT);

            // One logo per configured game, named like its title sprite, labelled with its name.
            Engine::GameObject* logos = Element("Logos", t, {600, 100}, {0, 70});
            header->_logosInfoButton = logos;
            ZUVManager* app = ZUVManager::Instance();
            if (app && app->_gamesConfig) {
                for (const GameConfig& game : app->_gamesConfig->Games) {
                    // A logo is found by its name, and SetTitle never matches an empty one, so
                    // such a game gets no logo.
                    if (game.TitleImage.empty()) continue;
                    Engine::GameObject* logo =
                        ScreenRoots::CreateStretched(game.TitleImage, logos->transform());
                    Engine::Text* name = PlaceholderScreen::Draw(*logo, GameTitleText(game), {0.2f, 0.24f, 0.4f, 1});
                    name->SetFontSize(48);
                    name->SetColor(Color::White());
                    // All logos start hidden; SetTitle switches on the one that is wanted.
                    logo->SetActive(false);
                }
            }

            // The strip of shortcut buttons, scrolled sideways by its animation.
            Engine::GameObject* strip = Element("Shortcuts", t, {1040, 140}, {0, -50});
            strip->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.2f});
            strip->AddComponent<Engine::Mask>();
            auto* scroll = strip->AddComponent<Engine::ScrollRect>();
            scroll->SetVertical(false);
            Engine::GameObject* content = Engine::GameObject::CreateUI("Content", strip->transform());
            auto* contentRect = ScreenRoots::Rect(content);
            // Fixed to the strip's left edge over its full height, with the pivot on the left, so
            // the content grows to the right as the fitter widens it.
            contentRect->SetAnchors({0, 0}, {0, 1});
            contentRect->SetPivot({0, 0.5f});
            contentRect->SetSizeDelta({0, 0});
            scroll->SetContent(contentRect);
            auto* row = content->AddComponent<Engine::HorizontalLayoutGroup>();
            row->SetSpacing(16);
            row->SetPadding({16, 16, 10, 10});
            // The buttons keep their own size: none of them asks for one.
            row->SetChildControlWidth(false);
            row->SetChildControlHeight(false);
            row->SetChildForceExpandWidth(false);
            row->SetChildForceExpandHeight(false);
            row->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
            auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
            // The width follows the visible buttons. All five take 5 x 180, plus 4 gaps of 16 and
            // 32 of padding, 996 in total, which fits the strip's 1040.
            fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            Engine::Transform* c = content->transform();
            // No position is given for the buttons in this row, since the layout group places
            // them.
            header->_weeklyMissionButton =
                LabelledButton("WeeklyMissionButton", c, SHORTCUT_SIZE, {}, "MISSIONS", SHORTCUT);
            header->_offerMissionButton =
                LabelledButton("OfferButton", c, SHORTCUT_SIZE, {}, "OFFER", SHORTCUT);
            header->_luckyDepositButton =
                LabelledButton("LuckyDepositButton", c, SHORTCUT_SIZE, {}, "LUCKY DEPOSIT", SHORTCUT);
            header->_supperOfferButton =
                LabelledButton("DepositPlanButton", c, SHORTCUT_SIZE, {}, "DEPOSIT PLAN", SHORTCUT);
            Engine::Button* cupsButton = LabelledButton("BattleCupsButton", c, SHORTCUT_SIZE, {}, "", CUPS);
            header->_battleCupsButton = cupsButton;
            auto* strips = strip->AddComponent<ScrollMovementAnimation>();
            strips->_scrollRect = scroll;
            // The strip moves sideways only and runs once per request;
            // OnShowGameHeaderButtonsAnimation starts it.
            strips->_verticalMovement = false;
            strips->_loop = BaseAnimation::LoopType::None;
            strips->_loopIterations = 1;
            header->_scrollShowButtonsAnimation = strips;

            // The cup button: a rocking cup, a pulse, and the running or the waiting cup's count.
            Engine::Transform* b = cupsButton->transform();
            // The groups below bring their own texts, so the helper's caption is not needed on
            // this button.
            if (Engine::Transform* label = b->Find("Label")) label->gameObject()->SetActive(false);
            Engine::GameObject* cup = Element("Cup", b, {44, 44}, {-60, 25});
            // The cup is a plain shape until its art exists.
            cup->AddComponent<Engine::Image>()->SetColor({0.95f, 0.8f, 0.2f, 1});
            // The tilt sits on the cup alone, so the rank and time beside it stay still while it
            // rocks.
            header->_battleCupTiltAnimation = cup->AddComponent<TiltAndBounceAnimation>();
            Engine::Image* glow = Picture("Highlight", b, SHORTCUT_SIZE);
            // Fully transparent until the pulse uses it. It covers the whole button, so it must
            // not take part in raycasts, or it could catch the clicks meant for the button.
            glow->SetColor({1, 1, 1, 0});
            glow->SetRaycastTarget(false);
            auto* pulse = cupsButton->gameObject()->AddComponent<ScaleAndHighlightAnimation>();
            pulse->_highlightImage = glow;
            // At this scale the 180 by 120 button reaches 198 by 132 at the peak of the pulse.
            pulse->_endScale = {1.1f, 1.1f};
            pulse->_loop = BaseAnimation::LoopType::None;
            header->_battleCupScaleAnimation = pulse;
            // Added to the button's own object, which is where Awake looks for it.
            auto* logic = cupsButton->gameObject()->AddComponent<BattleCupsButton>();
            logic->_imageButton = cupsButton->GetComponent<Engine::Image>();
            logic->_battleCupsActiveSprite = Engine::Sprite::Create("cups running", {8, 8});
            logic->_battleCupsInactiveSprite = Engine::Sprite::Create("cups waiting", {8, 8});
            Engine::GameObject* active = Element("ActiveGroup", b, SHORTCUT_SIZE);
            logic->_currentRankTitleText = Label("Title", active->transform(), {120, 36}, {20, 34});
            logic->_currentRankTitleText->SetFontSize(20);
            logic->_currentRankValueText = Label("Rank", active->transform(), {160, 36}, {0, -2});
            logic->_currentRankValueText->SetFontSize(28);
            Engine::Text* activeTime = Label("TimeLeft", active->transform(), {160, 36}, {0, -38});
            activeTime->SetFontSize(22);
            // The countdown component shares the object with the text that shows its time; the
            // waiting group below is built the same way.
            logic->_timeValue = activeTime->gameObject()->AddComponent<Chrono>();
            logic->_activeGroup = active;
            Engine::GameObject* waiting = Element("InactiveGroup", b, SHORTCUT_SIZE);
            logic->_timeStartsTitleText = Label("Title", waiting->transform(), {160, 36}, {0, 20});
            logic->_timeStartsTitleText->SetFontSize(20);
            Engine::Text* startsIn = Label("StartsIn", waiting->transform(), {160, 36}, {0, -20});
            startsIn->SetFontSize(22);
            logic->_timeStartsValue = startsIn->gameObject()->AddComponent<Chrono>();
            logic->_inactiveGroup = waiting;
            // Only one group may show at a time. This is just the starting state, as ShowGroup
            // sets both groups once an answer arrives.
            waiting->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
