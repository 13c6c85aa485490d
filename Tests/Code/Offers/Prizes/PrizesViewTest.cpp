/*
 * Runs the prize shop against scripted server replies, from the drawing of its lists to a finished
 * or refused purchase. Each test serves a shop as JSON, opens the view, taps an item and reads the
 * outcome from the popup on top, the requests sent and the balance shown. A second fixture goes on
 * from a tapped product to the shipping form. Replies must be routed before the action that asks
 * for them, and frames must be stepped after a tap before the next popup is read.
 */
#include "Code/Offers/Prizes/PrizesView.h"

#include <gtest/gtest.h>

#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Code/Offers/Prizes/PrizesFixture.h"
#include "Tests/Support/LogCapture.h"

namespace Tests {
namespace {

using VEDErire::PopupTypes;
using VEDErire::PrizesItem;
using VEDErire::PrizesView;

class PrizesViewTest : public PrizesFixture {};

TEST_F(PrizesViewTest, EachTierFillsItsListAndExtraTiersAreNotShown) {
    const std::string tier = TierJson(WEEK_MS, PrizeJson("a", 10) + "," + PrizeJson("b", 20));
    ServeShop(ShopJson(1234.5, tier + "," + TierJson(WEEK_MS, PrizeJson("c", 5)) + "," +
                                   TierJson(WEEK_MS, PrizeJson("d", 5)) + "," +
                                   TierJson(WEEK_MS, PrizeJson("e", 5))));
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->_scrollRects.size(), 3u);
    // Four tiers, three lists: the fourth tier is left out.
    ASSERT_EQ(view->Prizes().size(), 4u);
    // The prizes form one flat list in tier order, with tiers counted from 0. Prizes a and b hold
    // indexes 0 and 1, so index 2 is c, from the second tier.
    EXPECT_EQ(view->Prizes()[2].tier, 1);
    // Five prizes were served, but e sits in the fourth tier, so it gets neither an entry nor a
    // button.
    ASSERT_EQ(view->prizesButtons.size(), 4u);
    // Button 1 is b, the second prize of the first tier, and button 3 is d, the only prize of the
    // third.
    EXPECT_EQ(view->prizesButtons[1]->transform()->parent(), view->_scrollRects[0]->content());
    EXPECT_EQ(view->prizesButtons[3]->transform()->parent(), view->_scrollRects[2]->content());
    EXPECT_DOUBLE_EQ(view->SpinsBalance(), 1234.5);
    EXPECT_EQ(view->_pricesTitle->text(), "#ALL");
    EXPECT_GT(view->CellSide(), 0.f);
}

TEST_F(PrizesViewTest, AListWithoutATierIsHiddenAndAnEmptyShopShowsAtOnce) {
    ServeShop(ShopJson(5, TierJson(WEEK_MS, "")));
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    // A tier without prizes still owns its list, so the first list stays on. The second has no
    // tier behind it and is switched off.
    EXPECT_TRUE(view->_scrollRects[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->_scrollRects[1]->gameObject()->activeSelf());
    EXPECT_TRUE(view->prizesButtons.empty());
}

// Status and kind of prize work together: a bonus changes both its text and its tap with the
// status, while a product changes only its tap, and only once it is redeemed.
TEST_F(PrizesViewTest, StatusesDecideLookAndTap) {
    ServeShop(ShopJson(
        100, TierJson(WEEK_MS, PrizeJson("buy", 10) + "," + PrizeJson("redeem", 10, "bonus", "TO_REDEEM") +
                                   "," + PrizeJson("done", 10, "bonus", "REDEEMED") + "," +
                                   PrizeJson("box", 10, "product", "TO_REDEEM") + "," +
                                   PrizeJson("boxdone", 10, "product", "REDEEMED"))));
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->prizesButtons.size(), 5u);
    auto item = [&](int i) { return view->prizesButtons[static_cast<std::size_t>(i)].Get(); };
    EXPECT_EQ(item(1)->_price->text(), "#REDEEM");
    EXPECT_EQ(item(2)->_price->text(), "#REDEEMED");
    EXPECT_EQ(item(2)->_title->color(), PrizesItem::GREY);
    // A product keeps the purchase look whatever its status.
    EXPECT_NE(item(3)->_price->text(), "#REDEEM");
    EXPECT_NE(item(4)->_price->text(), "#REDEEMED");

    struct Case {
        int index;
        std::string popup;
        std::string alert;
    };
    // A bonus to redeem goes straight to the wallet, but a product to redeem can be bought again.
    // Once redeemed, both kinds answer with the same alert.
    for (const Case& c : {Case{0, PopupTypes::BUY_PRIZE, ""}, Case{1, PopupTypes::WALLET, ""},
                          Case{2, PopupTypes::ALERT, "#WAIT_TO_BUY"}, Case{3, PopupTypes::BUY_PRIZE, ""},
                          Case{4, PopupTypes::ALERT, "#WAIT_TO_BUY"}}) {
        SCOPED_TRACE(c.index);
        Tap(item(c.index));
        EXPECT_EQ(CurrentPopup(), c.popup);
        if (!c.alert.empty()) {
            EXPECT_EQ(AlertText(), c.alert);
        }
        // The popup must be gone before the next case, or CurrentPopup could still name the one
        // left by this tap.
        pops->ForceClose(false);
        run.Steps(3);
    }
}

TEST_F(PrizesViewTest, APriceEqualToTheBalanceCanBeBoughtAndAHigherOneCannot) {
    // The two prices lie on either side of the limit: 50 against a balance of 50 passes, 50.01
    // does not.
    ServeShop(ShopJson(50, TierJson(WEEK_MS, PrizeJson("equal", 50) + "," + PrizeJson("dear", 50.01))));
    backEnd.RouteJson("POST", "/v1/market-items/equal/purchase", 200,
                      R"({"message":"success","fakeBalance":0,"shippingInfo":{}})");
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);

