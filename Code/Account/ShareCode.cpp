/*
 * Builds the friend invitation from the player's link and hands it to the share sheet.
 * ShareInvitation ties the helpers together: the link and the currency symbol come from the data
 * layer, and InvitationText merges them into the localized sentence. Nothing is stored between
 * calls, so each one reads the player data afresh.
 */
#include "Code/Account/ShareCode.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Native/ShareSheet.h"

namespace VEDErire::ShareCode {
namespace {

// The search resumes behind the inserted value, so a value that contains the marker is not
// expanded again. In "{1} {1}" with "EUR", the first hit is at 0, the next search starts at 3 and
// finds the second at 4. The marker must not be empty, or the loop would never end.
void Replace(std::string& text, const std::string& marker, const std::string& value) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

}  // namespace

std::string CodeOf(const std::string& link) {
    const std::size_t slash = link.rfind('/');
    return slash == std::string::npos ? link : link.substr(slash + 1);
}

std::string InvitationLink(DataManager* data) {
    return data ? data->GetPlayerData().friendShareCode : std::string();
}

std::string BalanceSymbol(DataManager* data, const LocalizationManager* localization) {
    const PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    const std::string iso = balance ? balance->currency : std::string("EUR");
    if (localization && localization->currencySymbols)
        return localization->currencySymbols->GetSymbol(iso, false);
    return iso;
}

std::string InvitationText(const std::string& joinUsTemplate, const std::string& link,
                           const std::string& symbol) {
    std::string text = joinUsTemplate;
    Replace(text, "{0}", CodeOf(link));
    Replace(text, "{1}", symbol);
    return text + " \n " + link;
}

void ShareInvitation(DataManager* data, LocalizationManager* localization, PopsManager* pops,
                     ViewsManager* views) {
    if (!data) return;
    if (data->GetPlayerData().email.empty()) {
        if (!pops) return;
        // Both callbacks run after this function has returned, so they hold the manager pointers
        // by value, and the managers must outlive the popups.
        pops->ShowDatePickerPopup(
            [pops, views] {
                pops->ShowConfirmPopup(
                    "#WARNING", "#ONLY_REGISTERED",
                    [views] {
                        if (views) views->OpenRegister(nullptr);
                    },
                    {}, "#REGISTER", true, false, {}, "#CANCEL");
            },
            true);
        return;
    }
    const std::string joinUs =
        localization ? localization->GetLocalizedText("#JOIN_US_SHARE") : "#JOIN_US_SHARE";
    Engine::ShareSheet::Share(
        InvitationText(joinUs, InvitationLink(data), BalanceSymbol(data, localization)));
}

}  // namespace VEDErire::ShareCode
