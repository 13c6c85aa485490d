/*
 * Fills a game card from one record and carries out the taps on it. Setup stores the record, hides
 * the three panels and picks a layout by the record's type and section; the taps later read that
 * same stored record, so Setup has to come first. Accepting a challenge and replaying a tournament
 * both pass an entry check before anything starts. A replay then runs as a chain of server events,
 * each handler removing itself and arming the next, while a match's details wait for one results
 * event. Two flags remember which event handlers may still be attached, so that errors, repeated
 * taps and destruction can detach them.
 */
#include "Code/Lobby/MyGames/GameItemNotFinished.h"

#include <cctype>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/MyGames/SeeVideosCallback.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using CardTexts::Localized;
using CardTexts::Set;
using CardTexts::Show;

constexpr Engine::Color OPAQUE_WHITE{1, 1, 1, 1};

// Gives null both for a null component and for one at the root of the hierarchy. SetActive below
// ignores null, so the two can be chained without checks at the call site.
Engine::GameObject* ParentObject(const Engine::Component* component) {
    Engine::Transform* parent = component ? component->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Picks the text for the language in use from a list sent with the record, unlike Localized, which
// looks up a key. Without a manager or localization manager the result is empty.
std::string CurrentLanguage(const std::vector<Localization>& texts) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    return localization ? localization->OutsideChooser().Get(texts) : std::string();
}

std::string LowerAscii(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string AvatarRepository(DataManager* data) {
    return data ? data->GetPlayerData().repoAvatar.small : std::string();
}

}  // namespace

// The comparison is on the whole text, so "1" gets the first key while "11", "0" and an empty rank
// all fall through to the generic one.
const char* GameItemNotFinished::OrdinalSuffixKey(const std::string& rankText) {
    if (rankText == "1") return "#RULES_AND_REWARDS_FIRST_ORD";
    if (rankText == "2") return "#RULES_AND_REWARDS_SECOND_ORD";
    if (rankText == "3") return "#RULES_AND_REWARDS_THIRD_ORD";
    return "#RULES_AND_REWARDS_ORD";
}

// Drops everything but '0' to '9' and keeps the order, so "12:05" becomes "1205" and a text
// without digits becomes empty.
std::string GameItemNotFinished::DigitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// Null when the card has no record or holds a tournament. The pointer borrows from _gameEndData,
// so it must not be kept past a step that may replace or drop the record.
MatchEndData* GameItemNotFinished::Match() const {
    return dynamic_cast<MatchEndData*>(_gameEndData.get());
}

TournamentEndData* GameItemNotFinished::Tournament() const {
    return dynamic_cast<TournamentEndData*>(_gameEndData.get());
}

// Can run again on the same card with another record, so it first undoes what an earlier layout
// may have left: listeners, a running avatar load, visible panels and hidden parents.
void GameItemNotFinished::Setup(GameItem::Record record) {
    _zuvManager = ZUVManager::Instance();
    // Cleared here and added again only by the running-match and tournament layouts, so a waiting
    // challenge gets no details tap from this class.
    if (Engine::Button* card = m_seeDetails.Get()) card->onClick.Clear();
    if (Engine::Button* replay = m_otherReplayButton.Get()) {
        replay->onClick.Clear();
        replay->onClick.Add(this, &GameItemNotFinished::Replay);
    }
    if (Engine::Button* accept = m_challengeAcceptButton.Get()) {
        // Removing before adding keeps one handler per button however often Setup runs; otherwise
        // a second Setup would make one tap answer the challenge twice.
        accept->onClick.Remove(this, &GameItemNotFinished::AcceptChallenge);
        accept->onClick.Add(this, &GameItemNotFinished::AcceptChallenge);
    }
    if (Engine::Button* reject = m_challengeRejectButton.Get()) {
        reject->onClick.Remove(this, &GameItemNotFinished::RejectChallenge);
        reject->onClick.Add(this, &GameItemNotFinished::RejectChallenge);
    }
    // The old loader is stopped before it is replaced, so that a picture still loading for the
    // previous record does not end up on this one.
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    _avatarLoader = std::make_unique<ImageLoader>();
    // Must be stored before the layout is chosen, because Match and Tournament read this field and
    // not the parameter, which is empty after the move.
    _gameEndData = std::move(record);
    _gamesLayout = GameItem::FindLayoutGames();

    Show(m_challengeConfig, false);
    Show(m_otherConfig, false);
    Show(m_inProgressConfig, false);
    Set(_waitingText, Localized("#WAITING", true) + "..");
    // RunningMatchLayout and TournamentLayout may switch this parent off, so it is switched on
    // again before either runs.
    SetActive(ParentObject(m_gameItemIcon.Get()), true);
    if (Engine::Mask* mask = m_inProgressIconMask.Get()) mask->SetEnabled(true);

    if (const MatchEndData* match = Match()) {
        // Only a challenge in the yourTurn section gets the accept and reject layout. A match with
        // chl set but in the inProgress section, for instance, is shown as a running match.
        if (!match->chl || match->section != GameSectionType::yourTurn) {
            RunningMatchLayout(*match);
            Show(m_inProgressConfig, true);
        } else {
            ChallengeLayout(*match);
        }
    } else if (const TournamentEndData* tournament = Tournament()) {
        TournamentLayout(*tournament);
    }
}

