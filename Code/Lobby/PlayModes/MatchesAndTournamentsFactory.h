#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"

namespace VEDErire {

class TournamentBaseMode;

// The play list's data of one section: its modes in display order.
struct PlaySectionData {
    std::vector<std::shared_ptr<PlayBaseMode>> Cells;
};

using PlaySections = std::map<PlaySectionType, PlaySectionData>;

// Builds the play list's sections: one match mode per bet, in the bet's section, and one
// tournament mode per tournament record, chosen by its pot type; events go to Events and the
// other records to Tournaments.
class MatchesAndTournamentsFactory {
public:
    MatchesAndTournamentsFactory() = delete;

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
};

}  // namespace VEDErire
