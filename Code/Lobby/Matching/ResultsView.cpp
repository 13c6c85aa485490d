/*
 * Opens, draws and closes the match result screen. Populate moves the panels into the scroll,
 * hides the view and asks for the network status; the answer leads to Draw, which takes the match
 * from the arguments and passes one shared record through the panels in a fixed order. Draw then
 * starts the short routines for vibration, scrolling and adverts, and reports that drawing has
 * ended. When the view is hidden, the panels go back to their waiting place with their saved
 * layout and the flying items are destroyed. Event handlers are removed before they are added, so
 * opening the view again does not register them twice.
 */
#include "Code/Lobby/Matching/ResultsView.h"

#include "Code/Analytics/AdController.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/MatchAnalytics.h"
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/Results/InfoPanelRV.h"
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"
#include "Code/Lobby/Matching/Results/MultiPlayerPanelRV.h"
#include "Code/Lobby/Matching/Results/SubMedalPanelRV.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Animations/SequentialAnimation.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/UI/Widgets/LightAnim.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::App;
using AppAccess::Data;
using AppAccess::Ui;
using AppAccess::Views;

// Accepts a match by value, by shared pointer or by plain pointer to const, and returns a copy, so
// the panels can change it without touching the sender's record. std::any matches exact types: a
// pointer to a non-const match is not recognised and gives no match, as does a null pointer.
std::optional<MatchEndData> MatchFrom(const std::any& arg) {
    if (const auto* match = std::any_cast<MatchEndData>(&arg)) return *match;
    if (const auto* shared = std::any_cast<std::shared_ptr<MatchEndData>>(&arg); shared && *shared)
        return **shared;
    if (const auto* pointer = std::any_cast<const MatchEndData*>(&arg); pointer && *pointer) return **pointer;
    return std::nullopt;
}

Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? dynamic_cast<Engine::RectTransform*>(component->transform()) : nullptr;
}

// Copies anchors, position and size; the pivot and scale stay as they are.
void CopyLayout(const Engine::RectTransform& from, Engine::RectTransform& to) {
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetSizeDelta(from.sizeDelta());
}

}  // namespace

std::string ResultsView::OwnId() const {
    DataManager* data = Data();
    if (!data) return {};
    const std::string local = data->GetLocalPlayerId();
    // The profile's id stands in while no local id is stored. Without a data manager the id is
    // empty.
    return local.empty() ? data->GetPlayerData().playerId : local;
}

// The order is the order in the scroll, as Populate attaches the panels one after another. The
// money animation is left out because it covers the whole screen and stays where it is.
std::vector<Engine::GameObject*> ResultsView::Panels() const {
    std::vector<Engine::GameObject*> panels;
    auto add = [&panels](Engine::Component* panel) {
        if (panel) panels.push_back(panel->gameObject());
    };
    add(medalPanelRV.Get());
    add(subMedalPanelRV.Get());
    add(multiPlayersPanelRV.Get());
    add(buttonsPanelRV.Get());
    add(infoPanelRV.Get());
    return panels;
}

// ---------------------------------------------------------------- opening

void ResultsView::Init() {
    View::Init();
    endDrawn = false;
    // Pairs with the Add below, so one press leads to one GoBack.
    if (Engine::Button* back = backButton.Get()) back->onClick.Remove(this, &ResultsView::GoBack);
    if (UIManager* ui = Ui())
        if (LayoutManager* layout = ui->layoutManager()) layout->HideAll();
    CheckAvailabilityBackButton();
    if (Engine::Button* back = backButton.Get()) back->onClick.Add(this, &ResultsView::GoBack);
    EventsManager::OnUnSubscribe.Remove(this, &ResultsView::UnsucribeAll);
    EventsManager::OnUnSubscribe.Add(this, &ResultsView::UnsucribeAll);
    UIEvents::OnViewHidden.Remove(this, &ResultsView::Hidden);
    UIEvents::OnViewHidden.Add(this, &ResultsView::Hidden);
    _listening = true;
    MatchAnalytics::SendStartOnboardingEngagementEvent("Ob_Result_Screen");
}

