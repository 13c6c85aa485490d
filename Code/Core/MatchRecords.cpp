/*
 * Turns bet offers into lobby cells and reads or settles the players of a match. MatchModeData
 * copies a BetDefinition and, for the newer bet layout, lets GetPrizesByPosition's sibling collect
 * the first-place prizes and GetBetType pick the one that sets the pot. Player lookups and the
 * currency choice ask the data manager through ZUVManager at each call, so their answers follow
 * the current sign-in and configuration. ResolveMatch writes results into the record itself, after
 * IsFinished has accepted it.
 */
#include "Code/Core/MatchRecords.h"

#include <cctype>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire {
namespace {

// Null while there is no manager, so each caller checks it and falls back to a default.
DataManager* Data() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

// The platform currency of the app configuration; "USD" (the configuration's default) before any.
std::string PlatformCurrency() {
    DataManager* data = Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return config ? config->platformCurrency : ConfigAppData{}.platformCurrency;
}

// "EUR" reads as "USD" on a platform that plays in dollars.
std::string ChangeToDollar(const std::string& currency, const std::string& platformCurrency) {
    // The change goes one way and only for comparing: on a "EUR" platform "EUR" stays "EUR", and
    // "USD" is never turned into "EUR".
    return platformCurrency == "USD" && currency == "EUR" ? std::string("USD") : currency;
}

std::string SignedInPlayerId() {
    DataManager* data = Data();
    return data && data->HasPlayerData() ? data->GetPlayerData().playerId : std::string();
}

}  // namespace

// An empty prize list counts as real cups.
std::string PrizePosition::CupType() const {
    const bool practice = !prizes.empty() && prizes.front().prize.currencyId == BetDefinition::CURRENCY_ID_GG;
    return practice ? BetDefinition::CURRENCY_ID_FAKECUPS : BetDefinition::CURRENCY_ID_REALCUPS;
}

BlockedCellTime::BlockedCellTime(const std::string& start, const std::string& end) {
    // An empty start skips the end as well. A text that does not parse leaves its own bound at the
    // minimum.
    if (start.empty()) return;
    if (auto read = Engine::DateTime::ParseRoundTrip(start)) Start = *read;
    if (auto read = Engine::DateTime::ParseRoundTrip(end)) End = *read;
}

// The pointer refers into this bet's prizesPot, so it must not outlive the bet or a change to that
// list.
const std::vector<PotPrize>* BetDefinition::GetPrizesByPosition(int32_t position) const {
    for (const PrizePosition& entry : prizesPot)
        if (entry.position == position) return &entry.prizes;
    return nullptr;
}

// Unlike GetPrizesByPosition, this does not stop at the first match: two entries for position 1
// holding two prizes and one prize give three amounts.
std::vector<AmountType> BetDefinition::GetFirstPrizeByPosition(int32_t position) const {
    std::vector<AmountType> found;
    for (const PrizePosition& entry : prizesPot)
        if (entry.position == position)
            for (const PotPrize& prize : entry.prizes) found.push_back(prize.prize);
    return found;
}

// One pass in which a higher kind replaces a lower one whatever the order, and a later prize
// replaces an earlier one of the same kind. On a "USD" platform, 5 GG, 2 EUR, 9 GG gives type "R"
// with 2 EUR: the EUR counts as platform money but keeps its own currency id. With no known
// currency the type is empty and there is no amount.
BetType BetDefinition::GetBetType(const std::vector<AmountType>& typePrizes) {
    const std::string platform = PlatformCurrency();
    BetType chosen;
    bool realTaken = false;
    bool practiceTaken = false;
    for (const AmountType& prize : typePrizes) {
        if (ChangeToDollar(prize.currencyId, platform) == platform) {
            chosen = {PlayBaseModeData::CURRENCY_TYPE_MONEY, prize};
            realTaken = true;
        } else if (prize.currencyId == CURRENCY_ID_GG && !realTaken) {
            chosen = {PlayBaseModeData::CURRENCY_TYPE_FAKE, prize};
            practiceTaken = true;
        } else if (prize.currencyId == CURRENCY_ID_STAR && !realTaken && !practiceTaken) {
            chosen = {PlayBaseModeData::CURRENCY_TYPE_STARS, prize};
        }
    }
    return chosen;
}

