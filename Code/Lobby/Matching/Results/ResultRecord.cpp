/*
 * Small shared helpers for the result panels: they find the signed-in player's entry, test whether
 * a match has ended and produce localized or list text.
 */
#include "Code/Lobby/Matching/Results/ResultRecord.h"

#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/UI/Localization/Converters.h"

namespace VEDErire::ResultRecord {

Player* Own(MatchEndData& match) {
    // Casting const away is valid because the caller's match is itself not const.
    return const_cast<Player*>(Player::GetPlayer(match.players));
}

const Player* Own(const MatchEndData& match) {
    return Player::GetPlayer(match.players);
}

bool Ended(const MatchEndData& match) {
    return CardTexts::Upper(match.status) == MatchEndData::MATCH_STATUS_END;
}

std::string Upper(const std::string& key) {
    return CardTexts::Localized(key, true);
}

std::string ListText(const std::vector<AmountType>& amounts) {
    std::string text = "[";
    for (const AmountType& amount : amounts) {
        // A length above 1 means an entry already follows the bracket; an empty list gives "[]".
        if (text.size() > 1) text += ", ";
        text += Converters::NumberLocalizedAutodecimals(amount.amount) + " " + amount.currencyId;
    }
    return text + "]";
}

}  // namespace VEDErire::ResultRecord
