/*
 * Drives the first-visit explanations that a character gives on the lobby's screens. On entry a
 * step looks up the screen it talks about, finds a rectangle to point at and hands the section the
 * callbacks for the character's buttons. Those callbacks carry the flow: they show a further
 * bubble, open another screen, or hide the character and finish the section. Pages are held as
 * Engine::Ref between callbacks and tested for null again before use. The history step can pass on
 * to the replay step inside the same section by setting its step ID.
 */
#include "Code/Tutorial/Screens/ScreenExplanationSteps.h"

#include <any>
#include <memory>
#include <vector>

#include "Code/Account/RegisterView.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeagueChoicePanels.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Tutorial/Elements/TutorialSection.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/Widgets/SelectableScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

// Page indices handed to the layout events below; they have to agree with the page order those
// events use.
constexpr int PAGE_GAMES = 0;
constexpr int PAGE_WALLET = 3;

// A null component gives a null rectangle, so callers can pass on the result of a failed lookup
// untested.
Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? component->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

// Null stands for a missing manager, a view that was not found and a view of another type alike,
// so one test in the caller covers the three.
template <typename T>
T* PageOf(ViewsManager* views, const char* type) {
    return views ? dynamic_cast<T*>(views->GetView(type)) : nullptr;
}

void ResetBackground(UIManager* ui) {
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr)
        background->ResetBackgroundSprite();
}

}  // namespace

// The managers may be null and are tested where they are used. The section is used untested, so it
// must be non-null and outlive the step.
ScreenExplanationStep::ScreenExplanationStep(TutorialSection* tutorial) : _tutorial(tutorial) {
    _viewsManager = AppAccess::Views();
    _popsManager = AppAccess::Popups();
    _dataManager = AppAccess::Data();
    uiManager = AppAccess::Ui();
}

void ScreenExplanationStep::OnExit() { UIEvents::Trigger_HideLoading(false); }

std::function<void()> ScreenExplanationStep::WhileAlive(std::function<void()> action) const {
    // The action usually captures the bare step pointer, which the step itself cannot guard. The
    // wrapper therefore watches the section, whose end is also the end of the step, and drops the
    // call once it is gone.
    return [section = Engine::Ref<TutorialSection>(_tutorial), action = std::move(action)] {
        if (section) action();
    };
}

void ScreenExplanationStep::SendClosingEvent(const std::string& property) {
    // Without an app manager or analytics the event is dropped silently, so callers need no test
    // of their own.
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("Ob_Games_Layout_Play", property, "Pressed", false, false);
}

// ---- history

void ShowHistoryExplanationStep::OnEnter() {
    _layoutGames = PageOf<LayoutGames>(_viewsManager, ViewTypes::LAYOUT_GAMES);
    LayoutGames* games = _layoutGames.Get();
    // Leaves before the banner, the icon or the character is touched, so a page with nothing to
    // explain stays as it was.
    if (!games || !games->HasAnySectionsActive()) return;
    if (Engine::GameObject* banner = games->notificationBanner.Get()) {
        // The state is read before the banner is hidden; read afterwards it would be false, and
        // End could not bring back a banner that was showing.
        _isActivatedNotificationBanner = banner->activeSelf();
        banner->SetActive(false);
    }
    _tutorial->StartNavigationIconAnimation(ViewTypes::LAYOUT_GAMES);
    Engine::ScrollRect* scroll = games->ScrollView();
    ZUVManager* app = ZUVManager::Instance();
    // Captured by value for the Next button: with several games a second bubble on the game
    // selector comes first, otherwise Next goes straight to End.
    const bool multiGame = app && app->IsMultiGames();
    _tutorial->ShowCharacterStep(CharacterStepTypes::HISTORIAL_EXPLANATION, scroll ? scroll->content() : nullptr,
                                 [this, multiGame] { multiGame ? ShowGameSelector() : End(); }, nullptr, nullptr,
                                 false, false);
}

