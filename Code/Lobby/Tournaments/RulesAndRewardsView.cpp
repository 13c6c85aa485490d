/*
 * Shows what a tournament costs and pays, and takes the player from its play button into a game
 * turn. Populate receives the mode, takes the record out of it and draws the header, the
 * countdown, the fee and the reward rows. A press on play then runs a chain of steps: fee check,
 * location check, turn request, turn start, game. The later steps are event handlers that are
 * attached just before the request they answer and detached when it is answered or fails.
 * currentTournament and m_tournamentModeData are shared by the whole chain, so Populate has to
 * succeed before a turn can be asked for.
 */
#include "Code/Lobby/Tournaments/RulesAndRewardsView.h"

#include <algorithm>
#include <cctype>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/Play/EventRulesPanel.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Lobby/Rules/RulesAndRewardsItem.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ErrorTranslator.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::App;
using AppAccess::Data;

// Changes ASCII letters alone, whatever the locale: the bytes of a multi-byte UTF-8 letter fall
// outside a-z and pass through, so "café" becomes "CAFé".
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Used to compare currency ids without regard to case, so "GG" and "gg" read the same.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A label that is not assigned, or whose object is gone, is skipped, so the callers can write each
// text without a check of their own.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

// ---------------------------------------------------------------- opening

void RulesAndRewardsView::Init() {
    // The base part runs first. Each handler below is removed before it is added, so that a second
    // Init of the same view does not leave one press calling the handler twice.
    View::Init();
    DataManager* data = Data();
    // This is a copy of the configured location, not a link to it: OnGetLocalGeoData therefore has
    // to change both. Without a configuration the value held so far stays.
    if (const ConfigAppData* config = data ? data->AppConfig() : nullptr) m_geolocation = config->geo;
    if (Engine::Button* back = goBackButton.Get()) {
        back->onClick.Remove(this, &RulesAndRewardsView::GoBack);
        back->onClick.Add(this, &RulesAndRewardsView::GoBack);
    }
    if (Engine::Button* play = playButton.Get()) {
        play->onClick.Remove(this, &RulesAndRewardsView::OnClickButton);
        play->onClick.Add(this, &RulesAndRewardsView::OnClickButton);
    }
    if (Engine::Button* rules = rulesButton.Get()) {
        rules->onClick.Remove(this, &RulesAndRewardsView::OnClickRulesButton);
        rules->onClick.Add(this, &RulesAndRewardsView::OnClickRulesButton);
    }
    // GoBack reads this flag to decide whether to reload the play data, so an error from an
    // earlier opening must not carry over. The play button is enabled again for the same reason:
    // an earlier turn may have left it disabled.
    m_isErrorFromRestrictedGeoEvent = false;
    SetPlayInteractable(true);
    // No top bar or navigation bar over this view.
    if (layoutManager) layoutManager->HideAll();
    EventsManager::OnUnSubscribe.Remove(this, &RulesAndRewardsView::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &RulesAndRewardsView::UnsubscribeAll);
    // The group is looked up on the list's own object; if there is none, Spacing falls back to 0
    // and the rows touch one another.
    if (Engine::RectTransform* content = contentRewardsSV.Get())
        verticalLayoutGroup = content->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
}

void RulesAndRewardsView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
}

