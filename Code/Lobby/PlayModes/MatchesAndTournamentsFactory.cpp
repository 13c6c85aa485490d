#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"

#include <cctype>
#include <string>
#include <utility>

#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

PlaySections MatchesAndTournamentsFactory::CreateSections(
    const std::vector<BetDefinition>& bets, const std::vector<TournamentModeData>& tournaments) {
    PlaySections sections;
    for (const BetDefinition& bet : bets) Add(sections, bet.sectionType, CreateMatch(bet));
    for (const TournamentModeData& tournament : tournaments) {
        auto record = std::make_shared<TournamentModeData>(tournament);
        const PlaySectionType type = SectionOf(*record);
        if (type == PlaySectionType::Events) record->SetupEventPrizes();
        if (std::shared_ptr<TournamentBaseMode> mode = CreateTournament(record)) Add(sections, type, mode);
    }
    return sections;
}

std::shared_ptr<PlayBaseMode> MatchesAndTournamentsFactory::CreateMatch(const BetDefinition& bet) {
    return std::make_shared<MatchMode>(std::make_shared<MatchModeData>(bet), bet.sectionType);
}

std::shared_ptr<TournamentBaseMode> MatchesAndTournamentsFactory::CreateTournament(
    std::shared_ptr<TournamentModeData> record) {
    if (!record) return nullptr;
    const std::string potType = Upper(record->pot.type);
    if (potType == PlayBaseMode::CURRENCY_TYPE_BONUS_CASH)
        return std::make_shared<BonusCashTournament>(record);
    if (potType == PlayBaseMode::CURRENCY_TYPE_MONEY) return std::make_shared<MoneyTournament>(record);
    if (potType == PlayBaseMode::CURRENCY_TYPE_SPECIAL) return std::make_shared<SpecialTournament>(record);
    if (potType == PlayBaseMode::CURRENCY_TYPE_FAKE) return std::make_shared<FakeTournament>(record);
    Engine::Debug::LogWarning("MatchesAndTournamentsFactory: no mode for the pot type \"" + record->pot.type +
                              "\" of " + record->id);
    return nullptr;
}

PlaySectionType MatchesAndTournamentsFactory::SectionOf(const TournamentModeData& record) {
    return Upper(record.type) == Upper(TournamentModeData::TOURNAMENT_TYPE_EVENT)
               ? PlaySectionType::Events
               : PlaySectionType::Tournaments;
}

void MatchesAndTournamentsFactory::Add(PlaySections& sections, PlaySectionType type,
                                       std::shared_ptr<PlayBaseMode> mode) {
    if (mode) sections[type].Cells.push_back(std::move(mode));
}

}  // namespace VEDErire