void GameItemNotFinished::ChallengeLayout(const MatchEndData& match) {
    Show(m_gameItemIcon, false);
    const Player* opponent = Player::GetOpponent(match.players);
    ZUVManager* manager = _zuvManager.Get();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (Engine::Image* picture = m_challengeImage.Get()) {
        // Without an opponent in the player list the player's own avatar is used, and the "vs"
        // line below stays empty.
        const std::string avatar =
            opponent ? opponent->avatarUrl : (data ? data->GetPlayerData().avatarUrl : std::string());
        _avatarLoader->LoadPlayerAvatar(picture, avatar, false, AvatarRepository(data));
        picture->SetColor(OPAQUE_WHITE);
    }
    Set(_challengeDescriptionText, CurrentLanguage(match.bet.title));
    Set(_challengeOpponent, opponent ? "vs  " + opponent->nickname : std::string());
    LayoutGames* tab = _gamesLayout.Get();
    // The unit names come from the tab, so without a tab the elapsed time is left empty instead of
    // being formatted.
    const std::string elapsed = tab ? Converters::DateTimeToLocalizedText(
                                          match.created, tab->DayShortLocalized, tab->HourShortLocalized,
                                          tab->MinuteShortLocalized, tab->SecondShortLocalized)
                                    : std::string();
    Set(_challengeTimeText, CardTexts::Upper(tab ? tab->AgoLocalized : std::string()) + " " + elapsed);
    // The prize line shows the bet's total, and the entry line below shows its amount, both in the
    // bet's currency.
    CardTexts::WriteAmount(_challengeFee.Get(), CardTexts::RoundedAsShown(match.bet.total),
                           match.bet.currency);
    CardTexts::WriteAmount(_challengeEntryFeeText.Get(), CardTexts::RoundedAsShown(match.bet.amount),
                           match.bet.currency);
    Set(_challengeFeeTitle, Localized("#CHALLENGE_PRIZE_TITLE", true));
    Set(_challengeEntryText, (tab ? tab->EntryLocalized : std::string()) + ": ");
    Show(m_challengeConfig, true);
    Show(m_otherConfig, false);
}

void GameItemNotFinished::RunningMatchLayout(const MatchEndData& match) {
    const std::string score = Converters::NumberLocalizedAutodecimals(match.score);
    // The score and the icons are touched only in the inProgress section; the match name, the
    // waiting label and the details tap apply to every match that gets here.
    if (match.section == GameSectionType::inProgress) {
        Show(m_inProgressConfig, true);
        Set(_inProgressScore, "<size=85%>" + Localized("#YOUR_SCORE", true) + ":  </size><b>  " + score);
        if (match.chl) {
            if (Engine::Image* icon = m_inProgressIcon.Get()) {
                ZUVManager* manager = _zuvManager.Get();
                DataManager* data = manager ? manager->GetDataManager() : nullptr;
                _avatarLoader->LoadPlayerAvatar(icon, match.rivalAvatarUrl, false, AvatarRepository(data));
                icon->SetColor(OPAQUE_WHITE);
            }
            // The rival's avatar takes the place of the game icon, whose whole parent is hidden,
            // not just the image.
            SetActive(ParentObject(m_gameItemIcon.Get()), false);
        } else {
            if (Engine::Mask* mask = m_inProgressIconMask.Get()) {
                mask->SetEnabled(false);
                SetActive(ParentObject(mask), false);
            }
        }
    }
    Set(_inProgressMatchName, match.bet.name);
    Set(_replayText, Localized("#WAITING", false));
    if (Engine::Button* card = m_seeDetails.Get())
        card->onClick.Add(this, &GameItemNotFinished::SeeMoreDetails);
    // Replay returns at once for a record that is not a tournament, so the button is hidden for
    // matches.
    SetActive(ParentObject(m_otherReplayButton.Get()), false);
}