// Expects a shared_ptr<TournamentBaseMode> in the first argument. any_cast matches the exact type,
// so a shared_ptr to a derived mode is not recognised and has to be converted by the caller.
// Without a mode it logs and returns before touching the state, which leaves the former tournament
// in place.
void RulesAndRewardsView::Populate(const std::vector<std::any>& args) {
    std::shared_ptr<TournamentBaseMode> mode;
    if (!args.empty()) {
        if (const auto* given = std::any_cast<std::shared_ptr<TournamentBaseMode>>(&args[0])) mode = *given;
    }
    if (!mode) {
        Log::Show("RulesAndRewardsView: opened without a tournament; nothing to show", Log::LogType::ERROR);
        return;
    }
    populateInfo = args;
    currentTournament = mode;
    // A blocked event can be read but not played, so the play button goes both here and in the
    // rules panel, which has its own way into OnClickButton.
    const bool blocked = currentTournament->GetBlockedEventCell();
    if (Engine::Button* play = playButton.Get()) play->gameObject()->SetActive(!blocked);
    if (EventRulesPanel* panel = _eventRulesPanel.Get()) panel->ShowPlayButton(!blocked);
    SetOwner(nullptr);
    // The record, kept alive by the mode that holds it.
    TournamentModeData* record = currentTournament->Tournament();
    // The aliasing constructor makes a pointer that aims at the record but counts as an owner of
    // the mode. The record is not deleted through it, and writes such as the token and the topic
    // id land in the mode's own record.
    m_tournamentModeData = record ? std::shared_ptr<TournamentModeData>(currentTournament, record) : nullptr;
    if (!m_tournamentModeData)
        Log::Show("RulesAndRewardsView: the mode carries no tournament record", Log::LogType::ERROR);
    // Both calls read the members set above: the rewards come from the record, and Localize picks
    // its header by the record's type.
    PopulateRewardsScrollView();
    Localize();
}

// Without a record the type is an empty string, so the header for ordinary tournaments is used.
void RulesAndRewardsView::Localize() {
    Write(m_headerTitle, Text(TournamentType() == TournamentModeData::TOURNAMENT_TYPE_EVENT
                                  ? "#RULES_AND_REWARDS_HEADER_EVENT"
                                  : "#RULES_AND_REWARDS_HEADER",
                              true));
    Write(_playText, Text("#PLAY", true));
    Write(_rulesText, Text("#TOURNAMENT_RULES_TEXT", true));
}

// The back button loses just this view's handler, while the play and rules buttons are emptied of
// every handler, including those added from elsewhere.
void RulesAndRewardsView::ClearListeners() {
    if (Engine::Button* back = goBackButton.Get()) back->onClick.Remove(this, &RulesAndRewardsView::GoBack);
    if (Engine::Button* play = playButton.Get()) play->onClick.Clear();
    if (Engine::Button* rules = rulesButton.Get()) rules->onClick.Clear();
}

void RulesAndRewardsView::Hidden(const std::string& /*type*/) {}

void RulesAndRewardsView::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &RulesAndRewardsView::UnsubscribeAll);
    ErrorManager::OnServerError.Remove(this, &RulesAndRewardsView::OnError);
    EventsManager::OnTournamentRegistered.Remove(this, &RulesAndRewardsView::TournamentRegistered);
    ClearListeners();
}

void RulesAndRewardsView::OnDestroy() {
    // A pooled view can go with its scene while a request of it is still out.
    EventsManager::OnUnSubscribe.Remove(this, &RulesAndRewardsView::UnsubscribeAll);
    // Server events are static and outlive the view, so handlers left on them would call into a
    // destroyed object. The picture load is stopped for a like reason: it was started with this
    // view and its background image.
    DetachTurnHandlers();
    if (m_backgroundLoader) m_backgroundLoader->StopImageLoader();
    View::OnDestroy();
}

// Leaves the view in a fixed order: close it, bring back the bars that opening it hid, then
// announce the play page. If the last error was the restricted-location code, the play data is
// requested again first.
void RulesAndRewardsView::GoBack() {
    if (m_isErrorFromRestrictedGeoEvent) {
        // The list must no longer offer the event the player's location does not allow.
        DataManager* data = Data();
        if (PlayFacade* facade = data ? data->GetPlayFacade() : nullptr) facade->GetPlayData();
    }
    ZUVManager* app = App();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr) views->ForceClose();
    if (ui) ui->ShowAllUI();
    UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
}

void RulesAndRewardsView::OnClickRulesButton() {
    EventRulesPanel* panel = _eventRulesPanel.Get();
    if (!panel || !currentTournament) return;
    // The callback may run after the view has gone. It holds a Ref instead of a bare this and asks
    // it again at that moment, so a late press does nothing.
    Engine::Ref<RulesAndRewardsView> self(this);
    // Play in the panel enters at OnClickButton, the same entry as the view's own button, so it
    // passes the same fee and location checks.
    panel->Show(currentTournament->GetRules(), [self] {
        if (RulesAndRewardsView* view = self.Get()) view->OnClickButton();
    });
}

