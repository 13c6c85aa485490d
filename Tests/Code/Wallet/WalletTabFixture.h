/*
 * Sets up a lobby whose popups are test ones that keep the arguments they were opened with, and
 * gives wallet tests helpers to read those back. The code under test opens "Wallet" or "Confirm";
 * the test then takes the payment or a text from the stored arguments, or runs a stored action as
 * a tap would. The helpers go by the position and the exact type of each argument, so a change in
 * how a popup is opened has to be matched here. They look the popup up on each call and report an
 * empty or false result when there is nothing to read.
 */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// A lobby with the test "Wallet" and "Confirm" popups, whose keys read as themselves.
class WalletTabFixture : public LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // The helpers below look popups up by these names.
        Enter({.popups = {"Wallet", "Confirm", "Bonus Code"}});
        UseKeysAsTexts(manager->GetLocalizationManager(), {"#WALLET_DEPOSIT_HEADER",
                                                           "#TITLE_CUSTOM_AMOUNT",
                                                           "#TITLE_PROMOTIONAL_CODE",
                                                           "#LIMIT_FREE_DEPOSIT",
                                                           "#ENTER_AMOUNT",
                                                           "#BONUS_CASH",
                                                           "#POP_INSERT_CODE_TITLE",
                                                           "#FRIEND_SHARE_CODE_BONUS_CASH",
                                                           "#WARNING",
                                                           "#ONLY_REGISTERED",
                                                           "#REGISTER",
                                                           "#BUY_GG",
                                                           "#BUY_GG_WITH_FUNDS",
                                                           "#BUY_GG_WITH_MONEY",
                                                           "#BUY",
                                                           "#ACCEPT",
                                                           "#SUCCESFULL_BUY",
                                                           "#WALLET_VIEW_BONIFICATION",
                                                           "#OUT_OF_FUNDS",
                                                           "#DEPOSIT_TO_CONTINUE",
                                                           "#OFFER_DEPOSITS_BEST_VALUE",
                                                           "#CASH",
                                                           "#EMPTY_PROMO_CODE",
                                                           "#CODE_ALREADY_USED",
                                                           "#PROMOCODE_MAX_USES",
                                                           "#PROMOCODE_NOT_ACTIVE",
                                                           "#PROMOCODE_NO_LONGER_ACTIVE",
                                                           "#PROMOCODE_NOT_EXITS",
                                                           "#ERROR_GENERAL",
                                                           "#WALLET_ADD_CODE",
                                                           "#POPUP_PROMO_CODE"});
    }

    // Reaches code that reads the build type after this call; a choice already made from the old
    // value stays as it was.
    void SetBuild(VEDErire::BUILD_TYPE type) { manager->Settings()->Value.BuildType = type; }

    // Sets four fields and leaves the others at their defaults. Pay("p", 10) is a payment of 10
    // EUR without a bonus.
    static VEDErire::WalletData::Payments Pay(const std::string& id, float amount, float bonus = 0,
                                              const std::string& currency = "EUR") {
        VEDErire::WalletData::Payments p;
        p.id = id;
        p.amount = amount;
        p.bonus = bonus;
        p.currency = currency;
        return p;
    }

    // May be null, so the helpers below check the result before they touch its arguments.
    TestPopup* Popup(const std::string& name) const { return PopupNamed(ui, name); }
    // The payment the test "Wallet" popup was opened with last.
    std::optional<VEDErire::WalletData::Payments> WalletPayment() const {
        TestPopup* wallet = Popup("Wallet");
        if (!wallet || wallet->args.empty()) return std::nullopt;
        // The pointer form of any_cast gives null for another type where the reference form would
        // throw. The stored type has to match exactly, so an argument that only converts to a
        // payment counts as none.
        const auto* payment = std::any_cast<VEDErire::WalletData::Payments>(&wallet->args[0]);
        // Returns a copy, which stays valid when the popup is opened again with other arguments.
        return payment ? std::optional(*payment) : std::nullopt;
    }
    // Taps the confirm button of the test "Confirm" popup (its fourth argument).
    bool ConfirmYes() const {
        TestPopup* confirm = Popup("Confirm");
        // The action sits at index 3, so fewer than four arguments mean that there is nothing to
        // run.
        if (!confirm || confirm->args.size() < 4) return false;
        const auto* action = std::any_cast<VEDErire::UIEvents::ConfirmSent>(&confirm->args[3]);
        // Covers both a first argument type that did not match and an action that was stored
        // empty. False tells the test that nothing ran.
        if (!action || !*action) return false;
        (*action)();
        return true;
    }
    // Runs the fifth argument. It is looked up as a plain std::function and not as ConfirmSent, so
    // an action stored under the other type is not found.
    bool ConfirmBack() const {
        TestPopup* confirm = Popup("Confirm");
        if (!confirm || confirm->args.size() < 5) return false;
        const auto* action = std::any_cast<std::function<void()>>(&confirm->args[4]);
        // Calling an empty std::function would throw, so it is reported as false instead.
        if (!action || !*action) return false;
        (*action)();
        return true;
    }
    // An empty result can mean that there is no such popup, so a test that expects an empty text
    // should check the popup as well.
    std::string ConfirmText(std::size_t index) const {
        TestPopup* confirm = Popup("Confirm");
        return confirm ? confirm->Text(index) : std::string();
    }
    int JournalCount(const std::string& line) const {
        int n = 0;
        // Only whole lines count: an entry with anything before or after the given text is passed
        // over, and 0 means that no entry matched.
        for (const std::string& l : Journal().Lines())
            if (l == line) ++n;
        return n;
    }
};

}  // namespace Tests
