/*
 * Shows a tournament's final or running standings with the player's own prize, and lets the player
 * enter the same tournament again. Populate hides the object, reads its arguments and obtains the
 * scores, from the caller or the server. The scores lead to a request for the tournament, and its
 * answer builds the rows and shows the object. The end date steers both the countdown and the
 * play-again button. Playing again is a separate chain of fee check, turn request, turn start and
 * game. Handlers sit on static events, so they are detached after use, on hiding and on
 * destruction.
 */
#include "Code/Lobby/Tournaments/TournamentResultView.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Validator.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/UI/Widgets/MoneyRain.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::App;
using AppAccess::Data;
using AppAccess::Ui;

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Works for any component reference: it switches the object the component sits on, and skips a
// reference that is empty.
template <class C>
void ShowPart(const Engine::Ref<C>& part, bool on) {
    if (C* c = part.Get()) c->gameObject()->SetActive(on);
}

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}

void Style(const Engine::Ref<Engine::Text>& label, const std::string& gradient, const std::string& stroke) {
    if (Engine::Text* t = label.Get()) {
        t->SetEnableVertexGradient(true);
        t->SetColorGradientPreset(gradient);
        t->SetMaterial(stroke);
    }
}

// Accepts a record passed by shared pointer or by value. A shared one stays the caller's object,
// so changes show on both sides; a value is copied into a new record. Another type gives null.
template <class T>
std::shared_ptr<T> RecordFrom(const std::any& arg) {
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&arg)) return *shared;
    if (const auto* value = std::any_cast<T>(&arg)) return std::make_shared<T>(*value);
    return nullptr;
}

// A score's default text: the shortest form that reads back to it ("35", "12.5").
std::string ScoreText(double score) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminating zero, which is why the string is built from the two pointers.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, score);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Clock() {
    return AppTextStyles::GetEmoji("clock", TournamentResultView::EMOJI_SIZE, false);
}

}  // namespace

// ---------------------------------------------------------------- opening

void TournamentResultView::Init() {
    View::Init();
    // A colour setup assigned beforehand is kept; the shared one fills in when there is none.
    if (!_setupColors) _setupColors = CellColorSetup::Shared();
    // Must come before AddListeners, which adds the back, play-again, home and next handlers
    // without removing them first; otherwise a view opened twice would react twice to one press.
    ClearListeners();
    UIEvents::OnViewHidden.Remove(this, &TournamentResultView::Hidden);
    UIEvents::OnViewHidden.Add(this, &TournamentResultView::Hidden);
    if (uiManager) uiManager->HideAllUI();
    titleValue.clear();
    feeValue.clear();
    dateValue.clear();
    matchIDValue.clear();
    feeLocalized.clear();
    // Also fills feeLocalized, which was emptied just above, so it cannot run earlier.
    Localize();
    // Both button panels stay hidden and the list empty until Populate knows the tournament.
    Show(eventTournamentsButtonsPanel, false);
    Show(cashTournamentsButtonsPanel, false);
    if (InfiniteScroller* scroller = tournamentResultScroll.Get()) scroller->SetData(std::nullopt, {}, false);
    AddListeners();
}

void TournamentResultView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
}

void TournamentResultView::AddListeners() {
    if (Engine::Button* back = backButton.Get()) back->onClick.Add(this, &TournamentResultView::GoBack);
    // A lambda cannot be named again for removal, so the id that Add returns is kept for
    // ClearListeners. The lambda reads currentTournamentData at the press, so it uses the
    // tournament shown at that time.
    if (Engine::Button* again = playAgainButton.Get())
        m_playAgainId = again->onClick.Add([this] { GoToPlayAgain(currentTournamentData); });
    if (Engine::Button* home = homeButton.Get()) home->onClick.Add(this, &TournamentResultView::GoToLayout);
    if (Engine::Button* next = nextButton.Get()) next->onClick.Add(this, &TournamentResultView::GoToLayout);
    // The copy and stream handlers are not touched by ClearListeners, so they are removed here
    // before being added.
    if (Engine::Button* copy = copyMatchIDButton.Get()) {
        copy->onClick.Remove(this, &TournamentResultView::CopyMatchToClipboard);
        copy->onClick.Add(this, &TournamentResultView::CopyMatchToClipboard);
    }
    if (Engine::Button* stream = watchStreamButton.Get()) {
        stream->onClick.Remove(this, &TournamentResultView::WatchBroadcast);
        stream->onClick.Add(this, &TournamentResultView::WatchBroadcast);
    }
}

void TournamentResultView::ClearListeners() {
    if (Engine::Button* back = backButton.Get()) back->onClick.Remove(this, &TournamentResultView::GoBack);
    if (Engine::Button* again = playAgainButton.Get()) again->onClick.Remove(m_playAgainId);
    // Later calls then pass 0 and not an id that has been given up already.
    m_playAgainId = 0;
    if (Engine::Button* home = homeButton.Get())
        home->onClick.Remove(this, &TournamentResultView::GoToLayout);
    if (Engine::Button* next = nextButton.Get())
        next->onClick.Remove(this, &TournamentResultView::GoToLayout);
}

