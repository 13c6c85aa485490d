#pragma once

#include <functional>

namespace VEDErire {

// Popups that take an action beside their argument list implement these, so that the popups
// manager hands it over without knowing their classes.

// The birth-date picker ("Confirm BirthDay"): the action run once a date is confirmed.
class IConfirmSuccessful {
public:
    virtual ~IConfirmSuccessful() = default;
    virtual void SetConfirmSuccessful(std::function<void()> action) = 0;
};

// The wallet ("Wallet"): the action its back button runs.
class IWalletGoBack {
public:
    virtual ~IWalletGoBack() = default;
    virtual void SetWalletGoBack(std::function<void()> goBack) = 0;
};

}  // namespace VEDErire
