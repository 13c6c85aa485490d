/*
 * Answers the lobby's and history's questions about tournament records: which prize belongs to a
 * position, which titles fit a language, which tournaments are still open. Apart from
 * SetupEventPrizes, which fills the display fields from the parsed lists, the methods leave their
 * record unchanged and return copies. Both tournament layouts share the same language helpers.
 */
#include "Code/Core/TournamentRecords.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/DateTime.h"
#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {

// The sizes are compared first, so std::equal cannot run past the end of b. The casts matter
// because tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The reward titles in one language, in reward order; one empty text per reward when none is.
template <class R>
std::vector<Localization> TitlesIn(const std::vector<R>& rewards, std::string_view iso) {
    // The result is one flat list, so an index matches its reward only when each reward has
    // exactly one text in the language. With three rewards, two of them titled in "es", "es" gives
    // two entries; a language found nowhere gives three empty ones.
    std::vector<Localization> found;
    for (const R& reward : rewards)
        for (const Localization& text : reward.title)
            if (text.lang == iso) found.push_back(text);
    if (found.empty()) found.resize(rewards.size());
    return found;
}

Localization FirstIn(const std::vector<Localization>& texts, std::string_view iso) {
    for (const Localization& text : texts)
        if (text.lang == iso) return text;
    return {};
}

}  // namespace

std::optional<EventReward> TournamentModeData::GetEventPrizeByPosition(int32_t position) const {
    for (const Reward& reward : rewards)
        if (reward.position == position) return EventReward(position, reward.type, reward.imgUrl);
    return std::nullopt;
}

// Call it once rewards and prizesPot are filled, and again after they change, since leftPanelPrize
// is a value worked out here.
void TournamentModeData::SetupEventPrizes() {
    pot.allPrizesByPosition = prizesPot;
    leftPanelPrize = GetEventPrizeByPosition(1).value_or(EventReward());
}

std::optional<PotPrize> TournamentModeData::GetFirstPrizeByPosition(int32_t position) const {
    for (const PrizePosition& entry : prizesPot) {
        if (entry.position != position) continue;
        // The first entry at the position decides: when it is empty, a later entry with the same
        // position is not tried.
        if (entry.prizes.empty()) return std::nullopt;
        return entry.prizes.front();
    }
    return std::nullopt;
}

std::vector<std::optional<EventReward>> TournamentModeData::ConvertPrizesToEventFormat() const {
    std::vector<std::optional<EventReward>> prizes;
    prizes.reserve(rewards.size());
    // The lookup goes by position, so two rewards that share position 2 both yield the first one's
    // prize.
    for (const Reward& reward : rewards) prizes.push_back(GetEventPrizeByPosition(reward.position));
    return prizes;
}

std::vector<Localization> TournamentModeData::GetPrizesLocalized() const {
    return GetPrizesLocalized(Engine::Device::SystemLanguageCode());
}

std::vector<Localization> TournamentModeData::GetPrizesLocalized(std::string_view iso) const {
    return TitlesIn(rewards, iso);
}

std::vector<TournamentModeData> TournamentList::GetByType(std::string_view type) const {
    std::vector<TournamentModeData> found;
    for (const TournamentModeData& item : items)
        if (EqualsIgnoreCase(item.type, type)) found.push_back(item);
    return found;
}

std::vector<TournamentModeData> TournamentList::GetAllValidTournamentsByCode() const {
    // Read once, so that the whole list is judged against the same moment.
    const Engine::DateTime now = Engine::DateTime::Now();
    std::vector<TournamentModeData> found;
    for (const TournamentModeData& item : items) {
        // ParseRoundTrip logs an end it cannot read; such a tournament is not offered.
        std::optional<Engine::DateTime> end = Engine::DateTime::ParseRoundTrip(item.end);
        // An end equal to now is already over. Only the end counts here; state and code play no
        // part.
        if (end && end->ToLocalTime() > now) found.push_back(item);
    }
    return found;
}

bool TournamentEndData::IsFinished() const {
    // The state comes from the nested tourn, not from this record's own field. The whole text must
    // match, so "e" counts as finished and "PF" does not.
    return Upper(tourn.state) == TournamentModeData::TOURNAMENT_STATUS_END;
}

Localization TournamentData::GetTitle(std::string_view iso) const {
    return FirstIn(title, iso);
}

Localization TournamentData::GetRulesLocalized(std::string_view iso) const {
    return FirstIn(rules, iso);
}

std::vector<Localization> TournamentData::GetPrizesLocalized(std::string_view iso) const {
    return TitlesIn(rewards, iso);
}

}  // namespace VEDErire
