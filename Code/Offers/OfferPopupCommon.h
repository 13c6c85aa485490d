#pragma once

#include <optional>
#include <string>

#include "Engine/Core/DateTime.h"

namespace VEDErire {

class CoinsBar;
class DataManager;
class LocalizationManager;
class ShowPopUpAnimation;

// Offer popups that ask for the next offer themselves when they close: the offer choice does not
// add its own close hook to them.
class ChainsNextOffer {
public:
    virtual ~ChainsNextOffer() = default;
};

// The small pieces every offer popup shares.
namespace OfferPopupCommon {

std::string Upper(std::string text);
// The key's text in the current language, the key itself without a localization manager.
std::string Localized(LocalizationManager* localization, const std::string& key, bool upper = false);
// The lobby's balance bar, when the lobby is up.
CoinsBar* Bar();
// The offer of that type was seen; the next due offer popup, if any, follows.
void NextOffer(DataManager* data, const std::string& type);
// An offer's end as local time; empty when the text is no date.
std::optional<Engine::DateTime> LocalEnd(const std::string& end);
// Opens the store page of the full version outside the app (https only).
void OpenFullVersion(DataManager* data);
// The engagement event "Personal_Offer" with "Pressed" = pressed, to the engagement sender only.
void SendPersonalOfferEvent(const std::string& pressed);
// "Popup_Offer" with "Show popup" = shown, also to the app's own analytics server.
void SendPopupOfferEvent(const std::string& shown);
// Plays the popup's hide animation when the popup has one.
void PlayHideAnimation(ShowPopUpAnimation* animation);

}  // namespace OfferPopupCommon
}  // namespace VEDErire