    // The dear prize goes first because buying the other one brings the balance down to 0, and a
    // refusal after that would say nothing about the limit.
    Tap(view->prizesButtons[1].Get());
    ASSERT_EQ(CurrentPopup(), PopupTypes::BUY_PRIZE);
    Buy()->Buy();
    run.Steps(3);
    // The buy popup opens even for a prize that costs too much. The refusal comes when Buy is
    // pressed, as a confirm popup and with no request sent.
    EXPECT_EQ(CurrentPopup(), PopupTypes::CONFIRM);
    EXPECT_TRUE(RequestsTo("/v1/market-items/dear/purchase").empty());
    pops->ForceClose(false);
    run.Steps(3);

    Tap(view->prizesButtons[0].Get());
    Buy()->Buy();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::WALLET; }));
    EXPECT_EQ(RequestsTo("/v1/market-items/equal/purchase").size(), 1u);
    EXPECT_DOUBLE_EQ(view->SpinsBalance(), 0);
}

TEST_F(PrizesViewTest, NoEmailOnTheAccountBuysNothing) {
    // The email has to be cleared before Buy is pressed. The price of 5 against a balance of 50
    // rules out the balance as the reason for the refusal.
    data->GetPlayerData().email.clear();
    ServeShop(ShopJson(50, TierJson(WEEK_MS, PrizeJson("a", 5))));
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    Tap(view->prizesButtons[0].Get());
    Buy()->Buy();
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::ALERT);
    EXPECT_EQ(AlertText(), "#BUY_PRIZES_REGISTERED");
    EXPECT_TRUE(RequestsTo("/v1/market-items/a/purchase").empty());
}

TEST_F(PrizesViewTest, LeavingTheWalletUnpaidWarnsOnceAndMarksThePrizeToRedeem) {
    // Half a minute more: the countdown runs while the test steps.
    ServeShop(ShopJson(50, TierJson(WEEK_MS + 30'000, PrizeJson("a", 5))));
    backEnd.RouteJson("POST", "/v1/market-items/a/purchase", 200,
                      R"({"message":"success","fakeBalance":45})");
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    Tap(view->prizesButtons[0].Get());
    Buy()->Buy();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::WALLET; }));
    EXPECT_DOUBLE_EQ(view->SpinsBalance(), 45);
    // Closing the offer at the wallet leaves a prize that is bought but not redeemed, which is the
    // state the warning is about.
    Buy()->CloseOffer();
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::ALERT);
    // Without the extra half minute the time left would already be under seven days here, and the
    // text would read 6 days, 23 hours and 59 minutes.
    EXPECT_EQ(AlertText(), "D[7 #DAYS|0 #HOURS|0 #MINUTES]");
    EXPECT_EQ(view->prizesButtons[0]->Status(), PrizesItem::TO_REDEEM);
    pops->ForceClose(false);
    run.Steps(2);
    // A second leave of an item that has moved on warns no more.
    view->OfferToRedeem(0);
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), "");
    // This call takes no index, so it relies on the view still knowing which prize the last offer
    // was for.
    view->OfferRedeemed();
    EXPECT_EQ(view->prizesButtons[0]->Status(), PrizesItem::REDEEMED);
}