void GameItemNotFinished::TournamentLayout(const TournamentEndData& tournament) {
    const TournamentModeData& tourn = tournament.tourn;
    LayoutGames* tab = _gamesLayout.Get();
    const std::string youAre = tab ? tab->YouAreLocalized : std::string();
    // The rank shown is one less than the stored position: position 2 gives "1" and the
    // first-place suffix, position 4 gives "3". Position 0 gives an empty rank with the generic
    // suffix.
    const std::string rank =
        tournament.position == 0 ? std::string() : std::to_string(tournament.position - 1);
    const std::string suffix = Localized(OrdinalSuffixKey(rank), false);
    const std::string title = CurrentLanguage(tourn.title);
    Set(_otherDescriptionText, CardTexts::Upper(title));
    Set(_otherStatusText, youAre + " " + rank + suffix);
    if (Engine::Button* card = m_seeDetails.Get())
        card->onClick.Add(this, &GameItemNotFinished::SeeMoreDetails);
    Set(_replayText, Localized("#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT", false));
    // Shown as the default; the inProgress branches below swap it for the in-progress panel, so
    // just one of the two stays visible.
    Show(m_otherConfig, true);
    const std::string inProgressScore = "<b>" + youAre + "</b>" + rank + suffix;
    if (tourn.maxPlayers == 0) {
        if (tournament.section == GameSectionType::yourTurn) {
            SetActive(ParentObject(m_gameItemIcon.Get()), false);
            // The pot type is compared without regard to case, so "S" and "s" both hide the
            // reward, and its amount is then not written.
            const bool showReward = LowerAscii(tourn.pot.type) != "s";
            Show(_rewardText, showReward);
            if (showReward)
                CardTexts::WriteAmount(_rewardText.Get(), CardTexts::RoundedAsShown(tourn.pot.amount),
                                       tourn.pot.currency);
            CardTexts::WriteAmount(_entryFee.Get(), CardTexts::RoundedAsShown(tourn.fee.amount),
                                   tourn.fee.currency);
            Set(_entryText, (tab ? tab->EntryLocalized : std::string()) + " : ");
            // The same converter that gives a challenge's age from its creation time is given the
            // tournament's end here, for the time left.
            const std::string remaining =
                tab ? Converters::DateTimeToLocalizedText(tourn.end, tab->DayShortLocalized,
                                                          tab->HourShortLocalized, tab->MinuteShortLocalized,
                                                          tab->SecondShortLocalized)
                    : std::string();
            Set(_timerText, Localized("#TIME_REMAINING", true) + ": " + remaining);
            Show(_replayText, true);
        } else if (tournament.section == GameSectionType::inProgress) {
            Show(m_inProgressConfig, true);
            Show(m_otherConfig, false);
            Set(_inProgressMatchName, title);
            Set(_inProgressScore, inProgressScore);
            SetActive(ParentObject(m_gameItemIcon.Get()), false);
        }
    } else if (tournament.section == GameSectionType::inProgress) {
        Show(m_inProgressConfig, true);
        Show(m_otherConfig, false);
        Set(_inProgressScore, inProgressScore);
    }
    // Set in both directions, because a running match shown earlier on this card may have hidden
    // the button.
    SetActive(ParentObject(m_otherReplayButton.Get()), !tournament.blocked);
}

// ---------------------------------------------------------------- challenge answers

void GameItemNotFinished::AcceptChallenge() {
    // The entry check decides whether ChallengeAccepted runs now. On any answer but ALL_OK the
    // loading screen is hidden and this call ends, leaving the callback given to the validator as
    // the other way into that step.
    const MatchEndData* match = Match();
    ZUVManager* manager = _zuvManager.Get();
    Validator* validator = manager ? manager->GetValidator() : nullptr;
    if (!match || !validator) return;
    if (validator->ValidatePlay(match->bet.currency, match->bet.amount, [this] { ChallengeAccepted(); }) !=
        Validator::ValidationResponse::ALL_OK) {
        UIEvents::Trigger_HideLoading(true);
        return;
    }
    ChallengeAccepted();
}

