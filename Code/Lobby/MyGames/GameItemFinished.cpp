/*
 * Fills the finished face of a card from a match or a tournament record and answers its buttons.
 * Setup clears what the previous record left, then copies the new one into _dataSetup, so that
 * Layout and the writing methods work from one shape for both kinds. Layout must settle
 * _is1vs1Match's container and _isDefaultPrizePanel before the result, time and entry are written,
 * because those flags pick the labels. Details of a match are requested first and opened when an
 * event brings them, while a rematch passes the validator before a new matching opens.
 */
#include "Code/Lobby/MyGames/GameItemFinished.h"

#include <cstdio>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using CardTexts::Localized;
using CardTexts::Set;
using CardTexts::Show;

// "yyyy-MM-ddTHH:mm:ssZ", as the elapsed-time converter reads it.
std::string SortableUtc(const Engine::DateTime& time) {
    // The format takes 20 characters plus the terminator with a four-digit year, and snprintf cuts
    // off whatever would pass the 32 bytes.
    char text[32];
    // The Z is fixed text and nothing is converted here, so the time passed in must already be in
    // UTC.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

// Left and right padding are read from the group and written back as they were. A panel without a
// vertical layout group is left alone.
void SetPadding(Engine::GameObject* panel, int top, int bottom) {
    auto* group = panel ? panel->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
    if (!group) return;
    Engine::RectOffset padding = group->padding();
    padding.top = top;
    padding.bottom = bottom;
    group->SetPadding(padding);
}

std::string AvatarRepository() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetPlayerData().repoAvatar.small : std::string();
}

}  // namespace

// Returns whether the face can be shown, and GameItem hides it on false. A null record, or one
// that is neither a match nor a tournament, returns true with the labels untouched.
bool GameItemFinished::Setup(GameItem::Record record) {
    _zuvManager = ZUVManager::Instance();
    // A card can be set up again for another record, so loads begun for the previous one are
    // stopped before their loaders are replaced. Both loaders are null until the first setup.
    if (_imageLoader) _imageLoader->StopImageLoader();
    if (m_avatarLoader) m_avatarLoader->StopImageLoader();
    _imageLoader = std::make_unique<ImageLoader>();
    m_avatarLoader = std::make_unique<ImageLoader>();
    // Setup can return before Layout, which adds this handler; taking it off here keeps a card
    // with unusable data from answering the click.
    if (Engine::Button* button = m_seeDetails.Get())
        button->onClick.Remove(this, &GameItemFinished::SeeMoreDetails);
    m_gameEndData = std::move(record);
    m_gamesLayout = GameItem::FindLayoutGames();
    // Starting from a fresh value keeps fields that one kind of record does not fill, such as
    // TypePrize for a match, from carrying over.
    _dataSetup = DataSetup();
    // Null for a tournament; the later methods test this pointer to tell the two kinds apart.
    _matchEndData = std::dynamic_pointer_cast<MatchEndData>(m_gameEndData);
    if (!m_gameEndData) return true;
    if (_matchEndData) return SetupMatchData(*_matchEndData);
    if (const auto* tournament = dynamic_cast<const TournamentEndData*>(m_gameEndData.get()))
        return SetupTournamentData(*tournament);
    return true;
}

bool GameItemFinished::SetupMatchData(const MatchEndData& match) {
    // The records cannot tell a missing list from an empty one: no earnings is an empty list.
    if (match.earnings.empty() || match.bet.id.empty() || match.result.empty()) return false;
    _dataSetup.Position = match.position;
    _dataSetup.MatchName = match.bet.name;
    _dataSetup.TotalPlayers = std::to_string(match.bet.multiPlayer);
    _dataSetup.Earnings = match.earnings;
    _dataSetup.Result = match.result;
    _dataSetup.Entry = match.bet.entry;
    _dataSetup.Prize = match.earnings.empty() ? match.bet.mainPrize : match.earnings[0];
    // A bet for 2 players takes the 1v1 container and one for 3 the multiplayer container; counts
    // of 0 or 1 also fall on the 1v1 side.
    _is1vs1Match = match.bet.multiPlayer < 3;
    Layout(false);
    return true;
}