// The largest unit that is not zero picks the form: D, H or M. Zero units above it are left out,
// but those below it stay, so five hours reads as 5 hours and 0 minutes. Only exactly 1 takes the
// singular, and less than a minute gives 0 minutes.
TEST_F(PrizesViewTest, OfferMessagesUseSingularsAndDropZeroParts) {
    struct Case {
        long long ms;
        std::string text;
    };
    const long long MIN = 60'000, HOUR = 60 * MIN, DAY = 24 * HOUR;
    for (const Case& c :
         {Case{DAY + HOUR + MIN, "D[1 #DAY|1 #HOUR|1 #MINUTE]"},
          Case{2 * DAY + 2 * HOUR + 2 * MIN, "D[2 #DAYS|2 #HOURS|2 #MINUTES]"},
          Case{5 * HOUR, "H[5 #HOURS|0 #MINUTES]"}, Case{HOUR + 30 * MIN, "H[1 #HOUR|30 #MINUTES]"},
          Case{MIN, "M[1 #MINUTE]"}, Case{20 * 1000, "M[0 #MINUTES]"}}) {
        SCOPED_TRACE(c.text);
        PrizesView* view = nullptr;
        // Half a minute more: the countdown runs while the test steps.
        ServeShop(ShopJson(5, TierJson(c.ms + 30'000, "")));
        view = OpenShop();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetOfferMessage(), c.text);
        // Each case needs a fresh opening of the shop, since the time left comes from the reply to
        // that opening.
        view->GoBack();
        run.Steps(3);
        run.RunFor(1.1);  // past the server client's guard against the same call twice at once
    }
}

TEST_F(PrizesViewTest, AFirstTierAlreadyOverReloadsOnceThenShowsNoCountdown) {
    // Zero milliseconds left means the tier is over on arrival. The same reply is served again on
    // the reload, so a view that reloaded every time would ask without end.
    ServeShop(ShopJson(5, TierJson(0, PrizeJson("a", 1))));
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    // The first request comes from opening the shop and the second from the reload. Waiting for
    // the button as well makes sure that the second reply has been drawn.
    ASSERT_TRUE(Tests::StepUntilIoAnswered(
        run, [&] { return RequestsTo(MARKET).size() == 2 && view->prizesButtons.size() == 1; },
        std::chrono::seconds(20), 0.1));
    // Time for a third request to show itself, if the view were to send one.
    run.RunFor(2.5);
    EXPECT_EQ(RequestsTo(MARKET).size(), 2u);
    EXPECT_FALSE(view->_countdownOffers->enabled());
    EXPECT_EQ(view->prizesButtons.size(), 1u);
}

TEST_F(PrizesViewTest, ACountdownThatEndsReloadsTheShopInPlace) {
    ServeShop(ShopJson(5, TierJson(2000, PrizeJson("a", 1))));
    PrizesView* view = OpenShop();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(RequestsTo(MARKET).size(), 1u);
    // The first reply has already been used, so this one is met only by the reload. Its balance of
    // 7 instead of 5 tells the two apart.
    ServeShop(ShopJson(7, TierJson(WEEK_MS, PrizeJson("b", 1))));
    // Runs past the 2000 ms that the first tier had left.
    run.RunFor(2.5);
    ASSERT_TRUE(StepUntil([&] { return view->SpinsBalance() == 7; }));
    EXPECT_EQ(RequestsTo(MARKET).size(), 2u);
    EXPECT_TRUE(view->_countdownOffers->enabled());
    EXPECT_EQ(view->Prizes()[0].id, "b");
}

TEST_F(PrizesViewTest, AFailedShopReplyShowsTheErrorAndKeepsTheViewHidden) {
    backEnd.RouteJson("GET", MARKET, 500, R"({"message":"down"})");
    // The alert, not a shown shop, marks the end of this opening, so the test opens the view
    // itself and waits for the popup.
    ui->viewManager()->OpenView(VEDErire::ViewTypes::PRIZES, true, true);
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    EXPECT_FALSE(Shop()->_body->activeSelf());
}

// ---------------------------------------------------------------- shipping form

class ShippingFormTest : public PrizesFixture {
protected:
    // Gets to the form by way of the shop: tap the product, then press Buy in the popup. Returns
    // null when the shop does not open or another popup comes up, so callers must check it. The
    // product costs 40, which the default balance of 100 covers.
    VEDErire::PersonalInfoPrizePopup* OpenForm(double balance = 100) {
        ServeShop(ShopJson(balance, TierJson(WEEK_MS, PrizeJson("box", 40, "product"))));
        PrizesView* view = OpenShop();
        if (!view) return nullptr;
        Tap(view->prizesButtons[0].Get());
        Buy()->Buy();
        run.Steps(3);
        return CurrentPopup() == PopupTypes::PERSONAL_INFO_PRIZE ? Form() : nullptr;
    }
    // Texts go in by position, so their order must match the form's fields: index 1 is the
    // surname, 4 the city and 7 the email.
    void Fill(VEDErire::PersonalInfoPrizePopup* form, const std::array<std::string, 8>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) form->_fields[i]->SetText(texts[i]);
    }
    static std::array<std::string, 8> Complete() {
        return {"Ann", "Lee", "Main St 5", "28001", "Madrid", "Spain", "+34 600", "ann@example.com"};
    }
};

TEST_F(ShippingFormTest, EmptyFieldsGetOneRedAsteriskEachHoweverOftenSendIsPressed) {
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    std::array<std::string, 8> texts = Complete();
    texts[1] = "   ";  // only blanks counts as empty
    texts[4] = "";
    Fill(form, texts);
    form->GoToUpdate();
    // The second press shows that the mark is not added to a title that already has one.
    form->GoToUpdate();
    const std::string mark = VEDErire::PersonalInfoPrizePopup::REQUIRED_MARK;
    EXPECT_EQ(form->_titles[1]->text(), "#SURNAME" + mark);
    EXPECT_EQ(form->_titles[4]->text(), "#CITY" + mark);
    EXPECT_EQ(form->_titles[0]->text(), "#NAME");
    EXPECT_EQ(form->_errorText->text(), "#REQUIRED_FIELDS");
    EXPECT_TRUE(form->_errorText->gameObject()->activeSelf());
    EXPECT_TRUE(RequestsTo("/v1/market-items/box/purchase").empty());
}

TEST_F(ShippingFormTest, TheEmailCheck) {
    struct Case {
        const char* mail;
        bool ok;
    };
    // The part after the last dot needs more than one letter, and blanks are refused even at the
    // start, so the address is not trimmed before the check.
    for (const Case& c :
         {Case{"ann@example.com", true}, Case{"a.b+c@mail.co.uk", true}, Case{"ann@example.c", false},
          Case{"ann@example", false}, Case{"ann example@x.com", false}, Case{" ann@example.com", false}}) {
        SCOPED_TRACE(c.mail);
        EXPECT_EQ(VEDErire::PersonalInfoPrizePopup::IsValidEmail(c.mail), c.ok);
    }
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    std::array<std::string, 8> texts = Complete();
    // All other fields are filled, so the error can only be about the email and not about required
    // fields.
    texts[7] = "ann@example.c";
    Fill(form, texts);
    form->GoToUpdate();
    EXPECT_EQ(form->_errorText->text(), "#VIEW_LOGIN_ERROR3");
    EXPECT_TRUE(RequestsTo("/v1/market-items/box/purchase").empty());
}

TEST_F(ShippingFormTest, PlaceholdersFollowTheFields) {
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    Fill(form, Complete());
    EXPECT_EQ(form->_placeholders[VEDErire::PersonalInfoPrizePopup::PHONE]->text(), "");
    form->_fields[VEDErire::PersonalInfoPrizePopup::PHONE]->SetText("");
    // A single blank brings the placeholder back, by the same rule that makes blanks count as
    // empty on sending.
    form->_fields[VEDErire::PersonalInfoPrizePopup::NAME]->SetText(" ");
    EXPECT_EQ(form->_placeholders[VEDErire::PersonalInfoPrizePopup::PHONE]->text(), "(+000)-(000-000-000)");
    EXPECT_EQ(form->_placeholders[VEDErire::PersonalInfoPrizePopup::NAME]->text(),
              "#POP_PERSONAL_INFO_DESC_PLACEHOLDER");
}

TEST_F(ShippingFormTest, ARegisteredPlayerFindsTheAccountEmailOverTheStoredOne) {
    VEDErire::ProductForm& stored = data->GetPlayerData().shippingInfo;
    // Stored values are in URL-encoded form: a plus or %20 stands for a blank, and %C3%A1 for the
    // two UTF-8 bytes of one accented letter. The form must decode them before showing them.
    stored.name = "Ann+Marie";
    stored.address.city = "San%20Sebasti%C3%A1n";
    stored.email = "old@example.com";
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_fields[0]->text(), "Ann Marie");
    EXPECT_EQ(form->_fields[4]->text(), "San Sebasti\xC3\xA1n");
    // The fixture's session has a refresh token.
    EXPECT_EQ(form->_fields[7]->text(), data->hasRefreshToken() ? "player@example.com" : "");
}