void GameItemNotFinished::ChallengeAccepted() {
    const MatchEndData* match = Match();
    ZUVManager* manager = _zuvManager.Get();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!match || !data) return;
    MatchBeginData begin;
    begin.id = match->id;
    begin.token = match->token;
    // The token date travels as bare digits, with separators removed by DigitsOf.
    begin.tokenDate = DigitsOf(match->date);
    begin.chl = match->chl;
    for (const Player& player : match->players) {
        PlayerData copy;
        copy.playerId = player.id;
        copy.nickname = player.nickname;
        copy.avatarUrl = player.avatarUrl;
        begin.players.push_back(std::move(copy));
    }
    data->SetMatchData(&begin, false);
    if (!match->players.empty()) {
        // The response goes to the other player: the first in the list, or the second when the
        // first is the local player. If the local player is the only one listed, that entry is
        // used.
        const Player* challenger = &match->players[0];
        if (challenger->id == data->GetPlayerId() && match->players.size() > 1)
            challenger = &match->players[1];
        data->StartResponseChallengeProcess(challenger->id, challenger->nickname);
    }
    // The manager needs no check here, since data could only be obtained through it.
    UIManager* ui = manager->GetUIManager();
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr) {
        const BetDefinition& bet = match->bet;
        views->OpenNewMatching(bet.id, bet.amount, bet.total, bet.currency, true, bet.title,
                               std::make_shared<MatchModeData>(bet));
    }
    if (LayoutGames* tab = _gamesLayout.Get()) tab->HideSeeMoreSections();
}

void GameItemNotFinished::RejectChallenge() {
    MatchEndData* match = Match();
    if (!match) return;
    // The card goes with its record: keep it alive for the steps below.
    const GameItem::Record keep = _gameEndData;
    // The toast comes before the data check, so it appears even when no answer can be sent. The
    // answer goes out before the challenge is removed and the sections are rebuilt.
    ZUVManager* manager = _zuvManager.Get();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    if (ui) ui->ShowToast(Localized("#CHALLENGE_REJECTED", false));
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data) return;
    data->SendChallengeResponse(match->id, false);
    if (GamesFacade* facade = data->GetGamesFacade()) facade->RemoveChallenge(*match);
    if (LayoutGames* tab = _gamesLayout.Get()) tab->RefreshSections();
}

// ---------------------------------------------------------------- tournament replay

void GameItemNotFinished::Replay() {
    // A fee in the video currency is paid through the videos popup, any other through the
    // validator; both routes lead to StartCalls.
    const TournamentEndData* tournament = Tournament();
    ZUVManager* manager = _zuvManager.Get();
    if (!tournament || !manager) return;
    UIEvents::Trigger_ShowLoading();
    const Fee& fee = tournament->tourn.fee;
    if (fee.currency == BetDefinition::CURRENCY_ID_VIDEO) {
        PopsManager* pops = manager->PopsManager();
        if (!pops) return;
        pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
        // The popup has to be opened before it is fetched for its callback. The callback holds a
        // Ref and checks it, because the card may be gone by the time the videos are done.
        if (auto* videos = dynamic_cast<ISeeVideosCallback*>(pops->GetPopup(PopupTypes::SEE_VIDEOS)))
            videos->SetSeeVideosCallback([self = Engine::Ref<GameItemNotFinished>(this)] {
                if (GameItemNotFinished* card = self.Get()) card->StartCalls();
            });
        pops->Populate({Converters::NumberLocalizedAutodecimals(fee.amount), std::string("TOURNAMENT")});
        return;
    }
    Validator* validator = manager->GetValidator();
    if (!validator) return;
    if (validator->ValidatePlay(fee.currency, fee.amount, [this] { StartCalls(); }) !=
        Validator::ValidationResponse::ALL_OK) {
        UIEvents::Trigger_HideLoading(true);
        return;
    }
    StartCalls();
}

void GameItemNotFinished::StartCalls() {
    const TournamentEndData* tournament = Tournament();
    ZUVManager* manager = _zuvManager.Get();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!tournament || !data) return;
    // Detaches what an earlier replay left behind, so a second tap does not register the same
    // handlers twice.
    StopListeningTournament();
    ErrorManager::OnServerError.Add(this, &GameItemNotFinished::OnError);
    // A fee type of "f" or "F" selects GG; every other value, an empty one included, selects REAL.
    data->gameMode = LowerAscii(tournament->tourn.fee.type) == "f" ? DataManager::GameMode::GG
                                                                   : DataManager::GameMode::REAL;
    // Attached, and the flag set, before GetTurn is called, so an answer raised during the call
    // itself is still heard.
    EventsManager::OnTournamentRegistered.Add(this, &GameItemNotFinished::TournamentRegistered);
    m_listeningTournament = true;
    data->GetTurn(tournament->tourn.id, false);
}

