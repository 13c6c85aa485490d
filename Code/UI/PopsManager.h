#pragma once

namespace VEDErire {

// The popup manager of the lobby's user interface. Stands in with the one alert the server calls
// open before the popups exist.
class PopsManager {
public:
    // The alert "#OPS" / "#NOT_NETWORK" / "#ACCEPT", localized, through the error manager's alert
    // hook while a platform user interface has set it; otherwise only a log line.
    static void ShowNoNetworkPopup();
};

}  // namespace VEDErire
