#pragma once

#include <string>

namespace VEDErire {

class DataManager;
class LocalizationManager;
class PopsManager;
class ViewsManager;

// The player's invitation link and the share code it ends with, and the two ways of passing them
// on that the friends and share-code screens share.
namespace ShareCode {

// The text after the last "/" of the link; the whole text without one; empty for an empty link.
std::string CodeOf(const std::string& link);
// PlayerData::friendShareCode, or empty without a data layer.
std::string InvitationLink(DataManager* data);
// The symbol of the player's balance currency (the code itself without a symbol table).
std::string BalanceSymbol(DataManager* data, const LocalizationManager* localization);
// "#JOIN_US_SHARE" with the code and the symbol, a space, a line break, a space and the link.
std::string InvitationText(const std::string& joinUsTemplate, const std::string& link,
                           const std::string& symbol);

// The share action of the share-code view and the friends view: a guest (no e-mail) is led through
// the birth-date check to the confirmation that asks for registration, and nothing is shared;
// anyone else hands the invitation text to the share sheet.
void ShareInvitation(DataManager* data, LocalizationManager* localization, PopsManager* pops,
                     ViewsManager* views);

}  // namespace ShareCode
}  // namespace VEDErire