void TournamentResultView::Localize() {
    Write(tournamentTitle_text, Text("#POP_GAME_RESULT_HEADER_TEXT", true));
    Write(m_playAgain, Text("#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT", false));
    Write(m_live, Text("#TOURNAMENT_RESULTS_VIEW_WATCH_STREAM", false));
    Write(m_home, Text("#NEXT", true));
    Write(m_next, Text("#NEXT", true));
    // Kept as a member because PopulateExtraInfo uses it twice, once without its colon.
    feeLocalized = Text("#BET", true);
}

// Arguments by index: 0 tournament id, 1 opened from a game, 2 error in the game, 3 opened from a
// ranking, 4 scores, 5 tournament record, 6 end date. One that is missing or of another type reads
// as empty or false, so a short list is accepted.
void TournamentResultView::Populate(const std::vector<std::any>& args) {
    // The object stays hidden while the requests run; ReciveTournamentData switches it on once the
    // rows are ready.
    gameObject()->SetActive(false);
    populateInfo = args;
    tournamentId.clear();
    comeFromGame = onErrorInGame = comeFromClasification = false;
    tournamentScoreFromClasification.reset();
    tournamentModeData.reset();
    // Each display decides from its own end date: an open tournament after a finished one
    // must show play again.
    tournamentFinished = false;
    // any_cast on a pointer returns null and does not throw on a wrong type, so both readers can
    // try a type and fall back.
    auto flag = [&args](std::size_t i) {
        const bool* value = i < args.size() ? std::any_cast<bool>(&args[i]) : nullptr;
        return value && *value;
    };
    auto text = [&args](std::size_t i) {
        if (i >= args.size()) return std::string();
        if (const auto* value = std::any_cast<std::string>(&args[i])) return *value;
        // A string literal put into a std::any is stored as const char*, so that form is read as
        // well.
        if (const auto* chars = std::any_cast<const char*>(&args[i]); chars && *chars)
            return std::string(*chars);
        return std::string();
    };
    tournamentId = text(0);
    comeFromGame = flag(1);
    onErrorInGame = flag(2);
    comeFromClasification = flag(3);
    if (args.size() > 4)
        if (auto scores = RecordFrom<TournamentScoreData>(args[4]))
            tournamentScoreFromClasification = *scores;
    if (args.size() > 5) tournamentModeData = RecordFrom<TournamentModeData>(args[5]);
    if (!tournamentModeData) {
        Log::Show("TournamentResultView: opened without the tournament's data", Log::LogType::ERROR);
        // The code below dereferences the record without checks, so an empty one that carries just
        // the id takes its place.
        tournamentModeData = std::make_shared<TournamentModeData>();
        tournamentModeData->id = tournamentId;
    }

    EventsManager::OnUnSubscribe.Remove(this, &TournamentResultView::UnsucribeAll);
    EventsManager::OnUnSubscribe.Add(this, &TournamentResultView::UnsucribeAll);

    // The two button panels exclude each other: live tournaments get the event panel, the others
    // the cash panel.
    Show(eventTournamentsButtonsPanel, tournamentModeData->live);
    Show(cashTournamentsButtonsPanel, !tournamentModeData->live);

    const std::string end = text(6);
    if (!end.empty()) {
        // The comparison is made in UTC on both sides, so the device's time zone has no effect. An
        // end equal to the current moment counts as finished; one that is missing or unreadable
        // leaves the tournament open.
        if (std::optional<Engine::DateTime> date = Engine::DateTime::ParseRoundTrip(end))
            tournamentFinished = date->ToUniversalTime() <= Engine::DateTime::UtcNow();
        else
            Log::Show("TournamentResultView: the end date '" + end + "' cannot be read",
                      Log::LogType::WARNING);
    }

    if (onErrorInGame) {
        // After a failed game no standings are requested, so handlers left from an earlier display
        // have to go.
        UnSubscribeEvents();
        Engine::Ref<TournamentResultView> self(this);
        CheckNetwork(App(), [self](int status) {
            // The network check can answer after the view has gone, hence the second look at the
            // Ref. With status NONE nothing more is done here; otherwise the critical error opens
            // and its OK closes this view.
            TournamentResultView* view = self.Get();
            if (!view || status == static_cast<int>(NetworkConnection::NetworkStatus::NONE)) return;
            // Attached before the popup opens, so that its OK finds the handler.
            UIEvents::OnAlertOk.Remove(view, &TournamentResultView::ForceCloseViewForError);
            UIEvents::OnAlertOk.Add(view, &TournamentResultView::ForceCloseViewForError);
            if (PopsManager* pops = App() ? App()->PopsManager() : nullptr) pops->ShowCriticalError(false);
        });
    } else {
        SetPlayAgain(false);
        DataManager* data = Data();
        if (comeFromClasification && tournamentScoreFromClasification) {
            // A copy, so that the handler does not work on a member while it changes the view's
            // state.
            const TournamentScoreData given = *tournamentScoreFromClasification;
            ReciveTournamentScoreData(given);
        } else {
            // The handlers are in place before the request is sent. ReciveTournamentScoreData
            // removes both, so one request is answered once.
            EventsManager::OnTournamentScore.Remove(this, &TournamentResultView::ReciveTournamentScoreData);
            EventsManager::OnTournamentScore.Add(this, &TournamentResultView::ReciveTournamentScoreData);
            ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
            ErrorManager::OnServerError.Add(this, &TournamentResultView::OnError);
            if (data) data->GetTournamentResults(tournamentId);
        }
        // The balance is refreshed alongside the standings; CheckBalanceUpdated then decides on
        // the play-again button and detaches itself.
        EventsManager::OnBalanceLoaded.Remove(this, &TournamentResultView::CheckBalanceUpdated);
        EventsManager::OnBalanceLoaded.Add(this, &TournamentResultView::CheckBalanceUpdated);
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        if (ServerPlayerCalls* player = server ? server->playerCalls() : nullptr) player->UpdateBalance(true);
        SetPlayAgain(true);
    }

    // Comes after the button was shown above: PopulateExtraInfo hides it again for a finished
    // tournament, and the line below does so for a blocked one. Turned round, the button would
    // stay visible.
    PopulateExtraInfo(*tournamentModeData);
    if (tournamentModeData->blocked) SetPlayAgain(false);
    if (UIManager* ui = Ui()) ui->CheckStarterPackLevel(tournamentModeData->engagementPack, false);
}