TEST_F(ShippingFormTest, BuyingAProductSendsTheFormAndShowsTheBoughtAlert) {
    Engine::Testing::LogCapture log;
    backEnd.RouteJson("POST", "/v1/market-items/box/purchase", 200,
                      R"({"message":"success","fakeBalance":60,"shippingInfo":{"name":"Ann"}})");
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    std::array<std::string, 8> texts = Complete();
    texts[2] = " Main St 5 ";  // blanks around text travel as typed
    Fill(form, texts);
    form->GoToUpdate();
    // Sending is locked while the purchase is on its way, so a second press cannot buy the product
    // twice.
    EXPECT_FALSE(form->SendEnabled());
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    EXPECT_EQ(AlertText(), "#BOUGHT_PRIZE");
    const auto sent = RequestsTo("/v1/market-items/box/purchase");
    ASSERT_EQ(sent.size(), 1u);
    // The body is form-encoded, where a blank becomes a plus. The plus at each end proves that the
    // outer blanks were not trimmed.
    EXPECT_NE(sent[0].body.find("+Main+St+5+"), std::string::npos);
    EXPECT_DOUBLE_EQ(Shop()->SpinsBalance(), 60);
    // The address and email the player typed must not end up in the log.
    EXPECT_EQ(log.All().find("Main St"), std::string::npos);
    EXPECT_EQ(log.All().find("ann@example.com"), std::string::npos);
}