void ShowHistoryExplanationStep::ShowGameSelector() {
    LayoutGames* games = _layoutGames.Get();
    _tutorial->ShowCharacterStep(CharacterStepTypes::HISTORIAL_EXPLANATION_2,
                                 games ? RectOf(games->SelectableScroller()) : nullptr, [this] { End(); },
                                 nullptr, nullptr, false, false);
}

void ShowHistoryExplanationStep::End() {
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_GAMES);
    _tutorial->HideCharacterStep();
    SendClosingEvent("History Explanation");
    LayoutGames* games = _layoutGames.Get();
    if (Engine::GameObject* banner = games ? games->notificationBanner.Get() : nullptr)
        banner->SetActive(_isActivatedNotificationBanner);
    // With a finished real-money match the section goes on instead of finishing, so the history
    // flag is written here. The return matters: falling through would finish the section just
    // after it moved to the replay step.
    if (games && games->HasAnyFinishedRealMatch()) {
        if (LocalDataManager* local = _dataManager ? _dataManager->GetLocalData() : nullptr)
            local->SetHistoryTutorialHasBeenSeen(true, true);
        _tutorial->SetStepID(ShowReplayExplanationStep::ID);
        return;
    }
    _tutorial->FinishTutorial();
}

// ---- replay

void ShowReplayExplanationStep::OnEnter() {
    _layoutGames = PageOf<LayoutGames>(_viewsManager, ViewTypes::LAYOUT_GAMES);
    LayoutGames* games = _layoutGames.Get();
    if (!games || !games->HasAnySectionsActive()) return;
    // Kept in a member because OpenReplay reads the match from this item when the button is
    // tapped.
    _gameItem = games->GetFirstFinishedRealMatch();
    if (!_gameItem) return;
    // Done after the item is found, so an early return leaves the sections visible.
    games->HideSections();
    _tutorial->ShowCharacterStep(CharacterStepTypes::HISTORIAL_EXPLANATION_3, RectOf(_gameItem.Get()),
                                 [this] { OpenReplay(); }, nullptr, nullptr, true, false);
}

void ShowReplayExplanationStep::OpenReplay() {
    // The address is copied out of the item before ForceClose closes the page the item sits on. It
    // stays empty if the item is gone or its data is not a MatchEndData.
    std::string video;
    if (GameItem* item = _gameItem.Get())
        if (const auto* match = dynamic_cast<const MatchEndData*>(item->GameEndData().get())) video = match->videoUrl;
    if (_viewsManager) {
        _viewsManager->ForceClose();
        if (uiManager) uiManager->HideAllUI();
        // Current() below is expected to be the view opened here, hence the order: close, hide,
        // open, then ask. The cast skips the setup if another view is in front.
        _viewsManager->OpenView(ViewTypes::SIMPLE_REPLAY_PORTRAIT, true, true);
        if (auto* replay = dynamic_cast<SimpleReplayPortraitView*>(_viewsManager->Current())) {
            // The value travels as a std::any holding a std::string, so the receiver has to cast
            // to exactly that type.
            replay->Populate({std::any(video)});
            // Captures nothing on purpose: the player may go back long after the section has
            // finished and the step is gone.
            replay->CallbackGoBack([] {
                UIEvents::Trigger_GoLayout(PAGE_GAMES);
                UIEvents::Trigger_LayoutItemShown(PAGE_GAMES);
            });
        }
    }
    _tutorial->HideCharacterStep();
    SendClosingEvent("Replay Explanation");
    if (LocalDataManager* local = _dataManager ? _dataManager->GetLocalData() : nullptr)
        local->SetReplayTutorialHasBeenSeen(true, true);
    _tutorial->FinishTutorial();
}

// ---- play page