// ---------------------------------------------------------------- the header and the countdown

std::string TournamentResultView::DayMonthYear(const std::string& date) {
    // Turns Y-M-DThh:mm into D/M/Y by cutting at the first two dashes and at the T. Without a T
    // the rest is taken whole; with fewer than two dashes the result is empty.
    const std::size_t first = date.find('-');
    const std::size_t second = first == std::string::npos ? first : date.find('-', first + 1);
    if (second == std::string::npos) return {};
    const std::string year = date.substr(0, first);
    const std::string month = date.substr(first + 1, second - first - 1);
    std::string rest = date.substr(second + 1);
    rest = rest.substr(0, rest.find('T'));
    return rest + "/" + month + "/" + year;
}

// From one day upwards it shows whole days alone, so 36 hours read as 1 and the days word. Below
// that it shows the time: 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5
// seconds, hence "1:02:05". The hours are not padded.
std::string TournamentResultView::RemainingText(int64_t ticks, const std::string& daysWord) {
    const int64_t totalSeconds = ticks / Engine::DateTime::TICKS_PER_SECOND;
    const int64_t days = ticks / Engine::DateTime::TICKS_PER_DAY;
    if (days >= 1) return Clock() + " " + std::to_string(days) + " " + daysWord;
    const int64_t hours = totalSeconds / 3600;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    // Pads to two digits with the sign in front, so 5 gives "05" and -5 gives "-05".
    auto two = [](int64_t value) {
        std::string digits = std::to_string(value < 0 ? -value : value);
        if (digits.size() < 2) digits.insert(0, "0");
        return (value < 0 ? "-" : "") + digits;
    };
    return Clock() + " " + std::to_string(hours) + ":" + two(minutes) + ":" + two(seconds);
}

// Fills the header from the record, both as one combined line and as separate labels, and starts
// the countdown. It relies on tournamentFinished being set before the call.
void TournamentResultView::PopulateExtraInfo(const TournamentModeData& data) {
    LocalizationManager* texts =
        localizationManager ? localizationManager : (App() ? App()->GetLocalizationManager() : nullptr);
    titleValue = Upper(texts ? texts->OutsideChooser().Get(data.title) : std::string());
    const float amount = data.fee.amount;
    // Tells whether the fee has decimals, true for 2.5 and false for 2, and passes that on to the
    // number formatter.
    const bool fraction = amount != std::floor(amount);
    std::string symbol;
    if (texts && texts->currencySymbols) symbol = texts->currencySymbols->GetSymbolRaw(data.fee.currency);
    feeValue = Converters::ConvertToKMB(static_cast<double>(amount), fraction) + symbol;
    matchIDValue = data.id;
    dateValue = DayMonthYear(data.date);
    // The combined line adds a colon of its own. A localized word that already ends in one would
    // show two, so the colons are taken out of this copy; the separate fee label keeps the text as
    // it is.
    std::string fee = feeLocalized;
    std::erase(fee, ':');
    Write(m_tournamentInfo,
          titleValue + " - " + dateValue + " - " + fee + ":" + feeValue + "\nID:" + data.id);
    Write(m_titleInfo, titleValue);
    Write(m_feeInfo, feeLocalized);
    if (Engine::Text* value = m_feeValue.Get()) {
        UIManager* ui = Ui();
        if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
            styles->FormatAndStylingTextPlay(value, amount, data.fee.currency, false, false, true, false);
        else
            value->SetText(AppTextStyles::FormatTextByCurrency(amount, data.fee.currency, true, false));
    }
    // A maximum of 0 stands for no limit and is shown as the infinite sign.
    const std::string players = data.maxPlayers == 0 ? AppTextStyles::GetEmoji("infinite", EMOJI_SIZE, false)
                                                     : std::to_string(data.maxPlayers);
    Write(m_playersInfo,
          Text("#PLAYERS", true) + ": " + players + AppTextStyles::GetEmoji("players", EMOJI_SIZE, false));
    Write(m_timeInfo, Clock() + " " + dateValue);
    // The former countdown has to stop before the next begins, or both would write to the same
    // label in turn.
    StopCountdown();
    // The routine runs on the app object, as this view's own object is switched off during
    // Populate. It therefore does not end with the view, and StopCountdown has to end it.
    if (ZUVManager* app = App()) m_cronoRoutine = app->StartRoutine(Countdown(data.end));
    if (tournamentFinished) SetPlayAgain(false);
}