bool GameItemFinished::SetupTournamentData(const TournamentEndData& tournament) {
    const TournamentModeData& tourn = tournament.tourn;
    if (tourn.rewards.empty()) return false;
    ZUVManager* manager = _zuvManager.Get();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    const std::string title = localization ? localization->OutsideChooser().Get(tourn.title) : std::string();
    // A tournament.position of 3 becomes Position 2, which takes rewards[1] when there are at
    // least two rewards.
    _dataSetup.Position = tournament.position - 1;
    _dataSetup.MatchName = CardTexts::Upper(title);
    _dataSetup.TotalPlayers = std::to_string(tourn.curPlayers);
    _dataSetup.Rewards = tourn.rewards;
    _dataSetup.Entry = AmountType(tourn.fee.amount, tourn.fee.currency);
    // A rank exists only from 1 up to the number of rewards; below 1 there is no reward to take.
    const int32_t position = _dataSetup.Position;
    // The lower bound matters for 0: it would pass the upper test, and position - 1 would then
    // turn into a huge index. The order also keeps negative values away from the cast.
    const bool found = position >= 1 && static_cast<std::size_t>(position) <= tourn.rewards.size();
    if (found) {
        const Reward& reward = tourn.rewards[static_cast<std::size_t>(position - 1)];
        _dataSetup.Prize = AmountType(reward.amount, reward.currency);
        _dataSetup.TypePrize = reward.type;
        _dataSetup.ImagePrizeURL = reward.imgUrl;
    }
    // A paid tournament does not say by itself how this player did, so having a reward decides
    // between won and lost. Other results pass through unchanged for WriteResult to compare.
    if (tourn.result == TournamentModeData::TOURNAMENT_RESULT_PAID)
        _dataSetup.Result = found ? MatchEndData::MATCH_RESULT_ONE_WIN : MatchEndData::MATCH_RESULT_LOST;
    else
        _dataSetup.Result = tourn.result;
    // A tournament uses the multiplayer container whatever its number of players, and Layout reads
    // this flag, so it is set first.
    _is1vs1Match = false;
    Layout(true);
    return true;
}

void GameItemFinished::Layout(bool isEvent) {
    const int32_t position = _dataSetup.Position;
    // For a tournament the prize depends on the rank, for a match on there being earnings at all.
    // WriteResult receives the answer because a lost result can still show a prize.
    const bool hasPrize =
        isEvent ? position >= 1 && static_cast<std::size_t>(position) <= _dataSetup.Rewards.size()
                : !_dataSetup.Earnings.empty();
    if (_is1vs1Match) {
        Show(_multiplayerContainer, false);
        Show(_1v1Container, true);
        Set(_opponent1vs1Text, "vs  " + (_matchEndData ? _matchEndData->rivalName : std::string()));
        if (_matchEndData && _opponent1vs1Image.Get())
            m_avatarLoader->LoadPlayerAvatar(_opponent1vs1Image.Get(), _matchEndData->rivalAvatarUrl, true,
                                             AvatarRepository());
        _isDefaultPrizePanel = true;
    } else {
        Show(_multiplayerContainer, true);
        Show(_1v1Container, false);
        Set(_playersText, Localized("#PLAYERS", true));
        Set(_numPlayersText, _dataSetup.TotalPlayers);
        Set(_matchNameText, _dataSetup.MatchName);
        // Positions 1 to 3 are told by their medal alone, and from 4 on the default medal carries
        // the number. A position of 0 or less gets the default medal without a number.
        if (Engine::Image* medal = _positionMedal.Get()) {
            const std::optional<Engine::Sprite>& sprite = position == 1   ? _firstMedal
                                                          : position == 2 ? _secondMedal
                                                          : position == 3 ? _thirdMedal
                                                                          : _defaultMedal;
            // Without a sprite the picture is cleared, so a reused card does not keep the medal of
            // its previous record.
            if (sprite)
                medal->SetSprite(*sprite);
            else
                medal->SetSprite(nullptr);
        }
        Show(_positionText, position >= 4);
        if (position >= 4) Set(_positionText, std::to_string(position));
        // Position 3 with a prize takes the won panel; position 4 with a prize, or position 2
        // without one, takes the default panel. WritePrize and WriteEntry choose their labels by
        // this flag.
        _isDefaultPrizePanel = !(position <= 3 && hasPrize);
        Show(_wonPanel, !_isDefaultPrizePanel);
        Show(_defaultPanel, _isDefaultPrizePanel);
        if (!_isDefaultPrizePanel) SetWonBackground(_wonPanel.Get(), _dataSetup.Prize.currencyId);
    }
    if (Engine::Button* button = m_seeDetails.Get()) {
        // Removing before adding keeps the handler registered once however often the card is laid
        // out, so one click opens the details once.
        button->onClick.Remove(this, &GameItemFinished::SeeMoreDetails);
        button->onClick.Add(this, &GameItemFinished::SeeMoreDetails);
    }
    WriteResult(hasPrize);
    WriteTime();
    WriteEntry();
}