void ShowLayoutPlayStep::OnEnter() {
    LayoutManager* layout = uiManager ? uiManager->layoutManager() : nullptr;
    LayoutNavigator* navigator = layout ? layout->GetNavigator() : nullptr;
    NavigationBarItem* item = navigator ? navigator->GetNavigationItem(ViewTypes::LAYOUT_PLAY) : nullptr;
    Engine::RectTransform* itemRect = RectOf(item);
    Engine::RectTransform* scaled = nullptr;
    if (itemRect) {
        Engine::GameObject* temp = Engine::GameObject::CreateUI(TEMP_RECT_NAME);
        temp->transform()->SetParent(itemRect->parent(), false);
        scaled = temp->GetComponent<Engine::RectTransform>();
        scaled->SetAnchors(itemRect->anchorMin(), itemRect->anchorMax());
        scaled->SetPivot(itemRect->pivot());
        scaled->SetAnchoredPosition(itemRect->anchoredPosition());
        const Engine::Rect size = itemRect->rect();
        scaled->SetSizeDelta({size.width * SCALE, size.height * SCALE});
        _tempScaledObject = temp;
    }
    _tutorial->StartNavigationIconAnimation(ViewTypes::LAYOUT_PLAY);
    _tutorial->ShowCharacterStep(CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION, scaled,
                                 [this] { End(); }, nullptr, nullptr, false, false);
}

void ShowLayoutPlayStep::End() {
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_PLAY);
    if (Engine::GameObject* temp = _tempScaledObject.Get()) Engine::Destroy(temp);
    _tempScaledObject = nullptr;
    _tutorial->HideCharacterStep();
    SendClosingEvent("Select Games Explanation");
    _tutorial->FinishTutorial();
}

// ---- leagues

void LeagueExplanationStep::ShowLeagueButton(const std::string& characterStep, bool realLeague,
                                             std::function<void()> next) {
    // Stored before the bubble is shown, since the button callbacks of both leagues read this
    // member. A missing page or panel leaves the button null, and the explanation is shown without
    // a target.
    _layoutLeague = PageOf<LayoutLeague>(_viewsManager, ViewTypes::LAYOUT_LEAGUE);
    _tutorial->StartNavigationIconAnimation(ViewTypes::LAYOUT_LEAGUE);
    LayoutLeague* league = _layoutLeague.Get();
    ChooseLeague* choose = league ? league->_chooseLeaguePanel.Get() : nullptr;
    Engine::RectTransform* button = nullptr;
    if (choose) button = RectOf(realLeague ? choose->GetRealLeagueButton() : choose->GetFakeLeagueButton());
    _tutorial->ShowCharacterStep(characterStep, button, std::move(next), nullptr, nullptr, false, false);
}

void LeagueExplanationStep::ShowRanking() {
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_LEAGUE);
    LayoutLeague* league = _layoutLeague.Get();
    _tutorial->ShowCharacterStep(CharacterStepTypes::LEAGUE_RANKING_EXPLANATION,
                                 league ? RectOf(league->_playerItem.Get()) : nullptr, [this] { End(); }, nullptr,
                                 nullptr, false, false);
    // The bubble's Next and the popup both lead to End, so it can run twice. The popup belongs to
    // the page and may answer late, hence the WhileAlive wrapper.
    if (league) league->ShowPopupLeagueInfo(WhileAlive([this] { End(); }));
}

void LeagueExplanationStep::Close(const std::string& property) {
    _tutorial->HideCharacterStep();
    // Guards the event alone. If Next and then the popup call in, the first sends it and the
    // second skips it, while hiding and finishing are asked for both times.
    if (!_sendedEngagementEvent) {
        _sendedEngagementEvent = true;
        SendClosingEvent(property);
    }
    _tutorial->FinishTutorial();
}

void ShowLeagueFakeExplanationStep::OnEnter() {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("LeaguesScreen", "unlock", "Fake", false, false);
    ShowLeagueButton(CharacterStepTypes::LEAGUE_FAKE_EXPLANATION, false, [this] {
        // The ranking is explained from the swap's callback, once the page shows practice money.
        // Without a page there is no swap to wait for, so the ranking step runs directly.
        if (LayoutLeague* page = _layoutLeague.Get())
            page->SwapCurrency(false, false, WhileAlive([this] { ShowRanking(); }));
        else
            ShowRanking();
    });
}