// ---------------------------------------------------------------- the screen

void RulesAndRewardsView::PopulateRewardsScrollView() {
    if (!currentTournament) return;
    const std::string endText = currentTournament->GetEndDate();
    // An end date that cannot be read leaves this empty; the rest of the screen is still drawn and
    // just the countdown is left out.
    std::optional<Engine::DateTime> end = Engine::DateTime::ParseRoundTrip(endText);
    if (end) end = end->ToLocalTime();
    std::string players = currentTournament->GetPlayers();

    // Rows of the former tournament are hidden as well as destroyed, so they are out of sight
    // whatever the moment their destruction takes effect. A row already gone gives null and is
    // passed over.
    for (Engine::Ref<RulesAndRewardsItem>& row : m_rows) {
        if (RulesAndRewardsItem* item = row.Get()) {
            item->gameObject()->SetActive(false);
            Engine::Destroy(item->gameObject());
        }
    }
    m_rows.clear();
    if (Engine::RectTransform* content = contentRewardsSV.Get()) {
        // The list shrinks back to the height of one gap. FillTournamentRewards grows it row by
        // row, and if no row is made it keeps this height.
        Engine::Vector2 size = content->sizeDelta();
        size.y = 0;
        content->SetSizeDelta(size);
        size.y = Spacing();
        content->SetSizeDelta(size);
    }

    Write(titleTournament, Upper(currentTournament->GetTitle()));

    if (Chrono* time = m_time.Get()) {
        // The prefix is set before the countdown starts, so that its first text already carries
        // the clock.
        time->SetPrefix(AppTextStyles::GetEmoji("clock", EMOJI_SIZE, false) + " ");
        if (end)
            time->SetCountDownByEndDateTime(*end, true, false, false);
        else
            Log::Show("RulesAndRewardsView: the end date '" + endText + "' cannot be read; no countdown",
                      Log::LogType::WARNING);
    }

    // The mode gives an unlimited number of players as a symbol; it is swapped for the emoji
    // sprite before the line is put together.
    if (players == TournamentBaseMode::INFINITE_SYMBOL)
        players = AppTextStyles::GetEmoji("infinite", EMOJI_SIZE, false);
    Write(m_players,
          Text("#PLAYERS", true) + ": " + AppTextStyles::GetEmoji("players", EMOJI_SIZE, false) + players);

    Write(_entryTitle, Text("#PLAY_ITEM_ENTRY", true) + ": ");
    if (Engine::Text* entry = _entryValue.Get()) {
        // The styled form needs the UI manager's AppTextStyles. Without it the static formatter
        // still writes the fee, as plain text.
        const AmountType fee = currentTournament->GetEntry();
        UIManager* ui = App() ? App()->GetUIManager() : nullptr;
        if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
            styles->FormatAndStylingTextPlay(entry, fee.amount, fee.currencyId, false, false, true, false);
        else
            entry->SetText(AppTextStyles::FormatTextByCurrency(fee.amount, fee.currencyId, true, false));
    }

    if (Engine::Image* picture = background.Get(); picture && m_tournamentModeData) {
        DataManager* data = Data();
        // The loader is created on first use and then kept as a member, so that OnDestroy can stop
        // a load still running.
        if (!m_backgroundLoader) m_backgroundLoader.emplace();
        m_backgroundLoader->LoadImage(picture, m_tournamentModeData->imgUrl, true,
                                      data ? data->GetPlayerData().repoEvents : std::string(), this);
    }

    // Positions run downwards from the top, hence the negative sign: the first row starts one gap
    // below the edge.
    FillTournamentRewards(-Spacing());
}

