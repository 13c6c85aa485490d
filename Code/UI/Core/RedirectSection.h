#pragma once

#include <string>

namespace VEDErire {

// Where a tapped notification leads: made on demand by the notification manager.
class RedirectSection {
public:
    static constexpr const char* WITHDRAWALS = "WITHDRAWALS";
    static constexpr const char* DEPOSIT_SEASON_PASS = "DEPOSIT_SEASON_PASS";

    // "WITHDRAWALS" opens the withdrawal popup; "DEPOSIT_SEASON_PASS" the wallet on the season
    // pass's payment, when the wallet holds a pass; anything else does nothing.
    void RedirectTo(const std::string& viewToOpen);
};

}  // namespace VEDErire