void ShowLeagueFakeExplanationStep::End() { Close("Fake League Explanation Tutorial"); }

void ShowLeagueRealExplanationStep::OnEnter() {
    // A build without payments shows no bubble here, but still goes through End, so the section is
    // finished and the event sent.
    if (AppAccess::IsNoPaymentsBuild()) {
        End();
        return;
    }
    ShowLeagueButton(CharacterStepTypes::LEAGUE_REAL_EXPLANATION, true, [this] {
        // Asked when Next is tapped, not on entry, so the branch follows the deposit state of that
        // moment.
        if (_dataManager && _dataManager->GetDepositDone())
            PrepareRanking();
        else
            ShowNoDeposit();
    });
}

void ShowLeagueRealExplanationStep::PrepareRanking() {
    if (LayoutLeague* league = _layoutLeague.Get())
        league->SwapCurrency(true, false, WhileAlive([this] { ShowRanking(); }));
    else
        ShowRanking();
}

void ShowLeagueRealExplanationStep::ShowNoDeposit() {
    LayoutLeague* league = _layoutLeague.Get();
    ChooseLeague* choose = league ? league->_chooseLeaguePanel.Get() : nullptr;
    // This bubble offers two ways out: the first callback ends the explanation, the second leads
    // to the wallet.
    _tutorial->ShowCharacterStep(CharacterStepTypes::LEAGUE_REAL_EXPLANATION_2,
                                 choose ? RectOf(choose->GetRealLeagueButton()) : nullptr, [this] { End(); },
                                 [this] { GoToWallet(); }, nullptr, false, false);
}

void ShowLeagueRealExplanationStep::GoToWallet() {
    // The section stays on the league tab without a deposit: its bubble must not stay over the wallet.
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_LEAGUE);
    _tutorial->HideCharacterStep();
    _tutorial->FinishTutorial();
    // Fired after the bubble is hidden and the section finished; the triggers use no member of the
    // step.
    UIEvents::Trigger_LayoutItemShown(PAGE_WALLET);
    UIEvents::Trigger_GoLayout(PAGE_WALLET);
}

void ShowLeagueRealExplanationStep::End() {
    // Needed here because End is also reached without ShowRanking, from the no-deposit bubble,
    // which leaves the icon animating.
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_LEAGUE);
    Close("Real League Explanation Tutorial");
}

// ---- register

void ShowRegisterExplanationStep::OnEnter() {
    _tutorial->ShowCharacterStep(
        CharacterStepTypes::REGISTER_EXPLANATION, nullptr,
        [this] {
            // Looked up on the tap rather than on entry, so it is the view in front at that time;
            // another kind of view gives null and is left alone.
            registerView = _viewsManager ? dynamic_cast<RegisterView*>(_viewsManager->Current()) : nullptr;
            if (RegisterView* view = registerView.Get()) view->ChangeNativeComponentVisibility(true);
            _tutorial->HideCharacterStep();
            _tutorial->FinishTutorial();
        },
        nullptr, nullptr, false, false);
}

void ShowRegisterRewardStep::OnEnter() {
    _tutorial->ShowCharacterStep(CharacterStepTypes::REGISTER_REWARD_EXPLANATION, nullptr, [this] { End(); },
                                 [this] { OpenRegister(); }, [this] { End(); }, false, false);
}

void ShowRegisterRewardStep::OpenRegister() {
    // The open view is closed and the lobby hidden before the register screen opens, so neither
    // stays behind it. End comes last and takes the character away.
    if (_viewsManager) _viewsManager->ForceClose();
    ResetBackground(uiManager);
    if (uiManager) uiManager->HideAllUI();
    if (_viewsManager) _viewsManager->OpenRegister(nullptr);
    End();
}

void ShowRegisterRewardStep::End() {
    _tutorial->HideCharacterStep();
    SendClosingEvent("Show Register reward explanation");
    _tutorial->FinishTutorial();
}

}  // namespace VEDErire
