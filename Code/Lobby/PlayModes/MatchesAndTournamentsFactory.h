#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"

namespace VEDErire {

class TournamentBaseMode;

// The play list's data of one section: its modes in the server's order.
struct LayoutPlaySectionData {
    std::vector<std::shared_ptr<PlayBaseMode>> Cells;
};

using PlaySections = std::map<PlaySectionType, LayoutPlaySectionData>;

// Files the server's bets and tournaments into the play list's sections: one match mode per bet,
// in the bet's section, and one tournament mode per tournament, chosen by its pot type; events go
// to Events and the other tournaments to Tournaments. Nothing is sorted. The map it fills is the
// one the play facade publishes; a key is present only while its section exists.
class MatchesAndTournamentsFactory {
public:
    explicit MatchesAndTournamentsFactory(PlaySections& sections) : m_sectionsItems(sections) {}
    MatchesAndTournamentsFactory(const MatchesAndTournamentsFactory&) = delete;
    MatchesAndTournamentsFactory& operator=(const MatchesAndTournamentsFactory&) = delete;

    PlaySections& SectionsItems() const { return m_sectionsItems; }

    void CreateSection(PlaySectionType type);
    // Removes OneVsOne, Training and AllCompetitions.
    void ClearMatches();
    // Removes Tournaments, then Events.
    void ClearTournaments();
    void ClearEvents();
    PlaySections& AddMatches(const std::vector<BetDefinition>* bets);
    PlaySections& AddTournaments(const std::vector<TournamentModeData>* tournaments);
    // Parses one tournament and files it at the end of its section; none when the text is not a
    // tournament (logged). The record comes back also when its pot type makes no mode.
    std::shared_ptr<TournamentModeData> AddTournament(const std::string& json);
    // Drops the "tournament" modes of the Tournaments section, and the section when it empties.
    void RemoveTournaments();
    static bool IsTournament(const PlayBaseMode& mode);
    // The topic id of the first mode whose bet id is `betId`, or "".
    std::string GetTopicId(const std::string& betId) const;

    // A list built at once (the friend-challenge screen and tests).
    static PlaySections CreateSections(const std::vector<BetDefinition>& bets,
                                       const std::vector<TournamentModeData>& tournaments);
    static std::shared_ptr<PlayBaseMode> CreateMatch(const BetDefinition& bet);
    // By the pot type in upper case: "B" bonus cash, "R" money, "S" special, "F" practice; none
    // for another type.
    static std::shared_ptr<TournamentBaseMode> CreateTournament(std::shared_ptr<TournamentModeData> record);
    // The section a tournament record goes to.
    static PlaySectionType SectionOf(const TournamentModeData& record);
    // Files a mode at the end of its section.
    static void Add(PlaySections& sections, PlaySectionType type, std::shared_ptr<PlayBaseMode> mode);

private:
    // Event prizes, section, mode at the end of its section.
    void File(const std::shared_ptr<TournamentModeData>& record);

    PlaySections& m_sectionsItems;
};

}  // namespace VEDErire