void GameItemNotFinished::TournamentRegistered(const TournamentEndData& turn) {
    // Removes itself first, so a later registration event cannot start a second turn, and arms the
    // next step before asking for it. The flag stays set because OnError is still attached.
    EventsManager::OnTournamentRegistered.Remove(this, &GameItemNotFinished::TournamentRegistered);
    EventsManager::OnTournamentTurnBegin.Add(this, &GameItemNotFinished::TournamentTurnBegin);
    ZUVManager* manager = _zuvManager.Get();
    if (DataManager* data = manager ? manager->GetDataManager() : nullptr)
        data->TournamentTurnStart(turn.tourn, turn.tournId, turn.id);
}

void GameItemNotFinished::TournamentTurnBegin() {
    EventsManager::OnTournamentTurnBegin.Remove(this, &GameItemNotFinished::TournamentTurnBegin);
    LaunchGame();
}

void GameItemNotFinished::LaunchGame() {
    // Last step of the replay. The two tournament handlers have already removed themselves, which
    // leaves only the error handler to detach before the flag is cleared.
    ZuvEvents::GameStart();
    UIEvents::Trigger_HideLoading(true);
    ErrorManager::OnServerError.Remove(this, &GameItemNotFinished::OnError);
    m_listeningTournament = false;
}

void GameItemNotFinished::OnError(const FullLocalizedError& error) {
    // Ends the replay at whatever step it had reached, so a late tournament event cannot carry on
    // after the error.
    StopListeningTournament();
    UIEvents::Trigger_HideLoading(true);
    ZUVManager* manager = _zuvManager.Get();
    PopsManager* pops = manager ? manager->PopsManager() : nullptr;
    if (!pops) return;
    // Without a description the popup gets text keys; with one it gets finished text, so the title
    // has to be localized here first.
    if (error.ErrorDescription.empty())
        pops->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
    else
        pops->ShowAlertPopupLocalized(Localized("#ERROR", true), error.ErrorDescription, "#ACCEPT", false);
}

// Works at any step of the replay: it removes all three handlers without tracking which are
// attached, relying on Remove to accept one that is not there.
void GameItemNotFinished::StopListeningTournament() {
    if (!m_listeningTournament) return;
    ErrorManager::OnServerError.Remove(this, &GameItemNotFinished::OnError);
    EventsManager::OnTournamentRegistered.Remove(this, &GameItemNotFinished::TournamentRegistered);
    EventsManager::OnTournamentTurnBegin.Remove(this, &GameItemNotFinished::TournamentTurnBegin);
    m_listeningTournament = false;
}

// ---------------------------------------------------------------- details

void GameItemNotFinished::SeeMoreDetails() {
    // A match asks the server for its results and continues in OnGetResults; a tournament's stored
    // record goes straight to the tab.
    if (const MatchEndData* match = Match()) {
        ZUVManager* manager = _zuvManager.Get();
        DataManager* data = manager ? manager->GetDataManager() : nullptr;
        if (!data) return;
        // Drops the handler of an earlier tap whose answer has not come, so one results event
        // opens the details once.
        StopListeningResults();
        EventsManager::OnMatchFinished.Add(this, &GameItemNotFinished::OnGetResults);
        m_listeningResults = true;
        UIEvents::Trigger_ShowLoading();
        data->GetMatchResults(match->matchId);
        return;
    }
    if (LayoutGames* tab = _gamesLayout.Get()) tab->SeeMoreDetails(_gameEndData);
}

// Takes one answer only. Null data still hides the loading screen but opens nothing; otherwise the
// tab receives its own copy, as the pointer is only lent for the call.
void GameItemNotFinished::OnGetResults(const MatchEndData* data) {
    StopListeningResults();
    UIEvents::Trigger_HideLoading(false);
    LayoutGames* tab = _gamesLayout.Get();
    if (tab && data) tab->SeeMoreDetails(std::make_shared<MatchEndData>(*data));
}

void GameItemNotFinished::StopListeningResults() {
    if (!m_listeningResults) return;
    EventsManager::OnMatchFinished.Remove(this, &GameItemNotFinished::OnGetResults);
    m_listeningResults = false;
}

// Only the avatar load stops here. Event handlers stay attached, so a disabled card can still
// receive a pending answer.
void GameItemNotFinished::OnDisable() {
    if (_avatarLoader) _avatarLoader->StopImageLoader();
}

// The events are static and do not belong to the card, so handlers left attached would be called
// on a destroyed object.
void GameItemNotFinished::OnDestroy() {
    StopListeningTournament();
    StopListeningResults();
    if (_avatarLoader) _avatarLoader->StopImageLoader();
}

}  // namespace VEDErire