// The end date is taken by value: a coroutine goes on after its caller has returned, and a
// reference could then point to a string that no longer exists. With an empty date it ends at once
// and the label keeps what PopulateExtraInfo wrote.
Engine::Routine TournamentResultView::Countdown(std::string end) {
    if (end.empty()) co_return;
    const std::string daysWord = Text("#DAYS_WORD", false);
    std::optional<Engine::DateTime> parsed = Engine::DateTime::ParseRoundTrip(end);
    if (!parsed) {
        Log::Show("TournamentResultView: the countdown's end '" + end + "' cannot be read",
                  Log::LogType::WARNING);
        co_return;
    }
    const Engine::DateTime local = parsed->ToLocalTime();
    // The app runs this routine, so the view can be destroyed between two steps. From the first
    // wait on, the view is reached through this Ref.
    Engine::Ref<TournamentResultView> self(this);
    // Replaces the countdown with the end date in local time. Capturing by reference works here
    // because the captured locals live in the coroutine's frame as long as the lambda does.
    auto finish = [&] {
        TournamentResultView* view = self.Get();
        if (!view) return;
        view->dateValue = DayMonthYear(local.ToRoundTrip());
        Write(view->m_timeInfo, Clock() + " " + view->dateValue);
    };
    int64_t remaining = (local.ToUniversalTime().ticks - Engine::DateTime::UtcNow().ticks);
    // A tournament that has already ended shows its date at once, with no countdown before it.
    if (remaining <= 0) {
        finish();
        co_return;
    }
    Write(m_timeInfo, RemainingText(remaining, daysWord));
    while (remaining > 0) {
        // The rest is worked out anew from the clock and not lowered by one second, so late
        // wake-ups do not add up to an error.
        remaining = local.ToUniversalTime().ticks - Engine::DateTime::UtcNow().ticks;
        // Looked up again in each round; a pointer kept across the wait could belong to a
        // destroyed view.
        TournamentResultView* view = self.Get();
        if (!view) co_return;
        Write(view->m_timeInfo, RemainingText(remaining, daysWord));
        co_await Engine::WaitSeconds(1);
    }
    finish();
}

// The handle is cleared after stopping, so calling it again from Hidden and then OnDestroy does
// nothing more.
void TournamentResultView::StopCountdown() {
    if (!m_cronoRoutine) return;
    if (ZUVManager* app = App()) app->StopRoutine(m_cronoRoutine);
    m_cronoRoutine = {};
}

// ---------------------------------------------------------------- the standings

void TournamentResultView::ReciveTournamentScoreData(const TournamentScoreData& scores) {
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    EventsManager::OnTournamentScore.Remove(this, &TournamentResultView::ReciveTournamentScoreData);
    scoreDataList.clear();
    if (scores.items.empty()) {
        UIEvents::Trigger_HideLoading(true);
        Log::Show("Error -> TournamentScoreData.items is empty", Log::LogType::MESSAGE);
        return;
    }
    scoreDataList = scores.items;
    // The error handler removed on entry is attached again, now to cover the second request.
    EventsManager::OnTournamentLoaded.Remove(this, &TournamentResultView::ReciveTournamentData);
    EventsManager::OnTournamentLoaded.Add(this, &TournamentResultView::ReciveTournamentData);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    ErrorManager::OnServerError.Add(this, &TournamentResultView::OnError);
    // The id comes from the first score, so the list is taken to belong to a single tournament.
    if (DataManager* data = Data()) data->GetTournament(scoreDataList.front().tournId);
}