// Makes one row for each run of neighbouring rewards with equal amounts, and one for each special
// prize. With amounts 10, 5, 5, 5, 2 at positions 1 to 5 the rows are 1-1, 2-4 and 5-5. lastY is
// the top of the next row. With a gap of 10 and rows 100 high, the rows sit at -10 and -120, and
// the list is 120, then 230 high.
void RulesAndRewardsView::FillTournamentRewards(float lastY) {
    if (!m_tournamentModeData || !currentTournament) return;
    const std::vector<Reward>& rewards = m_tournamentModeData->rewards;
    // The source holds a reference to the mode, not a copy; currentTournament keeps the mode alive
    // while the rows are filled.
    const TournamentRewardSource source(*currentTournament);
    const float spacing = Spacing();
    // Amounts are compared as text, so two rewards fall into one run when they print alike.
    auto amountText = [&rewards](std::size_t i) { return InvariantText::FromFloat(rewards[i].amount); };
    auto special = [&rewards](std::size_t i) { return Upper(rewards[i].type) == "S"; };

    std::size_t start = 0;
    std::string previous;
    for (;;) {
        // Skips the rest of the run whose row was made in the round before. In the first round
        // previous is empty and matches no amount, so nothing is skipped.
        std::size_t i = start;
        while (i < rewards.size() && amountText(i) == previous && !special(i)) ++i;
        if (i >= rewards.size()) return;
        const std::string amount = amountText(i);
        const int from = rewards[i].position;
        int to = from;
        if (!special(i)) {
            // The last of the run of equal amounts that starts here.
            for (std::size_t j = i; j < rewards.size() && amountText(j) == amount; ++j)
                to = rewards[j].position;
        }
        // A reward of 0 without a picture has nothing to show and gets no row, but the walk below
        // still moves past it.
        if (amount != "0" || !rewards[i].img.empty()) {
            Engine::RectTransform* content = contentRewardsSV.Get();
            Engine::GameObject* made = content ? Engine::Instantiate(rewardItemTemplate, content) : nullptr;
            RulesAndRewardsItem* row = made ? made->GetComponent<RulesAndRewardsItem>() : nullptr;
            // Without a usable row the template would fail in the same way for the rewards that
            // follow, so the filling ends here and the object just made is destroyed.
            if (!row) {
                Log::Show("RulesAndRewardsView: the reward row template has no reward row",
                          Log::LogType::ERROR);
                if (made) Engine::Destroy(made);
                return;
            }
            m_rows.emplace_back(row);
            // The order matters: SetConfig may write a caption, and SetPosition writes the
            // position's caption only while it is still empty.
            row->SetConfig(source, static_cast<int>(i));
            row->SetPosition(rewards[i].position, std::to_string(from), std::to_string(to));
            auto* rect = dynamic_cast<Engine::RectTransform*>(made->transform());
            const float height = rect ? rect->sizeDelta().y : 0;
            if (rect) rect->SetAnchoredPosition3D({0, lastY, 0});
            lastY -= height + spacing;
            // content cannot be null here, since a row is made only with a list to put it in.
            Engine::Vector2 size = content->sizeDelta();
            size.y = -lastY;
            content->SetSizeDelta(size);
        }
        if (special(i)) {
            // Every special prize is a row of its own.
            previous.clear();
            start = i + 1;
        } else {
            // start stays on the run's first reward; with previous now equal to its amount, the
            // next round's skip loop steps over the whole run. That is also what ends the loop
            // after the last run.
            previous = amount;
            start = i;
        }
    }
}

// The pointers are borrowed. Rows destroyed since the last fill are left out, so the result can be
// shorter than m_rows.
std::vector<RulesAndRewardsItem*> RulesAndRewardsView::RewardRows() const {
    std::vector<RulesAndRewardsItem*> rows;
    for (const Engine::Ref<RulesAndRewardsItem>& row : m_rows)
        if (RulesAndRewardsItem* item = row.Get()) rows.push_back(item);
    return rows;
}

// ---------------------------------------------------------------- the road of a turn

void RulesAndRewardsView::OnClickButton() {
    // The button is disabled before the checks, so a second press cannot start another turn
    // meanwhile. The checks that refuse the turn and OnError enable it again.
    SetPlayInteractable(false);
    Play();
}

void RulesAndRewardsView::Play() {
    // Calls the base Init by name, which sets up the managers without repeating this class's own
    // Init.
    if (!zUVManager) View::Init();
    CheckTournamentFee();
}