// Results are compared as text, and one outside the four known values changes nothing here. The
// words for lost and canceled come from the tab and are empty without it.
void GameItemFinished::WriteResult(bool hasPrize) {
    LayoutGames* tab = m_gamesLayout.Get();
    const std::string lost = tab ? tab->HasLoseLocalized : std::string();
    const std::string canceled = tab ? tab->CanceledLocalized : std::string();
    const std::string& result = _dataSetup.Result;
    if (result == MatchEndData::MATCH_RESULT_ONE_WIN) {
        const std::string won = Localized("#YOU_HAVE_WON", true);
        if (_is1vs1Match) {
            Show(_1vs1WonPanel, true);
            SetWonBackground(_1vs1WonPanel.Get(), _dataSetup.Prize.currencyId);
            GradientResultStyle();
            Set(_result1vs1Text, "<b>" + won);
        } else {
            Set(_resultWonText, won);
        }
        WritePrize();
    } else if (result == MatchEndData::MATCH_RESULT_LOST) {
        if (_is1vs1Match) {
            PlainResultStyle();
            Set(_result1vs1Text, lost);
            Show(_1vs1WonPanel, false);
        } else if (hasPrize) {
            // The caption shares the panel with the prize label here, hence the smaller text and
            // padding of 45 and 10, against 55 and 30 in the branch that hides the prize.
            if (Engine::Text* text = _resultDefaultText.Get()) text->SetResizeTextMaxSize(45);
            SetPadding(_defaultPanel.Get(), 10, 10);
            // This follows the choice made in Layout: with a prize, a position below 4 shows the
            // won panel and so needs its caption there, while from 4 on the default panel is the
            // visible one.
            if (_dataSetup.Position < 4)
                Set(_resultWonText, Localized("#YOU_HAVE_WON", true));
            else
                Set(_resultDefaultText, Localized("#prize", true));
            Show(_prizeDefaultText, true);
            WritePrize();
        } else {
            if (Engine::Text* text = _resultDefaultText.Get()) text->SetResizeTextMaxSize(55);
            SetPadding(_defaultPanel.Get(), 30, 30);
            Show(_prizeDefaultText, false);
            Set(_resultDefaultText, lost);
        }
    } else if (result == MatchEndData::MATCH_RESULT_DRAWN) {
        const std::string tie = Localized("#POP_HISTORIAL_GGANIM_TIE", true);
        Show(_1vs1WonPanel, true);
        SetWonBackground(_1vs1WonPanel.Get(), _dataSetup.Prize.currencyId);
        WritePrize();
        if (_is1vs1Match) {
            GradientResultStyle();
            Set(_result1vs1Text, tie);
        } else {
            Set(_resultWonText, tie);
        }
    } else if (result == MatchEndData::MATCH_RESULT_CANCELED) {
        if (_is1vs1Match) {
            Set(_result1vs1Text, canceled);
        } else {
            // Either panel can be the visible one, depending on position and prize, so both
            // captions are written.
            Set(_resultDefaultText, canceled);
            Set(_resultWonText, canceled);
        }
    }
}

void GameItemFinished::WritePrize() {
    // One of three labels holds the prize, chosen by container first and by panel second, so
    // _isDefaultPrizePanel has no say in a 1v1 match.
    const Engine::Ref<Engine::Text>& target =
        _is1vs1Match ? _prize1vs1Text : (_isDefaultPrizePanel ? _prizeDefaultText : _prizeWonText);
    // A special prize is a picture loaded from its URL instead of an amount. TypePrize is filled
    // from a tournament reward alone; a match leaves it at its default.
    if (_dataSetup.TypePrize == PlayBaseModeData::CURRENCY_TYPE_SPECIAL) {
        Show(target, false);
        Show(_speciePrizeImage, true);
        if (Engine::Image* picture = _speciePrizeImage.Get())
            _imageLoader->LoadImage(picture, _dataSetup.ImagePrizeURL, true, {});
        return;
    }
    // Both targets are switched again because the card may have shown a special prize for an
    // earlier record.
    Show(target, true);
    Show(_speciePrizeImage, false);
    CardTexts::WriteAmount(target.Get(), _dataSetup.Prize.amount, _dataSetup.Prize.currencyId);
}

