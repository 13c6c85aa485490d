/*
 * Turns bet and tournament records into modes and appends them to a section map held by reference,
 * so the map must outlive the factory. The add methods neither clear nor look for duplicates;
 * whoever replaces a list calls the clear methods first. Tournament records, from a list or from
 * text, go through File, which takes the section from SectionOf and the mode from
 * CreateTournament. A record without a mode leaves its section with no new cell.
 */
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

// The cast matters: std::toupper is undefined for most negative values, which a plain char can
// hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// An existing section keeps its cells, since try_emplace changes nothing for a present key.
void MatchesAndTournamentsFactory::CreateSection(PlaySectionType type) {
    m_sectionsItems.try_emplace(type);
}

void MatchesAndTournamentsFactory::ClearMatches() {
    for (PlaySectionType type :
         {PlaySectionType::OneVsOne, PlaySectionType::Training, PlaySectionType::AllCompetitions})
        m_sectionsItems.erase(type);
}

void MatchesAndTournamentsFactory::ClearTournaments() {
    m_sectionsItems.erase(PlaySectionType::Tournaments);
    ClearEvents();
}

void MatchesAndTournamentsFactory::ClearEvents() {
    m_sectionsItems.erase(PlaySectionType::Events);
}

// Bets in OneVsOne, Training, OneVsOne add two cells to the first section and one to the second,
// in list order. A null list changes nothing.
PlaySections& MatchesAndTournamentsFactory::AddMatches(const std::vector<BetDefinition>* bets) {
    if (!bets) return m_sectionsItems;
    std::vector<std::shared_ptr<MatchModeData>> records;
    records.reserve(bets->size());
    for (const BetDefinition& bet : *bets) records.push_back(std::make_shared<MatchModeData>(bet));
    for (const std::shared_ptr<MatchModeData>& record : records) {
        CreateSection(record->sectionType);
        m_sectionsItems[record->sectionType].Cells.push_back(
            std::make_shared<MatchMode>(record, record->sectionType));
    }
    return m_sectionsItems;
}

// Each mode gets its own copy of the record, so SetupEventPrizes in File works on that copy and
// not on the caller's.
PlaySections& MatchesAndTournamentsFactory::AddTournaments(
    const std::vector<TournamentModeData>* tournaments) {
    if (!tournaments) return m_sectionsItems;
    for (const TournamentModeData& tournament : *tournaments)
        File(std::make_shared<TournamentModeData>(tournament));
    return m_sectionsItems;
}

// Event prizes are set up before the mode is built from the record. The section is made even when
// no mode follows, so it can exist with no cells.
void MatchesAndTournamentsFactory::File(const std::shared_ptr<TournamentModeData>& record) {
    const PlaySectionType type = SectionOf(*record);
    if (type == PlaySectionType::Events) record->SetupEventPrizes();
    CreateSection(type);
    if (std::shared_ptr<TournamentBaseMode> mode = CreateTournament(record))
        m_sectionsItems[type].Cells.push_back(std::move(mode));
}

std::shared_ptr<TournamentModeData> MatchesAndTournamentsFactory::AddTournament(const std::string& json) {
    std::string error;
    std::optional<TournamentModeData> parsed = Engine::Json::FromJson<TournamentModeData>(json, &error);
    if (!parsed) {
        Engine::Debug::LogError("Error parsing tournament " + error);
        return nullptr;
    }
    if (parsed->id.empty()) {
        // Some servers wrap the record as {"type", "item"}.
        std::optional<CodeTournamentData> wrapped = Engine::Json::FromJson<CodeTournamentData>(json);
        if (!wrapped || wrapped->item.id.empty()) return nullptr;
        parsed = std::move(wrapped->item);
        // The item's own type wins and the outer one only fills a gap. It has to be settled before
        // File, because SectionOf chooses the section by it.
        if (parsed->type.empty()) parsed->type = wrapped->type;
    }
    auto record = std::make_shared<TournamentModeData>(std::move(*parsed));
    File(record);
    return record;
}

void MatchesAndTournamentsFactory::RemoveTournaments() {
    auto found = m_sectionsItems.find(PlaySectionType::Tournaments);
    if (found == m_sectionsItems.end()) return;
    std::erase_if(found->second.Cells,
                  [](const std::shared_ptr<PlayBaseMode>& mode) { return mode && IsTournament(*mode); });
    if (found->second.Cells.empty()) m_sectionsItems.erase(found);
}

// A match record or a missing one fails the cast and answers false.
bool MatchesAndTournamentsFactory::IsTournament(const PlayBaseMode& mode) {
    const auto* record = dynamic_cast<const TournamentModeData*>(mode.playBaseModeData.get());
    return record && record->type == TournamentModeData::TOURNAMENT_TYPE_TOURNAMENT;
}

// Sections are searched in the order of PlaySectionType's values, the map's key order, so with a
// repeated id the earlier section wins.
std::string MatchesAndTournamentsFactory::GetTopicId(const std::string& betId) const {
    for (const auto& [type, section] : m_sectionsItems)
        for (const std::shared_ptr<PlayBaseMode>& mode : section.Cells)
            if (mode && mode->playBaseModeData && mode->playBaseModeData->id == betId)
                return mode->playBaseModeData->topicId;
    return {};
}

PlaySections MatchesAndTournamentsFactory::CreateSections(
    const std::vector<BetDefinition>& bets, const std::vector<TournamentModeData>& tournaments) {
    PlaySections sections;
    MatchesAndTournamentsFactory factory(sections);
    factory.AddMatches(&bets);
    factory.AddTournaments(&tournaments);
    return sections;
}

std::shared_ptr<PlayBaseMode> MatchesAndTournamentsFactory::CreateMatch(const BetDefinition& bet) {
    return std::make_shared<MatchMode>(std::make_shared<MatchModeData>(bet), bet.sectionType);
}

// A pot type "b" becomes "B" and makes a BonusCashTournament; an unlisted type is logged and
// answers none, for which File adds no cell.
std::shared_ptr<TournamentBaseMode> MatchesAndTournamentsFactory::CreateTournament(
    std::shared_ptr<TournamentModeData> record) {
    if (!record) return nullptr;
    const std::string potType = Upper(record->pot.type);
    if (potType == PlayBaseMode::CURRENCY_TYPE_BONUS_CASH)
        return std::make_shared<BonusCashTournament>(record);
    if (potType == PlayBaseMode::CURRENCY_TYPE_MONEY) return std::make_shared<MoneyTournament>(record);
    if (potType == PlayBaseMode::CURRENCY_TYPE_SPECIAL) return std::make_shared<SpecialTournament>(record);
    if (potType == PlayBaseMode::CURRENCY_TYPE_FAKE) return std::make_shared<FakeTournament>(record);
    Engine::Debug::Log("MatchesAndTournamentsFactory: no mode for the pot type \"" + record->pot.type +
                       "\" of " + record->id);
    return nullptr;
}

// Tournaments is the default side: a type other than the event one lands there.
PlaySectionType MatchesAndTournamentsFactory::SectionOf(const TournamentModeData& record) {
    return record.type == TournamentModeData::TOURNAMENT_TYPE_EVENT ? PlaySectionType::Events
                                                                    : PlaySectionType::Tournaments;
}

void MatchesAndTournamentsFactory::Add(PlaySections& sections, PlaySectionType type,
                                       std::shared_ptr<PlayBaseMode> mode) {
    // A null mode is dropped before the lookup, so it does not leave an empty section behind.
    if (mode) sections[type].Cells.push_back(std::move(mode));
}

}  // namespace VEDErire