// Chooses the way by fee: a fee in videos opens the video popup, another fee that is not 0 goes
// through the Validator, and a fee of 0 goes straight on to the location step.
void RulesAndRewardsView::CheckTournamentFee() {
    if (!currentTournament) {
        SetPlayInteractable(true);
        return;
    }
    const AmountType fee = currentTournament->GetEntry();
    if (FeeCurrency() == PlayBaseMode::CURRENCY_VIDEOS) {
        ZUVManager* app = App();
        PopsManager* pops = app ? app->PopsManager() : nullptr;
        if (!pops) {
            Log::Show("RulesAndRewardsView: no lobby to show the videos in", Log::LogType::WARNING);
            SetPlayInteractable(true);
            return;
        }
        // The popup has to be open before Current can return it. The callback is attached next,
        // and the popup is filled last.
        pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
        Engine::Ref<RulesAndRewardsView> self(this);
        if (auto* videos = dynamic_cast<SeeVideosPopUp*>(pops->Current()))
            videos->_callback = [self] {
                if (RulesAndRewardsView* view = self.Get()) view->CheckLocalizationAndRealMoney();
            };
        // The second argument is wrapped in std::string because a bare literal would be stored in
        // the std::any as const char*, which an any_cast to std::string does not match.
        pops->Populate({InvariantText::FromFloat(fee.amount), std::string("TOURNAMENT")});
        return;
    }
    if (fee.amount != 0) {
        ZUVManager* app = App();
        Validator* checks = app ? app->GetValidator() : nullptr;
        if (!checks) {
            Log::Show("RulesAndRewardsView: no entry checks outside the lobby", Log::LogType::WARNING);
            SetPlayInteractable(true);
            return;
        }
        Engine::Ref<RulesAndRewardsView> self(this);
        // The first callback goes on to the turn itself, the second starts the fee check over.
        // ALL_OK lets this call continue below; with another answer the way on is through the
        // callbacks.
        const Validator::ValidationResponse answer = checks->ValidatePlay(
            fee.currencyId, fee.amount,
            [self] {
                if (RulesAndRewardsView* view = self.Get()) view->StartEntryTournament();
            },
            [self] {
                if (RulesAndRewardsView* view = self.Get()) view->CheckTournamentFee();
            });
        // Any other answer has opened its own popup already.
        if (answer != Validator::ValidationResponse::ALL_OK) {
            SetPlayInteractable(true);
            return;
        }
    }
    CheckLocalizationAndRealMoney();
}

// Asks for the location when three things hold: the fee is not in gg, the player has made a
// deposit, and the tournament is not an event. Events are left to GetTurn, which has a location
// check of its own. Without player data the deposit counts as not made.
void RulesAndRewardsView::CheckLocalizationAndRealMoney() {
    DataManager* data = Data();
    const bool deposited = data && data->GetPlayerData().depositDone;
    if (Lower(FeeCurrency()) != "gg" && deposited &&
        TournamentType() != TournamentModeData::TOURNAMENT_TYPE_EVENT) {
        ZUVManager* app = App();
        if (GeolocationGPS* location = app ? app->geoLocalization() : nullptr) {
            Engine::Ref<RulesAndRewardsView> self(this);
            location->TakeLocalization(
                [self](bool success) {
                    if (RulesAndRewardsView* view = self.Get()) view->OnGetLocalization(success);
                },
                false, false);
            return;
        }
        Log::Show("RulesAndRewardsView: no location service; the turn is asked for without it",
                  Log::LogType::WARNING);
    }
    StartEntryTournament();
}

// Without a location the turn is not asked for, and the view is left altogether.
void RulesAndRewardsView::OnGetLocalization(bool success) {
    if (success)
        StartEntryTournament();
    else
        GoBack();
}

void RulesAndRewardsView::StartEntryTournament() {
    GetTurn();
}