// Last step of opening: keeps the tournament, joins scores and rewards into rows, finds the
// player's own row and shows the view. OnEnable calls it again for a redraw, so it starts by
// rebuilding its lists.
void TournamentResultView::ReciveTournamentData(const TournamentModeData& tournament) {
    EventsManager::OnTournamentLoaded.Remove(this, &TournamentResultView::ReciveTournamentData);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    // The work below uses this copy, so it does not depend on the caller's record staying
    // unchanged.
    const TournamentModeData shown = tournament;
    currentTournamentData = shown;

    // A finished tournament cannot be played again. An open one can if it is live or has a code,
    // and being blocked overrides both.
    if (tournamentFinished)
        SetPlayAgain(false);
    else
        SetPlayAgain(shown.live || !shown.code.empty());
    if (shown.blocked) SetPlayAgain(false);

    Write(tournamentTitle_text, Text("#POP_GAME_RESULT_HEADER_TEXT", true));

    LocalizationManager* texts =
        localizationManager ? localizationManager : (App() ? App()->GetLocalizationManager() : nullptr);
    // A tournament with the fee type "f", in either case, offers no replays; the flag is the same
    // for all its rows.
    const bool replays = Lower(shown.fee.type) != "f";
    tournamentResultItems.clear();
    for (std::size_t i = 0; i < scoreDataList.size(); ++i) {
        const TournamentScoreData::PlayerScore& score = scoreDataList[i];
        TournamentResultItem item;
        item.userId = score.playerId;
        item.username = score.nickname;
        item.score = ScoreText(score.score);
        item.avatarId = score.avatarId;
        item.avatar = score.avatar;
        item.avatarUrl = score.avatarUrl;
        item.ranking_position = score.position;
        item.country = score.country;
        item.video = score.video;
        // The prize is the reward at the player's place in the list, not at the position.
        if (i < shown.rewards.size()) {
            const Reward& reward = shown.rewards[i];
            // A special prize carries a picture and a name, the other known types an amount with
            // its formatted text. Just the special type is compared without regard to case.
            if (Upper(reward.type) == "S") {
                item.rewardType = "S";
                item.rewardBitmap = reward.img;
                item.rewardUrl = reward.imgUrl;
                item.rewardName = texts ? texts->OutsideChooser().Get(reward.title) : std::string();
                item.currency = reward.currency;
            } else if (reward.type == "R" || reward.type == "F" || reward.type == "B" ||
                       reward.type == "ST") {
                item.rewardType = reward.type;
                item.currency = reward.currency;
                item.amount = reward.amount;
                item.reward = Converters::NumberLocalizedAutodecimals(reward.amount);
            }
        } else {
            // There are more players than rewards from here on. The text "0" is what SetRewards
            // tests to hide the prize.
            item.rewardType = NOT_REWARD;
            item.reward = "0";
        }
        item.haveReplayOption = replays;
        item.comeFromGames = comeFromGame;
        tournamentResultItems.push_back(std::move(item));
    }

    if (InfiniteScroller* scroller = tournamentResultScroll.Get()) {
        // The scroller receives copies, so a later change to tournamentResultItems does not reach
        // the rows on screen until SetData is called again.
        std::vector<std::any> rows(tournamentResultItems.begin(), tournamentResultItems.end());
        scroller->SetData(std::move(rows), std::any(shown), false);
    }
    // Finds the first row with the player's id. An empty id is not compared, since it would match
    // a row that has no id either.
    m_ownIndex.reset();
    const std::string me = OwnId();
    for (std::size_t i = 0; i < tournamentResultItems.size(); ++i)
        if (!me.empty() && tournamentResultItems[i].userId == me) {
            m_ownIndex = i;
            break;
        }

    SetRewards();
    UIEvents::Trigger_HideLoading(true);
    // Switching the object on can call OnEnable, which would call this method again; the flag
    // makes OnEnable return at once.
    m_drawing = true;
    gameObject()->SetActive(true);
    m_drawing = false;
    if (RankingScrollItem* own = _playerInfoItem.Get()) own->ShowPlayerRakingEvents(OwnItem());
}

// Shows the own prize as text or as a picture. It starts from a fixed state, text on and picture
// off, so that the choice made for an earlier tournament does not remain.
void TournamentResultView::SetRewards() {
    ShowPart(_reward, true);
    ShowPart(_rewardimage, false);
    const TournamentResultItem* own = OwnItem();
    if (!own) {
        // A player not in the standings has no prize to show.
        ShowPart(_reward, false);
        return;
    }
    // Covers players placed below the last reward as well as rewards whose amount is formatted as
    // "0".
    if (own->reward == "0") {
        ShowPart(_reward, false);
        return;
    }
    const CellColorSetup& colors = _setupColors ? *_setupColors : *CellColorSetup::Shared();
    // Each branch pairs a sign with a colour: F the gg sprite in blue, ST the star in pink, R a
    // dollar sign in green. S swaps the text for the picture.
    const std::string type = Upper(own->rewardType);
    if (type == "F") {
        Write(_reward, "<sprite name=\"gg\">" + own->reward);
        Style(_reward, colors.BlueGradient, colors.StrokeBlue);
    } else if (type == "ST") {
        Write(_reward, "<sprite name=\"star\">" + own->reward);
        Style(_reward, colors.PinkGradient, colors.StrokePink);
    } else if (type == "R") {
        Write(_reward, "$" + own->reward);
        Style(_reward, colors.GreenGradient, colors.StrokeGreen);
    } else if (type == "S") {
        ShowPart(_rewardimage, true);
        ShowPart(_reward, false);
        if (Engine::Image* picture = _rewardimage.Get()) {
            DataManager* data = Data();
            // Created with the first special prize and kept, so that OnDestroy can stop a load in
            // progress.
            if (!_imageRewardLoader) _imageRewardLoader.emplace();
            _imageRewardLoader->LoadImage(picture, own->rewardUrl, true,
                                          data ? data->GetPlayerData().repoEvents : std::string(), this);
        }
    } else if (type == "B") {
        Write(_reward, own->reward + "BC");
    }
    // Reached only with an own prize other than "0". Special prizes and results opened straight
    // from a game are left out.
    if (AnimPanelTournamentResultsView* shower = animPanel.Get(); shower && !comeFromGame && type != "S")
        shower->SetUp();
}