// Shows the last drawn match again from the arguments that Draw kept.
void ResultsView::FastInit() {
    endDrawn = false;
    if (UIManager* ui = Ui())
        if (LayoutManager* layout = ui->layoutManager()) layout->HideAll();
    // A copy is needed: Draw assigns populateInfo, possibly before Populate has finished reading
    // its arguments.
    const std::vector<std::any> stored = populateInfo;
    Populate(stored);
}

void ResultsView::Localize() {}

void ResultsView::ClearListeners() {
    if (Engine::Button* back = backButton.Get()) back->onClick.Remove(this, &ResultsView::GoBack);
}

// The back button is for results opened from the games list; after play the player leaves through
// the buttons panel.
void ResultsView::CheckAvailabilityBackButton() {
    if (Engine::Button* back = backButton.Get()) back->gameObject()->SetActive(comeFromGamesView);
}

void ResultsView::Populate(const std::vector<std::any>& args) {
    // Must come before the move below, while the panels still have their home layout.
    SaveElementsStates();
    // Hidden until Draw switches it on again, so the old result is not seen while the network
    // status is awaited.
    gameObject()->SetActive(false);
    // Into the scroll's list first: the panels lay themselves out where they are shown.
    Engine::RectTransform* target = verticalContent.Get();
    for (Engine::GameObject* panel : Panels())
        if (target) panel->transform()->SetParent(target, false);
    // The network answer may come after this call has returned, so the callback gets its own copy
    // of the arguments. The view goes in as a Ref and is looked up again, because it may be
    // destroyed by then.
    const std::vector<std::any> kept = args;
    Engine::Ref<ResultsView> self(this);
    auto draw = [self, kept](int status) {
        if (ResultsView* view = self.Get()) view->Draw(status, kept);
    };
    ZUVManager* app = App();
    // Without a network controller there is nobody to ask, so the view draws at once as if
    // connected.
    if (NetworkController* network = app ? app->GetNetworkController() : nullptr)
        network->CheckStatusNetworkConnection(draw);
    else
        draw(static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE));
    if (MultiPlayerPanelRV* players = multiPlayersPanelRV.Get()) players->MoveTop();
    // The win sequence follows the match being shown, not the one shown before.
    const std::optional<MatchEndData> incoming = args.empty() ? std::nullopt : MatchFrom(args[0]);
    const bool* fromGames = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
    if (incoming && incoming->IsPlayerWinner(OwnId()) && !(fromGames && *fromGames))
        if (SequentialAnimation* win = _resultWinAnimation.Get()) win->ExecuteAnimations(true);
    if (DataManager* data = Data()) data->IsHotMatches = false;
}