// Asks the server for a turn. An event with a granularity set needs a matching location first: one
// found by IP that passes is enough, otherwise the device is asked. Other tournaments go straight
// to the request.
void RulesAndRewardsView::GetTurn() {
    DataManager* data = Data();
    if (!data || !m_tournamentModeData) {
        Log::Show("RulesAndRewardsView: no platform to ask for the turn", Log::LogType::ERROR);
        SetPlayInteractable(true);
        return;
    }
    // Shown after the guard above, so the early return has no loading screen to take down.
    UIEvents::Trigger_ShowLoading();
    // Stars and real money both play as REAL; only practice money is GG.
    data->gameMode = Lower(FeeCurrency()) == "gg" ? DataManager::GameMode::GG : DataManager::GameMode::REAL;
    // The handlers are attached before the request goes out, so that a quick answer finds them.
    // Removing them first keeps a repeated attempt from being answered twice.
    EventsManager::OnTournamentRegistered.Remove(this, &RulesAndRewardsView::TournamentRegistered);
    EventsManager::OnTournamentRegistered.Add(this, &RulesAndRewardsView::TournamentRegistered);
    ErrorManager::OnServerError.Remove(this, &RulesAndRewardsView::OnError);
    ErrorManager::OnServerError.Add(this, &RulesAndRewardsView::OnError);
    const std::string id = m_tournamentModeData->id;
    if (PlayFacade* facade = data->GetPlayFacade()) m_tournamentModeData->topicId = facade->GetTopicId(id);
    const std::string& granularity = m_tournamentModeData->geo.granularity;
    if (TournamentType() == TournamentModeData::TOURNAMENT_TYPE_EVENT && !granularity.empty()) {
        const bool satisfied = m_geolocation.GranularityValidation(granularity);
        Engine::Debug::Log(
            std::string("m_geolocation.GranularityValidation(m_tournamentModeData.geo.granularity) ") +
            (satisfied ? "True" : "False"));
        // Both conditions are needed. A location found by IP that does not satisfy the granularity
        // is replaced by a reading from the device, and so is one that did not come from the IP.
        if (m_geolocation.IsGeolocationByIp && satisfied) {
            data->GetTurn(id, true);
            return;
        }
        ZUVManager* app = App();
        if (GeolocationGPS* location = app ? app->geoLocalization() : nullptr) {
            Engine::Ref<RulesAndRewardsView> self(this);
            location->TakeLocalization(
                [self](bool success) {
                    if (RulesAndRewardsView* view = self.Get()) view->OnGetLocalGeoData(success);
                },
                true, true);
            return;
        }
        Log::Show("RulesAndRewardsView: no location service for the event", Log::LogType::WARNING);
        // A missing service is treated as a failed reading, which detaches the handlers and gives
        // the play button back.
        OnGetLocalGeoData(false);
        return;
    }
    data->GetTurn(id, false);
}

// On success it asks for the turn with the location of the device; on failure it undoes what
// GetTurn set up: the handlers, the loading screen and the disabled button.
void RulesAndRewardsView::OnGetLocalGeoData(bool success) {
    Engine::Debug::Log(std::string("RulesAndRewardsView OnGetLocalGeoData ") + (success ? "True" : "False"));
    DataManager* data = Data();
    if (success && data && m_tournamentModeData) {
        if (GeolocationUpdating* updating = data->GeoLocUpdating()) updating->Stop();
        // The location now comes from the device.
        m_geolocation.IsGeolocationByIp = false;
        // The configuration is changed along with the view's copy, because Init copies from it and
        // would otherwise bring the old flag back at the next opening.
        if (ConfigAppData* config = data->AppConfig()) config->geo.IsGeolocationByIp = false;
        data->GetTurn(m_tournamentModeData->id, false);
        return;
    }
    DetachTurnHandlers();
    UIEvents::Trigger_HideLoading(false);
    SetPlayInteractable(true);
}