// Reacts to one balance answer and then detaches, so later balance changes do not touch the
// button.
void TournamentResultView::CheckBalanceUpdated() {
    EventsManager::OnBalanceLoaded.Remove(this, &TournamentResultView::CheckBalanceUpdated);
    SetPlayAgain(!tournamentFinished);
}

// Null when the player is not in the standings. The pointer leads into tournamentResultItems and
// is valid until that list is rebuilt.
const TournamentResultItem* TournamentResultView::OwnItem() const {
    return m_ownIndex && *m_ownIndex < tournamentResultItems.size() ? &tournamentResultItems[*m_ownIndex]
                                                                    : nullptr;
}

// Reads the button's own switch; a hidden parent panel does not make it false.
bool TournamentResultView::PlayAgainShown() const {
    const Engine::Button* again = playAgainButton.Get();
    return again && again->gameObject()->activeSelf();
}

void TournamentResultView::OnEnable() {
    // Shown again while the standings are known: they are drawn afresh.
    if (m_drawing || !currentTournamentData) return;
    // The former display's flying items are removed first, so they do not mix with those of the
    // redraw.
    DestroyFlyingItems();
    // The copy matters because the call assigns currentTournamentData while it still uses its
    // argument.
    const TournamentModeData shown = *currentTournamentData;
    ReciveTournamentData(shown);
}

// ---------------------------------------------------------------- leaving

void TournamentResultView::GoBack() {
    ZUVManager* app = App();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr) views->ForceClose();
    if (ui) ui->ShowAllUI();
    UIEvents::Trigger_LayoutItemShown(comeFromGame ? GAMES_PAGE : PLAY_PAGE);
    if (onErrorInGame) UIEvents::Trigger_HideLoading(true);
}

void TournamentResultView::ForceCloseViewForError() {
    // Detached first, so the OK of a later, unrelated alert does not close the view.
    UIEvents::OnAlertOk.Remove(this, &TournamentResultView::ForceCloseViewForError);
    GoBack();
}

// Used by home and next: unlike GoBack it announces no page, so the lobby's choice of page is left
// alone.
void TournamentResultView::GoToLayout() {
    ZUVManager* app = App();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr) views->ForceClose();
    if (ui) ui->ShowAllUI();
}

void TournamentResultView::CopyMatchToClipboard() {
    if (!currentTournamentData) {
        Log::Show("TournamentResultView: no tournament to copy the id of", Log::LogType::WARNING);
        return;
    }
    UtilsZuvDLL::CopyToClipboard(currentTournamentData->id, Text("#POP_TRANSACTIONS_COPY_TOAST_MSG", false));
}

void TournamentResultView::WatchBroadcast() {
    if (!currentTournamentData) return;
    const std::string& url = currentTournamentData->url;
    // A server-given address opens only over https.
    if (url.rfind("https://", 0) != 0) {
        Log::Show("TournamentResultView: the stream address is not https; nothing is opened",
                  Log::LogType::WARNING);
        return;
    }
    Engine::Browser::OpenURL(url);
}

void TournamentResultView::Hidden(const std::string& type) {
    // The event reports views by type, so a notice about a different view must not clear this one.
    if (type != Type) return;
    // Undoes what the display started: the shower and its items, the countdown on the app object,
    // and the handlers of requests still out. Init attaches this handler again at the next
    // opening.
    UIEvents::OnViewHidden.Remove(this, &TournamentResultView::Hidden);
    if (AnimPanelTournamentResultsView* shower = animPanel.Get()) shower->StopAnim();
    DestroyFlyingItems();
    StopCountdown();
    UnSubscribeEvents();
    if (RankingScrollItem* own = _playerInfoItem.Get()) own->ShowPlayerRakingEvents(nullptr);
}

// Drops the request handlers, its own subscription and the button listeners, which leaves the view
// without reactions until Init runs again.
void TournamentResultView::UnsucribeAll() {
    EventsManager::OnTournamentScore.Remove(this, &TournamentResultView::ReciveTournamentScoreData);
    EventsManager::OnTournamentLoaded.Remove(this, &TournamentResultView::ReciveTournamentData);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnErrorPlayAgain);
    EventsManager::OnUnSubscribe.Remove(this, &TournamentResultView::UnsucribeAll);
    ClearListeners();
}

// Narrower than UnsucribeAll: the buttons keep working, which Populate needs when it calls this
// after a failed game and the view can still be left.
void TournamentResultView::UnSubscribeEvents() {
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnErrorPlayAgain);
    EventsManager::OnTournamentLoaded.Remove(this, &TournamentResultView::ReciveTournamentData);
    EventsManager::OnTournamentScore.Remove(this, &TournamentResultView::ReciveTournamentScoreData);
}

// Handlers that UnsucribeAll does not cover, those for hiding, alerts, the balance and the two
// turn steps, are removed here by name. The events are static and would otherwise keep calling a
// destroyed view.
void TournamentResultView::OnDestroy() {
    UIEvents::OnViewHidden.Remove(this, &TournamentResultView::Hidden);
    UIEvents::OnAlertOk.Remove(this, &TournamentResultView::ForceCloseViewForError);
    EventsManager::OnBalanceLoaded.Remove(this, &TournamentResultView::CheckBalanceUpdated);
    EventsManager::OnTournamentRegistered.Remove(this, &TournamentResultView::TournamentRegistered);
    EventsManager::OnTournamentTurnBegin.Remove(this, &TournamentResultView::TournamentTurnBegin);
    UnsucribeAll();
    DestroyFlyingItems();
    StopCountdown();
    if (_imageRewardLoader) _imageRewardLoader->StopImageLoader();
    View::OnDestroy();
}