void GameItemFinished::WriteTime() {
    // A match has a date that must be turned into text first, while a tournament already stores
    // texts: one with a fastId counts from its creation, one without from its end.
    std::string moment;
    if (_matchEndData) {
        moment = SortableUtc(_matchEndData->updateDate);
    } else if (const auto* tournament = dynamic_cast<const TournamentEndData*>(m_gameEndData.get())) {
        moment = tournament->tourn.fastId.empty() ? tournament->tourn.end : tournament->tourn.created;
    }
    LayoutGames* tab = m_gamesLayout.Get();
    const std::string elapsed =
        tab ? Converters::DateTimeToLocalizedText(moment, tab->DayShortLocalized, tab->HourShortLocalized,
                                                  tab->MinuteShortLocalized, tab->SecondShortLocalized)
            : Converters::DateTimeToLocalizedText(moment, "", "", "", "");
    if (_is1vs1Match) {
        // In 1v1 the caption and the elapsed time share one label; the multiplayer container has a
        // label for each.
        Set(_time1vs1Text, Localized("#POP_HISTORIAL_AGO_ONE_LINE", true) + ": <b>" + elapsed);
    } else {
        Set(_timeLabelText, CardTexts::Upper(tab ? tab->AgoLocalized : std::string()) + ":\n");
        Set(_timeText, elapsed);
    }
}

void GameItemFinished::WriteEntry() {
    LayoutGames* tab = m_gamesLayout.Get();
    const std::string caption = CardTexts::Upper(tab ? tab->EntryLocalized : std::string()) + ": ";
    const AmountType& entry = _dataSetup.Entry;
    if (_is1vs1Match) {
        // Both 1v1 variants are filled without asking which is visible, since the won panel is
        // switched by the result in WriteResult. The multiplayer branches below fill just the
        // panel that Layout chose.
        Set(_entryTitle1vs1Text, caption);
        Set(_entryTitle1vs1WonText, caption);
        CardTexts::WriteAmount(_entryValue1vs1Text.Get(), entry.amount, entry.currencyId);
        CardTexts::WriteAmount(_entryValue1vs1WonText.Get(), entry.amount, entry.currencyId);
    } else if (_isDefaultPrizePanel) {
        Set(_entryTitleDefaultText, caption);
        CardTexts::WriteAmount(_entryValueDefaultText.Get(), entry.amount, entry.currencyId);
    } else {
        Set(_entryTitleWonText, caption);
        CardTexts::WriteAmount(_entryValueWonText.Get(), entry.amount, entry.currencyId);
    }
}

// Sets the same four properties as PlainResultStyle, so either style fully replaces the other when
// a card goes from a lost match to a won one or back. White takes the place of LOST_COLOR.
void GameItemFinished::GradientResultStyle() {
    Engine::Text* text = _result1vs1Text.Get();
    if (!text) return;
    text->SetEnableVertexGradient(true);
    text->SetColorGradientPreset(_resultGradient);
    m_resultMaterial = _resultPreset;
    text->SetColor({1, 1, 1, 1});
}

void GameItemFinished::PlainResultStyle() {
    Engine::Text* text = _result1vs1Text.Get();
    if (!text) return;
    text->SetEnableVertexGradient(false);
    text->SetColorGradientPreset({});
    text->SetColor(LOST_COLOR);
    m_resultMaterial = _resultPresetLost;
}

// The first entry with the key decides, and the result is null when there is no such entry or it
// has no picture. The pointer leads into _backgroundsWon, so it holds only while that list is
// unchanged.
const Engine::Sprite* GameItemFinished::WonBackground(const std::string& currencyId) const {
    for (const HistoryWonBackground& background : _backgroundsWon)
        if (background.Key == currencyId) return background.Background ? &*background.Background : nullptr;
    return nullptr;
}

