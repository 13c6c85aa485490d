#pragma once

// What the result panels read alike from a match record.

#include <string>

#include "Code/Core/MatchRecords.h"

namespace VEDErire::ResultRecord {

// The signed-in player's record in the match, or null.
Player* Own(MatchEndData& match);
const Player* Own(const MatchEndData& match);
// The match status in upper case is "E".
bool Ended(const MatchEndData& match);
// The bet carries a prize table by result position.
inline bool Multiplayer(const MatchEndData& match) { return !match.bet.prizes.empty(); }
// The localized text of a key in upper case.
std::string Upper(const std::string& key);
// The text form of an amount list for the log: "[1.5 EUR, 3 GG]".
std::string ListText(const std::vector<AmountType>& amounts);

}  // namespace VEDErire::ResultRecord