// The view keeps the list of flying items, so that it can clear them when it is hidden, redrawn or
// destroyed.
void TournamentResultView::UpdateAnimList(Engine::GameObject* item) {
    if (item) itemList.emplace_back(item);
}

void TournamentResultView::DestroyFlyingItems() {
    // An item may have ended its flight and gone already; its Ref then gives null. Living ones
    // stop moving before they are destroyed.
    for (Engine::Ref<Engine::GameObject>& item : itemList) {
        if (Engine::GameObject* go = item.Get()) {
            if (AnimItem* flying = go->GetComponent<AnimItem>()) flying->StopAnimate();
            Engine::Destroy(go);
        }
    }
    itemList.clear();
}

// ---------------------------------------------------------------- play again

void TournamentResultView::GoToPlayAgain(const std::optional<TournamentModeData>& tournament) {
    if (!tournament) {
        Log::Show("TournamentResultView: no tournament to play again", Log::LogType::WARNING);
        return;
    }
    // Copied because the argument can be currentTournamentData itself, which StartCalls assigns
    // later.
    const TournamentModeData selected = *tournament;
    // The play-again handler takes the place of the ordinary one. With both attached a single
    // server error would be reported twice.
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnErrorPlayAgain);
    ErrorManager::OnServerError.Add(this, &TournamentResultView::OnErrorPlayAgain);
    UIEvents::Trigger_ShowLoading();
    // Remembered for StartCalls, which may run later from a callback, and for a retry after an
    // error.
    tournamentModeSelected = selected;
    if (!zUVManager) View::Init();
    ZUVManager* app = App();
    if (selected.fee.currency == "VID") {
        PopsManager* pops = app ? app->PopsManager() : nullptr;
        if (!pops) {
            UIEvents::Trigger_HideLoading(true);
            return;
        }
        // Opened first so that Current returns this popup; the callback is then attached, and the
        // fee is passed as text together with the purpose.
        pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
        Engine::Ref<TournamentResultView> self(this);
        if (auto* videos = dynamic_cast<SeeVideosPopUp*>(pops->Current()))
            videos->_callback = [self] {
                if (TournamentResultView* view = self.Get()) view->StartCalls();
            };
        pops->Populate({InvariantText::FromFloat(selected.fee.amount), std::string("TOURNAMENT")});
        return;
    }
    if (selected.fee.amount != 0) {
        Validator* checks = app ? app->GetValidator() : nullptr;
        Engine::Ref<TournamentResultView> self(this);
        // A missing Validator counts as FAIL, so a fee is not passed over unchecked. The callback
        // resumes at StartCalls and does not check the fee again.
        const Validator::ValidationResponse answer =
            checks ? checks->ValidatePlay(selected.fee.currency, selected.fee.amount,
                                          [self] {
                                              if (TournamentResultView* view = self.Get()) view->StartCalls();
                                          })
                   : Validator::ValidationResponse::FAIL;
        if (answer != Validator::ValidationResponse::ALL_OK) {
            UIEvents::Trigger_HideLoading(true);
            return;
        }
    }
    StartCalls();
}

// Requests the turn for the remembered tournament. Practice mode follows from the fee type "f";
// another type plays as REAL.
void TournamentResultView::StartCalls() {
    DataManager* data = Data();
    if (!data || !tournamentModeSelected) return;
    data->gameMode = Lower(tournamentModeSelected->fee.type) == "f" ? DataManager::GameMode::GG
                                                                    : DataManager::GameMode::REAL;
    EventsManager::OnTournamentRegistered.Remove(this, &TournamentResultView::TournamentRegistered);
    EventsManager::OnTournamentRegistered.Add(this, &TournamentResultView::TournamentRegistered);
    // The answer's handler starts the turn with currentTournamentData, so it has to hold the
    // chosen tournament before the request is sent.
    currentTournamentData = tournamentModeSelected;
    // No location checks on this road.
    data->GetTurn(currentTournamentData->id, false);
}

// First answer: the place is registered. The begin handler is attached before the start is
// requested, so the second answer finds it.
void TournamentResultView::TournamentRegistered(const TournamentEndData& turn) {
    EventsManager::OnTournamentRegistered.Remove(this, &TournamentResultView::TournamentRegistered);
    turnID = turn.id;
    EventsManager::OnTournamentTurnBegin.Remove(this, &TournamentResultView::TournamentTurnBegin);
    EventsManager::OnTournamentTurnBegin.Add(this, &TournamentResultView::TournamentTurnBegin);
    DataManager* data = Data();
    if (data && currentTournamentData)
        data->TournamentTurnStart(*currentTournamentData, turn.tournId, turnID);
}