void GameItemFinished::SetWonBackground(Engine::GameObject* panel, const std::string& currencyId) const {
    auto* image = panel ? panel->GetComponent<Engine::Image>() : nullptr;
    // A currency without a picture passes null on, which clears the panel's image instead of
    // leaving that of another currency.
    if (image) image->SetSprite(WonBackground(currencyId));
}

// ---------------------------------------------------------------- actions

void GameItemFinished::SeeMoreDetails() {
    // The record of a match card is not opened directly: its results are requested by id and
    // OnGetResults opens the details. A tournament card hands over the record it already has.
    if (_matchEndData) {
        ZUVManager* manager = _zuvManager.Get();
        DataManager* data = manager ? manager->GetDataManager() : nullptr;
        if (!data) return;
        // Dropping an earlier subscription keeps a second click from registering the handler
        // twice.
        StopListeningResults();
        // Subscribing comes before the request, so an answer raised while GetMatchResults is still
        // running is not missed.
        EventsManager::OnMatchFinished.Add(this, &GameItemFinished::OnGetResults);
        m_listeningResults = true;
        UIEvents::Trigger_ShowLoading();
        data->GetMatchResults(_matchEndData->matchId);
        return;
    }
    if (LayoutGames* tab = m_gamesLayout.Get()) tab->SeeMoreDetails(m_gameEndData);
}

// Takes one answer and unsubscribes. Loading is hidden even when data is null, but the details
// then stay closed. The data is copied into a new shared record because the plain pointer gives no
// ownership to pass to the tab.
void GameItemFinished::OnGetResults(const MatchEndData* data) {
    StopListeningResults();
    UIEvents::Trigger_HideLoading(false);
    LayoutGames* tab = m_gamesLayout.Get();
    if (tab && data) tab->SeeMoreDetails(std::make_shared<MatchEndData>(*data));
}

// The flag makes repeated calls harmless, so callers need not know whether a request is pending.
void GameItemFinished::StopListeningResults() {
    if (!m_listeningResults) return;
    EventsManager::OnMatchFinished.Remove(this, &GameItemFinished::OnGetResults);
    m_listeningResults = false;
}

void GameItemFinished::Rematch() {
    // The detail sections close first, even if the rematch then stops for want of a bet or a
    // validator.
    if (LayoutGames* tab = m_gamesLayout.Get()) tab->HideSeeMoreSections();
    if (!_matchEndData || _matchEndData->bet.id.empty()) return;
    ZUVManager* manager = _zuvManager.Get();
    Validator* validator = manager ? manager->GetValidator() : nullptr;
    if (!validator) return;
    const BetDefinition& bet = _matchEndData->bet;
    // RematchAccepted is reached directly on ALL_OK or through the callback handed to the
    // validator, which is why it checks the match and looks up the managers again itself.
    if (validator->ValidatePlay(bet.currency, bet.amount, [this] { RematchAccepted(); }) !=
        Validator::ValidationResponse::ALL_OK) {
        UIEvents::Trigger_HideLoading(true);
        return;
    }
    RematchAccepted();
}

void GameItemFinished::RematchAccepted() {
    if (!_matchEndData) return;
    ZUVManager* manager = _zuvManager.Get();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    const BetDefinition& bet = _matchEndData->bet;
    // The challenge goes to the opponent found among the match's players; when none is found, the
    // matching below still opens without it.
    if (const Player* opponent = Player::GetOpponent(_matchEndData->players); opponent && data)
        data->StartNewChallengeProcess(opponent->id, opponent->nickname);
    // A new MatchModeData is built from the bet, so the opened matching does not share this card's
    // record.
    if (views)
        views->OpenNewMatching(bet.id, bet.amount, bet.total, bet.currency, true, bet.title,
                               std::make_shared<MatchModeData>(bet));
}

// Stops the pictures but keeps the results subscription, so a disabled card can still receive the
// answer it asked for; OnDestroy ends that too.
void GameItemFinished::OnDisable() {
    if (_imageLoader) _imageLoader->StopImageLoader();
    if (m_avatarLoader) m_avatarLoader->StopImageLoader();
}

void GameItemFinished::OnDestroy() {
    // OnMatchFinished is static and outlives the card, so a handler left on it would be called on
    // a destroyed object.
    StopListeningResults();
    if (_imageLoader) _imageLoader->StopImageLoader();
    if (m_avatarLoader) m_avatarLoader->StopImageLoader();
}

}  // namespace VEDErire