TEST_F(ShippingFormTest, AFailedProductPurchaseKeepsTheShownBalanceUnlessTheReplyCarriesOne) {
    struct Case {
        const char* reply;
        double balance;
    };
    // Both replies come with HTTP status 200, so the refusal is read from the message. The shop
    // opens with 100: the first reply has no balance and leaves it, the second sets it to 30.
    for (const Case& c :
         {Case{R"({"message":"not enough"})", 100}, Case{R"({"message":"error","fakeBalance":30})", 30}}) {
        SCOPED_TRACE(c.reply);
        backEnd.RouteJson("POST", "/v1/market-items/box/purchase", 200, c.reply);
        data->GetPlayerData().shippingInfo.name = "Kept";
        auto* form = OpenForm();
        ASSERT_NE(form, nullptr);
        Fill(form, Complete());
        run.RunFor(1.1);  // the transport drops a repeat within a second
        form->GoToUpdate();
        ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
        EXPECT_EQ(AlertText(), "#BOUGHT_PRIZE_ERROR");
        EXPECT_DOUBLE_EQ(Shop()->SpinsBalance(), c.balance);
        // After a refusal the player must be able to send the same form again.
        EXPECT_TRUE(form->SendEnabled());
        // The stored form is not wiped by a refusal.
        EXPECT_EQ(data->GetPlayerData().shippingInfo.name, "Kept");
        pops->ForceClose(false);
        // Leaving the shop lets the next case open it anew with a balance of 100.
        Shop()->GoBack();
        run.Steps(3);
    }
}

}  // namespace
}  // namespace Tests