// Second answer: the game starts, and the loading screen shown by GoToPlayAgain is taken down.
void TournamentResultView::TournamentTurnBegin() {
    EventsManager::OnTournamentTurnBegin.Remove(this, &TournamentResultView::TournamentTurnBegin);
    ZuvEvents::GameStart();
    UIEvents::Trigger_HideLoading(true);
}

void TournamentResultView::OnError(const FullLocalizedError& error) {
    OpenError(error);
}

// Puts the ordinary error handler back, then chooses by the text. An error with a description is
// shown and the button hidden; one without offers a retry.
void TournamentResultView::OnErrorPlayAgain(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnError);
    ErrorManager::OnServerError.Add(this, &TournamentResultView::OnError);
    ErrorManager::OnServerError.Remove(this, &TournamentResultView::OnErrorPlayAgain);
    UIEvents::Trigger_HideLoading(false);
    if (!error.ErrorDescription.empty()) {
        OpenError(error);
        SetPlayAgain(false);
        return;
    }
    PopsManager* pops = App() ? App()->PopsManager() : nullptr;
    if (!pops) return;
    Engine::Ref<TournamentResultView> self(this);
    pops->ShowConfirmPopup(
        "#ERROR", "#POP_ERROR_MESSAGE",
        [self] {
            if (TournamentResultView* view = self.Get()) {
                // Copied, because GoToPlayAgain assigns tournamentModeSelected while it runs and
                // takes its argument by reference.
                const std::optional<TournamentModeData> again = view->tournamentModeSelected;
                view->GoToPlayAgain(again);
            }
        },
        [] {
            UIManager* ui = Ui();
            if (ViewsManager* views = ui ? ui->viewManager() : nullptr) views->AcceptError();
        },
        "#POP_ERROR_RETRY", true, false, nullptr, "#CANCEL");
}

// ---------------------------------------------------------------- helpers

void TournamentResultView::SetPlayAgain(bool shown) {
    if (Engine::Button* again = playAgainButton.Get()) again->gameObject()->SetActive(shown);
}

// Without a localization manager the key itself is shown in place of a text.
std::string TournamentResultView::Text(const std::string& key, bool upper) const {
    LocalizationManager* texts = localizationManager;
    if (!texts)
        if (ZUVManager* app = App()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

// Prefers the locally stored id and falls back to the one in the player data. Without data the
// result is empty, and no row is marked as the player's own.
std::string TournamentResultView::OwnId() const {
    DataManager* data = Data();
    if (!data) return {};
    const std::string local = data->GetLocalPlayerId();
    return local.empty() ? data->GetPlayerData().playerId : local;
}

// ---------------------------------------------------------------- the money shower

void AnimPanelTournamentResultsView::Awake() {
    // Drawn once when the panel wakes, so the strength of the shower varies between panels but not
    // from second to second.
    numberSpawnsPerSecond = Engine::Random::Range(minNumberSpawnsPerSecond, maxNumberSpawnsPerSecond);
    tournamentResultsView = GetComponentInParent<TournamentResultView>(true);
}

void AnimPanelTournamentResultsView::OnDestroy() {
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelTournamentResultsView::UnsubscribeAll);
}

// The flag is set before the routine starts, since its loop tests it first. A shower already
// running is stopped, or two would spawn at once.
void AnimPanelTournamentResultsView::SetUp() {
    anim = true;
    if (m_animRoutine) StopRoutine(m_animRoutine);
    if (gameObject()->activeInHierarchy()) m_animRoutine = StartRoutine(Shower());
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelTournamentResultsView::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &AnimPanelTournamentResultsView::UnsubscribeAll);
}

// Clears the flag as well as stopping the routine, so the loop condition is false too.
void AnimPanelTournamentResultsView::StopAnim() {
    anim = false;
    if (m_animRoutine) StopRoutine(m_animRoutine);
    m_animRoutine = {};
}

void AnimPanelTournamentResultsView::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelTournamentResultsView::UnsubscribeAll);
}

// Spawns in bursts: with 5 per second, five items appear together and then nothing for a second.
Engine::Routine AnimPanelTournamentResultsView::Shower() {
    while (anim) {
        for (int i = 0; i < numberSpawnsPerSecond; ++i) Spawn();
        co_await Engine::WaitSeconds(1);
    }
}

void AnimPanelTournamentResultsView::Spawn() {
    // Needs a spawn point, at least two targets and a sprite. The picks below index into these
    // lists, so empty ones must be turned away here.
    if (spawnPoint.empty() || targetsList.size() < 2 || realMoneySpriteList.empty()) return;
    AnimItem* item = MoneyRain::MakeItem(itemTemplate, spawnPoint[MoneyRain::Pick(spawnPoint.size())].Get(),
                                         targetsList, {minMovementSpeed, maxMovementSpeed},
                                         {minRotateSpeed, maxRotateSpeed});
    if (!item) return;
    item->SetScale(Engine::Random::Range(minScale, maxScale));
    item->SetSprite(realMoneySpriteList[MoneyRain::Pick(realMoneySpriteList.size())]);
    // Reported to the view, which destroys the items later. Without a view the item still flies
    // but is not in that list.
    if (TournamentResultView* view = tournamentResultsView.Get()) view->UpdateAnimList(item->gameObject());
}

}  // namespace VEDErire
