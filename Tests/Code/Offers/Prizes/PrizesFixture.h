/*
 * Sets up prize shop tests: it builds the shop's JSON replies, enters a lobby with the real shop
 * view and its popups, and offers helpers to open the shop, tap a prize and read the popup on
 * show. The JSON helpers nest, prizes inside a tier and tiers inside the shop. A test passes the
 * result to ServeShop, then calls OpenShop, which waits for the view to fill. Set-up gives the
 * interface predictable texts and empties the request log, so a test sees only the requests made
 * after it.
 */
#pragma once

#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Offers/Prizes/BuyPopup.h"
#include "Code/Offers/Prizes/PrizesView.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

namespace Tests {

// A prize of the shop reply.
inline std::string PrizeJson(const std::string& id, double price, const std::string& type = "bonus",
                             const std::string& status = "TO_PURCHASE") {
    // Values go in unescaped, so a quote or backslash in an argument breaks the JSON.
    // std::to_string writes six decimals: a price of 10 becomes 10.000000, still a valid number.
    // The id also forms the title, so "a" gives "Prize a".
    return R"({"id":")" + id + R"(","price":)" + std::to_string(price) + R"(,"type":")" + type +
           R"(","status":")" + status + R"(","title":[{"lang":"en","name":"Prize )" + id +
           R"("}],"description":[],"imgUrls":[]})";
}

// Takes prizes already joined by commas; an empty string gives a tier with no items.
inline std::string TierJson(long long expiresMs, const std::string& prizes) {
    return R"({"expirationDate":)" + std::to_string(expiresMs) + R"(,"marketItems":[)" + prizes + "]}";
}

// The tiers are joined by the caller too. For example, ShopJson(50, TierJson(t, PrizeJson("a",
// 10))) is a shop with one tier holding one prize.
inline std::string ShopJson(double balance, const std::string& tiers) {
    return R"({"fakeBalance":)" + std::to_string(balance) + R"(,"tiers":[)" + tiers + "]}";
}

