/*
 * Adds tournament answers to the play mode and opens the rules view when one is played. The same
 * record is held twice: by the base as a general record and here as a tournament, so shared fields
 * are read through Data() and tournament fields through m_tournament after a null check. The four
 * pot classes at the end take a general record, cast it with AsTournament and pass it to
 * TournamentMode, which fills in the token date. After that they differ only in how they word the
 * pot, prizes and cups.
 */
#include "Code/Lobby/PlayModes/TournamentModes.h"

#include <any>
#include <cmath>
#include <cstddef>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

// ---------------------------------------------------------------- TournamentBaseMode

TournamentBaseMode::TournamentBaseMode(std::shared_ptr<TournamentModeData> data)
    : PlayBaseMode(data), m_tournament(std::move(data)) {}

// Only shows the rules; no fee or entry condition is looked at here.
void TournamentBaseMode::Play() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    // A gap anywhere in the chain from manager to views ends up as null here, so one check covers
    // all three.
    if (!views) {
        Engine::Debug::LogWarning("TournamentBaseMode: no lobby to show the rules in");
        return;
    }
    // The view has to be opened before Current() is asked below, since the mode is handed to
    // whichever view is current at that moment.
    views->OpenView(ViewTypes::RULES_AND_REWARDS, true, true);
    // The view holds the mode; one not owned by a shared holder is handed over without ownership.
    std::shared_ptr<TournamentBaseMode> self;
    // lock() gives null for a mode that no shared_ptr owns, where shared_from_this() would throw.
    // The static cast is sound because the owner points at this same object. In the unowned case
    // the pointer is usable but keeps nothing alive, so the mode must outlive the view's use of
    // it.
    if (std::shared_ptr<PlayBaseMode> owner = weak_from_this().lock())
        self = std::static_pointer_cast<TournamentBaseMode>(owner);
    else
        self = std::shared_ptr<TournamentBaseMode>(std::shared_ptr<void>(), this);
    if (View* view = views->Current()) view->Populate({self});
}

// Without a record the list is empty, so InRange refuses every index and the getters by index need
// no record check. The static keeps the returned reference valid.
const std::vector<Reward>& TournamentBaseMode::Rewards() const {
    static const std::vector<Reward> none;
    return m_tournament ? m_tournament->rewards : none;
}

// With three rewards, 0 to 2 pass while -1 and 3 do not.
bool TournamentBaseMode::InRange(const std::vector<Reward>& rewards, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < rewards.size();
}

std::string TournamentBaseMode::WeightedCrowns() const {
    const std::vector<Reward>& rewards = Rewards();
    const int n = static_cast<int>(rewards.size());
    float total = 0;
    for (int k = 0; k < n; ++k) {
        // The exponent falls by one per place and reaches 0 and -1 for the last two, where the
        // weight is held at 1 and not halved. Four rewards with crowns 3, 2, 1, 1 get weights 4,
        // 2, 1, 1, so the total is 12 + 4 + 1 + 1 = 18. A single reward has weight 1, and an empty
        // list totals 0.
        const int e = n - 2 - k;
        const float weight = e >= 1 ? std::ldexp(1.f, e) : 1.f;
        total += weight * rewards[static_cast<std::size_t>(k)].crowns;
    }
    return PlainText(total);
}

// A mode without a record also shows the unlimited sign, matching the 0 that GetMaxPlayers gives
// for it.
std::string TournamentBaseMode::GetPlayers() const {
    if (!m_tournament || m_tournament->maxPlayers == 0) return INFINITE_SYMBOL;
    return std::to_string(m_tournament->maxPlayers);
}

std::string TournamentBaseMode::GetCupsAmount() const {
    return WeightedCrowns();
}

// The money and practice classes override the cups but not this, so their stars still show the
// weighted crowns.
std::string TournamentBaseMode::GetStarsAmount() const {
    return WeightedCrowns();
}

// A bad index is logged and gives an empty text. Callers that only want to probe for a reward can
// use GetReward, which stays silent.
std::string TournamentBaseMode::GetRewardAmount(int index) const {
    if (!InRange(Rewards(), index)) {
        Engine::Debug::LogError("TournamentBaseMode: no reward at " + std::to_string(index));
        return {};
    }
    return Converters::NumberLocalizedAutodecimals(Rewards()[static_cast<std::size_t>(index)].amount, "");
}

// The 0 for a bad index looks the same as a reward worth 0; GetReward tells the two apart.
float TournamentBaseMode::GetAmount(int index) const {
    if (!InRange(Rewards(), index)) {
        Engine::Debug::LogError("TournamentBaseMode: no reward at " + std::to_string(index));
        return 0;
    }
    return Rewards()[static_cast<std::size_t>(index)].amount;
}

// Points into the record's own list, so the pointer must not be kept across a change to that list.
const Reward* TournamentBaseMode::GetReward(int index) const {
    return InRange(Rewards(), index) ? &Rewards()[static_cast<std::size_t>(index)] : nullptr;
}

int32_t TournamentBaseMode::GetMaxPlayers() const {
    return m_tournament ? m_tournament->maxPlayers : 0;
}

std::string TournamentBaseMode::GetBonusText() const {
    return Localized("#BONUS", false);
}

std::string TournamentBaseMode::GetRewardName(int index) const {
    const Reward* reward = GetReward(index);
    return reward ? InCurrentLanguage(reward->title) : std::string();
}