void ResultsView::Draw(int networkStatus, const std::vector<std::any>& args) {
    gameObject()->SetActive(true);
    // The arguments are the match and whether the player came from the games list. More than two
    // count as an invalid call, which closes the view.
    const bool invalid = args.size() > 2;
    if (networkStatus == 0) {
        if (invalid)
            if (ViewsManager* views = Views()) views->ForceClose();
        return;
    }
    // Kept for FastInit, which draws the same match again.
    populateInfo = args;
    // Reset first, so a missing or wrongly typed flag means the player came from play.
    comeFromGamesView = false;
    if (args.size() > 1)
        if (const bool* fromGames = std::any_cast<bool>(&args[1])) comeFromGamesView = *fromGames;
    CheckAvailabilityBackButton();
    if (args.size() > 1) {
        _matchEndData = MatchFrom(args[0]);
        if (!_matchEndData) Log::Show("ResultsView: the match to show is missing", Log::LogType::ERROR);
    }
    if (_matchEndData) {
        BetDefinition& bet = _matchEndData->bet;
        // For player counts other than 0 and 2 the bet's type is worked out from the main prize.
        // This comes before the panels and CheckingForvideo read the record.
        if (bet.multiPlayer != 0 && bet.multiPlayer != 2)
            bet.type = BetDefinition::GetBetType({bet.mainPrize}).potType;
    }
    if (invalid) {
        if (ViewsManager* views = Views()) views->ForceClose();
        LaunchError();
    } else {
        // Upper case on the record's side lets a lower-case status count as ended too.
        const bool ended =
            _matchEndData && CardTexts::Upper(_matchEndData->status) == MatchEndData::MATCH_STATUS_END;
        if (Engine::Text* header = m_headerTitle.Get())
            header->SetText(CardTexts::Localized(
                ended ? "#POP_GAME_RESULT_HEADER_TEXT" : "#RESULTS_VIEW_HEADER_TITLE", true));
        CheckAvailabilityBackButton();
        // The panels share the record: the prize, player-list and buttons panels change it.
        MatchEndData none;
        MatchEndData& shown = _matchEndData ? *_matchEndData : none;
        MedalPanelRV* medal = medalPanelRV.Get();
        // A missing medal panel or a failed set-up raises the error, yet the remaining panels are
        // still filled.
        if (!medal || !medal->SetUp(shown, false)) LaunchError();
        // Must stay ahead of the later panels, since it writes the earnings of two-player wins and
        // draws into the shared record.
        if (SubMedalPanelRV* prize = subMedalPanelRV.Get()) prize->SetUp(shown, false);
        if (MultiPlayerPanelRV* players = multiPlayersPanelRV.Get()) {
            players->gameObject()->SetActive(true);
            players->SetUp(shown, comeFromGamesView);
        }
        if (ButtonsPanelRV* buttons = buttonsPanelRV.Get())
            buttons->SetUp(shown, comeFromGamesView, _resultWinAnimation.Get());
        if (InfoPanelRV* info = infoPanelRV.Get()) info->SetUp(shown, comeFromGamesView);
        if (AnimPanelRV* money = animPanelRV.Get()) money->SetUp(shown);
        DataManager* data = Data();
        // Vibrates for a fresh win only, and only if the player has left vibration switched on.
        if (CheckPlayerWonAndComeFromGameplay() && data && data->IsLocalVibrationOn())
            StartRoutine(Vibrate());
        StartRoutine(ShowBumps());
        CheckForVideoOrPopUp();
        Engine::Canvas::ForceUpdateCanvases();
    }
    // Also reached after an invalid call, so listeners are told and the loading screen goes away
    // in that case too.
    OnEndDrawn.Invoke();
    endDrawn = true;
    UIEvents::Trigger_HideLoading(false);
}

bool ResultsView::CheckPlayerWonAndComeFromGameplay() const {
    return _matchEndData && _matchEndData->IsPlayerWinner(OwnId()) && !comeFromGamesView;
}

// The screen cannot be used without its match, so confirming the alert leads back. GoBack removes
// this handler again, which keeps later alerts from closing the view.
void ResultsView::LaunchError() {
    if (PopsManager* pops = App() ? App()->PopsManager() : nullptr) pops->ShowCriticalError(true);
    UIEvents::OnAlertOk.Remove(this, &ResultsView::GoBack);
    UIEvents::OnAlertOk.Add(this, &ResultsView::GoBack);
}

Engine::Routine ResultsView::Vibrate() {
    for (int i = 0; i < 3; ++i) {
        Engine::Haptics::Vibrate();
        // Three pulses need two pauses, so there is no wait after the last one.
        if (i < 2) co_await Engine::WaitSeconds(VIBRATION_GAP_SECONDS);
    }
}

// ---------------------------------------------------------------- adverts

void ResultsView::CheckForVideoOrPopUp() {
    // An old result from the games list brings no advert; after play the match record itself
    // decides.
    if (comeFromGamesView || !_matchEndData ||
        !_matchEndData->noFtdPlayersMonetizationActions.showInterstitial)
        return;
    ZUVManager* app = App();
    AdController* adverts = app ? app->adController() : nullptr;
    if (adverts && adverts->HasAds()) adverts->WatchInterstitial(INTERSTITIAL_PLACEMENT);
}

void ResultsView::ShowInterstitial() {
    ZUVManager* app = App();
    AdController* adverts = app ? app->adController() : nullptr;
    if (adverts && adverts->HasAds()) adverts->WatchInterstitial(INTERSTITIAL_PLACEMENT);
}

