#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace VEDErire {

class DataManager;
class LocalizationManager;
class PopsManager;
class UIManager;
class ViewsManager;
class ZUVManager;

// The checks before the player pays an entry fee: funds in the fee's currency, a running bonus
// offer, registration and the one-click purchase, each opening its own prompt when it fails, so a
// caller only stops on a result other than ALL_OK. The deposit screens check the birth date
// apart. The app manager makes one each time the lobby's UI is launched and drops it when the
// lobby is hidden for a game.
class Validator {
public:
    enum class CurrencyType { REAL = 0, FAKE = 1, STAR = 2 };

    enum class ValidationResponse {
        ALL_OK = 0,
        FAIL = 1,
        // Not enough funds; a prompt is already open.
        FAIL_BALANCE = 2,
        // The player has no birth date; nothing is opened (the caller opens the date picker).
        FAIL_UNDERAGE = 3,
        // A guest; the register confirmation is already open.
        FAIL_UNREGISTER = 4,
        FAIL_PENDING_WITHDRAW = 5
    };

    explicit Validator(ZUVManager* manager);
    Validator(const Validator&) = delete;
    Validator& operator=(const Validator&) = delete;

    // May the player pay `amount` in that currency? The two actions are accepted and not used.
    ValidationResponse ValidatePlay(const std::string& currencyStr, float amount,
                                    std::function<void()> playFromOneClickAction = {},
                                    std::function<void()> recursiveAction = {});
    // Upper-cased: "EUR", "USD" and the bonus cash "B" are real money, "ST" stars, "GG" and every
    // other code practice money.
    static CurrencyType ConvertCurrencyType(std::string_view currency);
    // FAIL_BALANCE while the player is short of real money and the first offer of the wallet still
    // runs; opens nothing.
    ValidationResponse ShowBonusOffer(float amount);
    // FAIL_BALANCE, after opening the wallet prompt, while the player is short of real money.
    ValidationResponse ShowOneClick(float amount);
    ValidationResponse ValidateRegister();
    ValidationResponse ValidateBirthDate();

    // Prompts.
    // The rewarded-video offer with the money text (isMoney) or the practice-money one.
    void OpenPopNotEnoughMoneyOrSpins(bool isMoney);
    void OpenPopGoToWallet();
    // Asks a guest to register; confirming runs GoToRegister.
    void OpenRegisterPopup();
    void GoToRegister();
    // Leaves the open view for the wallet page (page 3).
    void GoToWallet();
    // The birth-date picker with `action` as its success action, birth date or not.
    void OpenPopBirthDate(std::function<void()> action);
    void OpenPopPendingWithdraw();

private:
    // The balance in the three kinds; zeros before the player's data exists.
    struct Funds {
        float real = 0;
        float fake = 0;
        float stars = 0;
    };

    Funds Balance() const;
    bool IsNoPaymentsBuild() const;
    std::string Localized(const std::string& key, bool toUpper) const;
    // The managers of the lobby the checks were made for; none once that lobby is gone.
    PopsManager* Pops() const;
    ViewsManager* Views() const;

    ZUVManager* zuvManager;
    DataManager* dataManager;
    LocalizationManager* localizationManager;
    // The screen managers are reached through the UI manager, so that a lobby scene unloaded
    // before the checks are dropped leaves no dangling manager behind.
    Engine::Ref<UIManager> uiManager;
    // Read by the handlers this checker hands to popups, which may outlive it.
    std::shared_ptr<const bool> m_life = std::make_shared<const bool>(true);
};

}  // namespace VEDErire