// The prize shop in a test lobby over the loopback back end, signed in with an e-mail on the
// account; texts read as their keys.
class PrizesFixture : public PlatformOnLoopback {
protected:
    static constexpr const char* MARKET = "/v1/market-items";
    // 604,800,000, in milliseconds like the expiry that TierJson takes.
    static constexpr long long WEEK_MS = 7LL * 24 * 3600 * 1000;

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDPRIZES", "prizes-secret", "prizes-token");
        data->logged = true;
        data->GetPlayerData().email = "player@example.com";
        LobbyScreens screens;
        // The wallet popup is given by name only, while the entries below pair a name with a
        // template. Those yield the real classes, which Shop, Buy, Form and AlertText depend on
        // for their casts.
        screens.popups = {VEDErire::PopupTypes::WALLET};
        screens.realViews = {{VEDErire::ViewTypes::PRIZES, VEDErire::PrizesView::PlaceholderTemplate()}};
        screens.realPopups = {{VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
                              {VEDErire::PopupTypes::CONFIRM, VEDErire::MakeConfirmPopupTemplate()},
                              {VEDErire::PopupTypes::BUY_PRIZE, VEDErire::BuyPopup::PlaceholderTemplate()},
                              {VEDErire::PopupTypes::PERSONAL_INFO_PRIZE,
                               VEDErire::PersonalInfoPrizePopup::PlaceholderTemplate()}};
        screens.adjust = [](VEDErire::UIManager& built) {
            built.gameObject()->AddComponent<VEDErire::AppCommonConfig>();
            built.gameObject()->AddComponent<VEDErire::AppTextStyles>();
        };
        lobby.Enter(manager, screens);
        ui = manager->GetUIManager();
        // A failed assertion leaves SetUp here, before the null pointer would be used.
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        // The offer sentences carry their placeholders.
        UseOfferTexts();
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-7","nickname":"Nick"})");
        backEnd.RouteJson("GET", "/v1/player/opponents", 200, R"({"matches":[]})");
        // Comes last, so requests made while entering the lobby do not count in a test's own
        // checks.
        backEnd.ClearRequests();
    }

    // Builds a complete table and swaps it in for the current one, so a key missing from this list
    // has no row in it.
    void UseOfferTexts() {
        auto* texts = manager->GetLocalizationManager();
        std::vector<std::vector<std::string>> rows;
        // A row holds the key and one text per language. Repeating the key in all four cells makes
        // the text the same in Spanish, English and French.
        for (const char* key : {"#AWARDS",
                                "#MARKET",
                                "#ALL",
                                "#REDEEM",
                                "#REDEEMED",
                                "#WARNING",
                                "#WAIT_TO_BUY",
                                "#ACCEPT",
                                "#ERROR",
                                "#ERROR_GENERAL",
                                "#NOT_ENOUGH_STARS",
                                "#KEEP_PLAYING",
                                "#CANCEL",
                                "#DAY",
                                "#DAYS",
                                "#HOUR",
                                "#HOURS",
                                "#MINUTE",
                                "#MINUTES",
                                "#BUY_PRIZES_REGISTERED",
                                "#BOUGHT_PRIZE_ERROR",
                                "#BOUGHT_PRIZE",
                                "#POP_GIFT_SHOP_INFORMATION",
                                "#PERSONAL_INFO",
                                "#NAME",
                                "#SURNAME",
                                "#WITHDRAW_ADRESS",
                                "#WITHDRAW_POSTAL_CODE",
                                "#CITY",
                                "#COUNTRY",
                                "#POP_PERSONAL_INFO_PHONE",
                                "#EMAIL",
                                "#SEND",
                                "#POP_PERSONAL_INFO_DESC_PLACEHOLDER",
                                "#REQUIRED_FIELDS",
                                "#VIEW_LOGIN_ERROR3"})
            rows.push_back({key, key, key, key});
        // The letter tells which sentence was chosen and the brackets show its values in order:
        // hours filled with 5 and 30 read H[5|30].
        for (auto [key, text] : {std::pair{"#TAKE_OFFER_MESSAGE_MINUTES", "M[{0}]"},
                                 std::pair{"#TAKE_OFFER_MESSAGE_DAYS", "D[{0}|{1}|{2}]"},
                                 std::pair{"#TAKE_OFFER_MESSAGE_HOURS", "H[{0}|{1}]"}})
            rows.push_back({key, text, text, text});
        auto fresh = std::make_shared<VEDErire::TextsLocalization>();
        fresh->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        texts->Localization = fresh;
    }

    // Call it before OpenShop, which waits for a view built from this reply.
    void ServeShop(const std::string& json) { backEnd.RouteJson("GET", MARKET, 200, json); }

    // Opens the shop and steps until it was built from the reply.
    VEDErire::PrizesView* OpenShop() {
        ui->viewManager()->OpenView(VEDErire::ViewTypes::PRIZES, true, true);
        VEDErire::PrizesView* view = Shop();
        // Null means that another view is on top or, further down, that the body never became
        // active in time. Callers should assert on the result before using it.
        if (!view) return nullptr;
        if (!StepUntil([&] { return view->_body->activeSelf(); })) return nullptr;
        run.Steps(2);
        return view;
    }

    // The cast gives null both when no view is open and when the open one is not the shop.
    VEDErire::PrizesView* Shop() const {
        auto* current = ui->viewManager()->Current();
        return dynamic_cast<VEDErire::PrizesView*>(current);
    }

    std::string CurrentPopup() const {
        VEDErire::PopUp* current = pops->Current();
        // A current popup whose object is inactive counts as none, so an empty string means that
        // nothing is on show.
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }

    // The description of the alert on show.
    std::string AlertText() const {
        auto* alert = dynamic_cast<VEDErire::AlertPopup*>(pops->Current());
        // Also empty when the current popup is not an alert, so a comparison with an empty string
        // does not prove that an alert is open.
        return alert && alert->_descriptionText ? alert->_descriptionText->text() : std::string();
    }

    VEDErire::BuyPopup* Buy() const {
        // Looks the popup up by type and not by what is on show; use CurrentPopup to check that it
        // is open. The same holds for Form.
        return dynamic_cast<VEDErire::BuyPopup*>(pops->GetPopup(VEDErire::PopupTypes::BUY_PRIZE));
    }
    VEDErire::PersonalInfoPrizePopup* Form() const {
        return dynamic_cast<VEDErire::PersonalInfoPrizePopup*>(
            pops->GetPopup(VEDErire::PopupTypes::PERSONAL_INFO_PRIZE));
    }

    void Tap(VEDErire::PrizesItem* item) {
        // Raises the click event directly, then runs three steps so that its effects can be
        // checked on return. The item must not be null.
        item->_button->onClick.Invoke();
        run.Steps(3);
    }

    TestLobby lobby{run};
    // Both pointers are borrowed from the manager's interface and filled in SetUp; the fixture
    // does not delete them.
    VEDErire::UIManager* ui = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