Engine::Routine ResultsView::ShowBumps() {
    // First frame: the notification prompt and a nudge that makes the content lay out again.
    MatchAnalytics::RegisterForNotification();
    if (Engine::VerticalLayoutGroup* group = content.Get()) {
        group->SetSpacing(group->spacing() + 0.01f);
        group->SetSpacing(group->spacing() - 0.01f);
    }
    // The scroll position depends on the content's height, so the layout gets a frame to settle
    // before the list is moved.
    co_await Engine::EndOfFrame{};
    Engine::Canvas::ForceUpdateCanvases();
    // In a vertical list the position 1 is the top. If no scroll was assigned, the first one found
    // among the children is used.
    if (Engine::ScrollRect* list = scroll ? scroll.Get() : GetComponentInChildren<Engine::ScrollRect>(true))
        list->SetVerticalNormalizedPosition(1);
    co_await Engine::EndOfFrame{};
    UIManager* ui = Ui();
    const std::string pack = _matchEndData ? _matchEndData->engagementPack : std::string();
    // When the starter pack check returns true the routine ends here, so no video is offered on
    // top of it.
    if (ui && ui->CheckStarterPackLevel(pack, true)) co_return;
    DataManager* data = Data();
    if (!data || data->GetPlayerData().playerId.empty()) {
        Log::Show("No Player Data Loaded : ERROR DE ResultView -- ESPECIAL INFO (Network Error) no player",
                  Log::LogType::ERROR);
        co_return;
    }
    // SHOW_AD_PREFERENCE is set to 1 by ShowVideo, so one offered video blocks the next until the
    // value is cleared.
    if (data->GetPlayerData().ad.mediation && Engine::Preferences::GetInt(SHOW_AD_PREFERENCE, 0) == 0 &&
        !comeFromGamesView)
        CheckingForvideo();
}

// Offers a video for a practice-coin win once the player has enough such matches. The
// missing-stats test stands first because the later tests read the stats.
void ResultsView::CheckingForvideo() {
    DataManager* data = Data();
    if (!data || !data->IsActiveAdvertising || !_matchEndData) return;
    const PlayerData& player = data->GetPlayerData();
    const Stats* stats = data->PlayerStats();
    const std::string me = OwnId();
    if (!stats || _matchEndData->bet.type != PlayBaseModeData::CURRENCY_TYPE_FAKE ||
        _matchEndData->winner != me || stats->noFtdMatchesGG < player.ad.minMatches)
        return;
    const bool guest = player.email.empty();
    const int won = stats->noFtdWonMatchesGG;
    // Players without an e-mail get one at every second win, others at every fifth: with 4 wins
    // only the guest does, with 10 both do. A count of 0 also passes.
    if ((guest && won % 2 == 0) || (!guest && won % 5 == 0)) ShowVideo();
}

void ResultsView::ShowVideo() {
    ZUVManager* app = App();
    AdController* adverts = app ? app->adController() : nullptr;
    if (!adverts || !adverts->HasAds()) return;
    // The callback holds nothing from this view, which may be gone when the answer comes; it
    // fetches the manager anew.
    CheckNetwork(app, [](int status) {
        if (status != static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE)) return;
        // A video asked for from a result: the next results offer none until the flag is cleared.
        Engine::Preferences::SetInt(SHOW_AD_PREFERENCE, 1);
        // Nothing is granted for this video, so no result is awaited.
        ZUVManager* manager = ZUVManager::Instance();
        if (AdController* facade = manager ? manager->AdController() : nullptr) facade->WatchVideoAd(false, "", "");
    });
}

// ---------------------------------------------------------------- leaving

void ResultsView::UpdateAnimList(Engine::GameObject* item) {
    if (item) itemList.emplace_back(item);
}

void ResultsView::GoBack() {
    // The sequence and the money are stopped before the view changes, so they do not run on over
    // the next screen.
    if (SequentialAnimation* win = _resultWinAnimation.Get()) win->StopAnimations();
    UIEvents::OnAlertOk.Remove(this, &ResultsView::GoBack);
    if (AnimPanelRV* money = animPanelRV.Get()) money->Anim = false;
    if (ViewsManager* views = Views()) views->GoBack();
}