MatchModeData::MatchModeData(const BetDefinition& bet) {
    id = bet.id;
    isLive = bet.isLive;
    title = bet.title;
    subtitle = bet.subtitle;
    name = bet.name;
    code = bet.code;
    bannerInfo = bet.bannerInfo;
    topicId = bet.topicId;
    real = bet.real;
    fake = bet.fake;
    background = bet.background;
    boxColor = bet.boxColor;
    achievement = bet.achievement;
    showInChallenge = bet.showInChallenge;
    isOnBoarding = bet.isOnBoarding;
    onBoardingOrder = bet.onBoardingOrder;

    fee = Fee(bet.type, bet.amount, bet.currency);
    pot = Reward{};
    pot.type = bet.type;
    pot.currency = bet.currency;
    pot.stars = bet.stars;
    pot.amount = bet.total;

    // Older bets stop here, keeping the pot built from type, total and currency, and the cell's
    // default of 2 players.
    if (!HasNewData(bet)) return;
    pot.typePrizes = bet.GetFirstPrizeByPosition(1);
    pot.allPrizesByPosition = bet.prizesPot;
    const BetType betType = BetDefinition::GetBetType(pot.typePrizes);
    pot.type = betType.potType;
    // Without a deciding prize, the amount and currency set from the bet above remain.
    if (betType.amountType) {
        pot.amount = betType.amountType->amount;
        pot.currency = betType.amountType->currencyId;
    }
    pot.leftPanelPrize = bet.mainPrize;
    // Only amount and currency are replaced; the fee's type is still the bet's.
    fee.amount = bet.entry.amount;
    fee.currency = bet.entry.currencyId;
    multiplayer = bet.multiPlayer;
    sectionType = bet.sectionType;
    blocked = bet.blocked;
    unblockConditions = bet.unblockConditions;
    waiting = bet.waiting;
    realCups = bet.realCups;
    fakeCups = bet.fakeCups;
    hostCupsScenarios = bet.hostCupsScenarios;
    hostCupsPercentage = bet.hostCupsPercentage;
    availableTime = bet.availableTime;
    blockedCellTime = BlockedCellTime(bet.blockedTime, bet.unblockedTime);
}

// Fields are copied one by one, so a new Player field stays at its default here until it is added.
Player Player::CopyIdentity(const Player& other) {
    Player copy;
    copy.id = other.id;
    copy.score = other.score;
    copy.nickname = other.nickname;
    copy.video = other.video;
    copy.country = other.country;
    copy.avatarUrl = other.avatarUrl;
    copy.result = other.result;
    copy.turnId = other.turnId;
    copy.status = other.status;
    copy.position = other.position;
    copy.resultPosition = other.resultPosition;
    return copy;
}

// The result points into the given list and is valid only while that list is unchanged.
const Player* Player::GetPlayer(const std::vector<Player>& players) {
    const std::string me = SignedInPlayerId();
    for (const Player& player : players)
        if (player.id == me) return &player;
    return nullptr;
}

const Player* Player::GetOpponent(const std::vector<Player>& players) {
    const std::string me = SignedInPlayerId();
    for (const Player& player : players)
        if (player.id != me) return &player;
    return nullptr;
}

bool MatchEndData::IsFinished() const {
    std::string upper = status;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // Only the status ignores case; the result is compared as it stands.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == MATCH_STATUS_END && result != MATCH_RESULT_CANCELED;
}

// Matches on the data manager's local player id, whereas Player::GetPlayer uses the id in the
// signed-in player's data.
const Player* MatchEndData::GetCurrentPlayer() const {
    DataManager* data = Data();
    const std::string me = data ? data->GetLocalPlayerId() : std::string();
    for (const Player& player : players)
        if (player.id == me) return &player;
    return nullptr;
}

bool MatchEndData::IsPlayerWinner(const std::string& playerId) const {
    for (const Player& player : players)
        if (player.id == playerId && player.result == Player::WON_RESULT) return true;
    return false;
}

bool MatchEndData::ResolveMatch() {
    // Checked before anything is written, so a refused match keeps its results.
    if (players.size() != 2 || !IsFinished()) return false;
    Player& first = players[0];
    Player& second = players[1];
    if (first.score == second.score) {
        result = MATCH_RESULT_DRAWN;
        first.result = Player::DRAWN_RESULT;
        second.result = Player::DRAWN_RESULT;
        return true;
    }
    // References, so the results land in the players list: scores 3 and 5 make the second player
    // "W", the first "L" and the match "W".
    Player& winnerPlayer = first.score > second.score ? first : second;
    Player& loserPlayer = first.score > second.score ? second : first;
    winnerPlayer.result = Player::WON_RESULT;
    loserPlayer.result = Player::LOST_RESULT;
    result = MATCH_RESULT_ONE_WIN;
    // Holds the nickname, not the player id.
    winner = winnerPlayer.nickname;
    return true;
}

}  // namespace VEDErire