// Second step of the turn: the server has registered the player, and now the start is requested.
// The token goes into the record first, since that record is what TournamentTurnStart receives.
void RulesAndRewardsView::TournamentRegistered(const TournamentEndData& turn) {
    ErrorManager::OnServerError.Remove(this, &RulesAndRewardsView::OnError);
    EventsManager::OnTournamentRegistered.Remove(this, &RulesAndRewardsView::TournamentRegistered);
    DataManager* data = Data();
    if (!data || !m_tournamentModeData) return;
    // The match seed derives from it.
    m_tournamentModeData->token = turn.tourn.token;
    // The start has its own answer event. The error handler, removed on entry, is attached again
    // to cover this second request.
    EventsManager::OnTournamentTurnBegin.Remove(this, &RulesAndRewardsView::TournamentBegin);
    EventsManager::OnTournamentTurnBegin.Add(this, &RulesAndRewardsView::TournamentBegin);
    ErrorManager::OnServerError.Remove(this, &RulesAndRewardsView::OnError);
    ErrorManager::OnServerError.Add(this, &RulesAndRewardsView::OnError);
    data->TournamentTurnStart(*m_tournamentModeData, turn.tournId, turn.id);
}

// The server has confirmed the start, so the turn's last handlers go before the game is launched.
void RulesAndRewardsView::TournamentBegin() {
    ErrorManager::OnServerError.Remove(this, &RulesAndRewardsView::OnError);
    EventsManager::OnTournamentTurnBegin.Remove(this, &RulesAndRewardsView::TournamentBegin);
    LaunchGame();
}

void RulesAndRewardsView::LaunchGame() {
    ZuvEvents::GameStart();
    UIEvents::Trigger_HideLoading(true);
}

// Ends a turn refused by the server: the loading screen goes, play is enabled, and the handlers
// are detached so that later errors of other requests do not reach this view.
void RulesAndRewardsView::OnError(const FullLocalizedError& error) {
    UIEvents::Trigger_HideLoading(true);
    SetPlayInteractable(true);
    DetachTurnHandlers();
    ZUVManager* app = App();
    std::string code;
    if (ErrorManager* errors = app ? app->GetErrorManager() : nullptr)
        code = errors->GetErrorCode(error.ExtraInfo);
    else if (const ErrorTranslator* translator = app ? app->GetErrorTranslator() : nullptr)
        code = translator->GetErrorCode(error.ExtraInfo);
    // Assigned on each error, so a different error after a restricted-location one clears the flag
    // again. Without a translator the code is empty and the flag is false.
    m_isErrorFromRestrictedGeoEvent = code == RESTRICTED_GEO_EVENT_CODE;
    if (PopsManager* pops = app ? app->PopsManager() : nullptr)
        pops->ShowAlertPopupLocalized(
            Text("#ERROR", true),
            error.ErrorDescription.empty() ? Text("#ERROR_GENERAL", false) : error.ErrorDescription,
            PopsManager::ACCEPT, false);
}

// ---------------------------------------------------------------- helpers

void RulesAndRewardsView::SetPlayInteractable(bool interactable) {
    if (Engine::Button* play = playButton.Get()) play->SetInteractable(interactable);
}

// Takes off the handlers of both turn requests, whichever of them is waiting.
void RulesAndRewardsView::DetachTurnHandlers() {
    ErrorManager::OnServerError.Remove(this, &RulesAndRewardsView::OnError);
    EventsManager::OnTournamentTurnBegin.Remove(this, &RulesAndRewardsView::TournamentBegin);
    EventsManager::OnTournamentRegistered.Remove(this, &RulesAndRewardsView::TournamentRegistered);
}

// Without a localization manager the key itself is returned, so a label shows "#PLAY" and does not
// stay blank.
std::string RulesAndRewardsView::Text(const std::string& key, bool upper) const {
    LocalizationManager* texts = localizationManager;
    if (!texts)
        if (ZUVManager* app = App()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

// Empty without a tournament; the gg comparisons then take the non-practice branch.
std::string RulesAndRewardsView::FeeCurrency() const {
    return currentTournament ? currentTournament->GetEntry().currencyId : std::string();
}

std::string RulesAndRewardsView::TournamentType() const {
    return m_tournamentModeData ? m_tournamentModeData->type : std::string();
}

float RulesAndRewardsView::Spacing() const {
    const Engine::VerticalLayoutGroup* group = verticalLayoutGroup.Get();
    return group ? group->spacing() : 0.f;
}

}  // namespace VEDErire