void ResultsView::Hidden(const std::string& /*type*/) {
    ViewsManager* views = Views();
    // The event reports views by type, but the test is on the current view: the clean-up runs only
    // while that is the result screen.
    if (!views || views->CurrentType() != ViewTypes::MATCH_RESULT) return;
    // The panels have to be home again before the next Populate, because SaveElementsStates skips
    // saving while they are in the scroll.
    RestoreElementsStates();
    if (MedalPanelRV* medal = medalPanelRV.Get())
        if (LightAnim* lights = medal->lights.Get()) lights->StopAnim();
    if (AnimPanelRV* money = animPanelRV.Get()) money->StopAnim();
    for (Engine::Ref<Engine::GameObject>& item : itemList) {
        if (Engine::GameObject* go = item.Get()) {
            // The movement is stopped before its object is destroyed. The list is emptied
            // afterwards, so the next result starts with none.
            if (AnimItem* flying = go->GetComponent<AnimItem>()) flying->StopAnimate();
            Engine::Destroy(go);
        }
    }
    itemList.clear();
    MatchAnalytics::SendOnboardingEngagementEvent("Ob_Result_Screen", "Complete", -1,
                                                  MatchAnalytics::MatchesPlayed(), "", "", false);
}

// Takes back what Init and LaunchError registered, including this handler itself. A second call,
// as from OnDestroy, finds nothing left to remove.
void ResultsView::UnsucribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &ResultsView::UnsucribeAll);
    UIEvents::OnAlertOk.Remove(this, &ResultsView::GoBack);
    UIEvents::OnViewHidden.Remove(this, &ResultsView::Hidden);
    ClearListeners();
    _listening = false;
}

void ResultsView::OnDestroy() {
    UnsucribeAll();
    View::OnDestroy();
}

// ---------------------------------------------------------------- panel layout

void ResultsView::SaveElementsStates() {
    auto keep = [this](Engine::Ref<Engine::RectTransform>& placeholder, const char* name,
                       Engine::Component* panel) {
        Engine::RectTransform* rect = RectOf(panel);
        if (!rect) return;
        // Made on the first save and reused after that. It sits under the panel's own parent, so
        // it also remembers where home is.
        if (!placeholder) {
            Engine::Transform* home = rect->parent() ? rect->parent() : transform();
            Engine::GameObject* made = Engine::GameObject::CreateUI(name, home);
            placeholder = dynamic_cast<Engine::RectTransform*>(made->transform());
        }
        if (Engine::RectTransform* kept = placeholder.Get()) CopyLayout(*rect, *kept);
    };
    // Only while the panels are at home: a second population must not take the scroll's layout.
    Engine::RectTransform* target = verticalContent.Get();
    Engine::Component* players = multiPlayersPanelRV.Get();
    // The player list stands for all panels here, as they are moved together.
    if (players && target && players->transform()->parent() == target) return;
    keep(_restoreMultiplayer, "restoreMultiplayerPanel", players);
    keep(_restoreSubmedal, "restoreSubmedalPanel", subMedalPanelRV.Get());
}

void ResultsView::RestoreElementsStates() {
    Engine::RectTransform* placeholder = _restoreMultiplayer.Get();
    Engine::Transform* home = placeholder ? placeholder->parent() : nullptr;
    // Without a saved placeholder the home is unknown, so the panels stay where they are.
    if (!home) return;
    // Moving comes first and the layout second: the scroll's group has changed the position, and
    // anchors refer to the new parent.
    for (Engine::GameObject* panel : Panels()) panel->transform()->SetParent(home, false);
    if (Engine::RectTransform* rect = RectOf(multiPlayersPanelRV.Get())) CopyLayout(*placeholder, *rect);
    if (Engine::RectTransform* rect = RectOf(subMedalPanelRV.Get()); rect && _restoreSubmedal)
        CopyLayout(*_restoreSubmedal, *rect);
}

}  // namespace VEDErire