std::string TournamentBaseMode::GetRewardType(int index) const {
    const Reward* reward = GetReward(index);
    return reward ? reward->type : std::string();
}

// Only the amount counts: a reward with crowns but an amount of 0 is not rewarded.
bool TournamentBaseMode::IsRewarded(int index) const {
    const Reward* reward = GetReward(index);
    return reward && reward->amount > 0;
}

float TournamentBaseMode::GetCrowns(int index) const {
    const Reward* reward = GetReward(index);
    return reward ? reward->crowns : 0;
}

std::string TournamentBaseMode::GetRules() const {
    return m_tournament ? InCurrentLanguage(m_tournament->rules) : std::string();
}

// The event prize comes from the tournament's own leftPanelPrize, not from the pot's field of that
// name, which GetLeftPanelPrize returns. Both parts are returned by value, so they do not follow
// later changes to the record.
std::pair<EventReward, AmountType> TournamentBaseMode::GetLeftEventPrize() const {
    return {m_tournament ? m_tournament->leftPanelPrize : EventReward(),
            AmountType(Data().pot.amount, Data().pot.currency)};
}

const Fee& TournamentBaseMode::GetFee() const {
    return Data().fee;
}

std::string TournamentBaseMode::GetTournamentType() const {
    return m_tournament ? m_tournament->type : std::string();
}

std::string TournamentBaseMode::GetTournamentID() const {
    return Data().id;
}

std::string TournamentBaseMode::GetGeolocationGranularity() const {
    return m_tournament ? m_tournament->geo.granularity : std::string();
}

// Writes to the shared record, so its other holders see the new value. Without a record the call
// does nothing; SetTournamentToken works the same way.
void TournamentBaseMode::SetTournamentTopicID(const std::string& topicId) {
    if (m_tournament) m_tournament->topicId = topicId;
}

void TournamentBaseMode::SetTournamentToken(const std::string& token) {
    if (m_tournament) m_tournament->token = token;
}

std::string TournamentBaseMode::GetStartDate() const {
    return m_tournament ? m_tournament->start : std::string();
}

std::string TournamentBaseMode::GetEndDate() const {
    return m_tournament ? m_tournament->end : std::string();
}

// A filled fastId is the only sign used.
bool TournamentBaseMode::IsFromServerTemplate() const {
    return m_tournament && !m_tournament->fastId.empty();
}

// ---------------------------------------------------------------- TournamentMode

TournamentMode::TournamentMode(std::shared_ptr<TournamentModeData> data)
    : TournamentBaseMode(std::move(data)) {
    // Reads through Tournament() because the data argument has already been moved from. The token
    // date is worked out once, so a later change of the record's date does not reach it.
    if (TournamentModeData* tournament = Tournament()) tournament->tokenDate = DigitsOf(tournament->date);
}

// "12:05" becomes "1205". A text without digits gives an empty result.
std::string TournamentMode::DigitsOf(const std::string& date) {
    std::string digits;
    for (char c : date)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// ---------------------------------------------------------------- the pot types

namespace {
// A null record passes through quietly, while a record of another kind is logged and becomes null.
// The base then receives that same null, so both views of the record agree.
std::shared_ptr<TournamentModeData> AsTournament(const std::shared_ptr<PlayBaseModeData>& data) {
    auto tournament = std::dynamic_pointer_cast<TournamentModeData>(data);
    if (data && !tournament) Engine::Debug::LogError("Tournament mode: the record is not a tournament");
    return tournament;
}
}  // namespace

BonusCashTournament::BonusCashTournament(const std::shared_ptr<PlayBaseModeData>& data)
    : TournamentMode(AsTournament(data)) {}

// Uses the full number, not the short form, and the raw symbol where the base uses the ordinary
// one.
std::string BonusCashTournament::GetPrizes() const {
    return PlainText(Data().pot.amount) + GetCurrencyRaw(&Data().pot) + " " + Localized("#BONUS", false);
}

std::string BonusCashTournament::GetCupsAmount() const {
    return WeightedCrowns();
}

SpecialTournament::SpecialTournament(const std::shared_ptr<PlayBaseModeData>& data)
    : TournamentMode(AsTournament(data)) {}

// Returns an image name instead of an amount, and the currency flag is ignored, so the caller must
// treat the result as a picture.
std::string SpecialTournament::GetPot(bool) const {
    return Data().pot.img;
}

std::string SpecialTournament::GetPrizes() const {
    return InCurrentLanguage(Data().pot.title);
}

std::string SpecialTournament::GetCupsAmount() const {
    return WeightedCrowns();
}

MoneyTournament::MoneyTournament(const std::shared_ptr<PlayBaseModeData>& data)
    : TournamentMode(AsTournament(data)) {}

// The qualified call skips the weighted crowns of TournamentBaseMode. Unqualified, it would call
// itself without end.
std::string MoneyTournament::GetCupsAmount() const {
    return PlayBaseMode::GetCupsAmount();
}

FakeTournament::FakeTournament(const std::shared_ptr<PlayBaseModeData>& data)
    : TournamentMode(AsTournament(data)) {}

// Goes past the weighted crowns to the pot amount, as in MoneyTournament.
std::string FakeTournament::GetCupsAmount() const {
    return PlayBaseMode::GetCupsAmount();
}

}  // namespace VEDErire
