/*
 * Plays through the offer popups: a test stores or passes an offer record, opens the popup through
 * the fixture, presses its buttons and checks what reaches the wallet popup, the back end, the
 * analytics events or the browser. Frame steps between an action and its check let popups open and
 * close. UTC time is derived from the frame clock, so countdowns run with simulated frames.
 * ForceClose separates one opening from the next where a test reopens popups. The last tests
 * follow the sequence in which due offers appear, first from local data and then from a served
 * player record.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/BonusOfferPopup.h"
#include "Code/Offers/ClaimDepositPlanPopup.h"
#include "Code/Offers/DepositPlanPopup.h"
#include "Code/Offers/MissionsOfferPopup.h"
#include "Code/Offers/OfferRoulettePopup.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Offers/PersonalOfferPopup.h"
#include "Code/Offers/RouletteWheel.h"
#include "Code/Offers/StarterPackOfferPopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/Wallet/OfferCards.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

// 2030-01-01T00:00:00Z on the frame clock.
constexpr int64_t BASE_MICROS = 1893456000LL * 1000000;

// Restates the ticks of the current time as UTC so that the text carries the UTC marker. The
// result is relative to the moment of the call: EndIn(3) lies three seconds of frame time ahead
// once SetUp has installed its clock.
std::string EndIn(double seconds) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    return Engine::DateTime{now.ticks, Engine::DateTimeKind::Utc}.AddSeconds(seconds).ToRoundTrip();
}

// The end time is fixed when this is called, so a test about a short countdown builds the offer
// right before it opens the popup.
WalletData::Payments FirstOffer(double secondsLeft) {
    WalletData::Payments offer;
    offer.id = "offer-9";
    offer.name = "Mission prize";
    offer.type = "SPECIAL_OFFER";
    offer.currency = "USD";
    offer.amount = 20;
    offer.real = 20;
    offer.bonus = 15;
    offer.end = EndIn(secondsLeft);
    return offer;
}

// The offer popups of the app in a test lobby over the loopback back end; the wallet popup is a
// test popup that keeps the payment it was given.
class OfferPopupsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        // Replaces the UTC clock by a fixed start plus elapsed frame time in microseconds: 2.5
        // seconds after startup it returns BASE_MICROS + 2500000. A countdown can then be run out
        // with RunFor instead of real waiting.
        Engine::DateTime::SetUtcNowSource([] {
            return BASE_MICROS + static_cast<int64_t>(Engine::Time::realtimeSinceStartupAsDouble() * 1e6);
        });
        // The record of opened addresses is shared by the whole process, so it is emptied before
        // each test.
        Engine::Browser::Clear();
        SignInAs("AKIDOFFERS", "offers-secret", "offers-token");
        RouteLobbyBackgroundCalls();
        // This reply also answers the player reload that follows a successful claim.
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-7","nickname":"Nick","real":35})");
        Tests::LobbyScreens screens;
        // These two stay test popups, because the tests need to read the arguments, opening count,
        // callback and texts they were given.
        screens.popups = {PopupTypes::WALLET, PopupTypes::REGISTER_AFTER_DEPOSIT};
        screens.realPopups = {{PopupTypes::ALERT, MakeAlertPopupTemplate()},
                              {PopupTypes::PERSONAL_OFFER, PersonalOfferPopup::MakeTemplate()},
                              {PopupTypes::MISSIONS_OFFER, MissionsOfferPopup::MakeTemplate()},
                              {PopupTypes::DEPOSIT_PLAN, DepositPlanPopup::MakeTemplate()},
                              {PopupTypes::CLAIM_DEPOSIT_PLAN, ClaimDepositPlanPopup::MakeTemplate()},
                              {PopupTypes::STARTER_PACK, StarterPackOfferPopUp::MakeTemplate()},
                              {PopupTypes::OFFER_ROULETTE, OfferRoulettePopup::MakeTemplate()}};
        ui = lobby.Enter(manager, screens);
        pops = ui->popsManager();
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#PERSONAL_OFFER", "#LIMITED_OFFER", "#TIME_REMAINING", "#DEPOSIT_DAILYREWARD",
                               "#DOWNLOAD_FULL_VERSION", "#ERROR", "#ERROR_GENERAL", "#ACCEPT",
                               "#CONGRATULATIONS", "#OFFER_ROULETTE_NOT_REGISTERED", "#CONTINUE"});
        // Requests made while entering the lobby must not count in a test's own totals.
        backEnd.ClearRequests();
    }
    void TearDown() override {
        // The clock source is static and would otherwise keep serving frame time after this
        // fixture is gone, so it is taken out before the base tears down.
        Engine::DateTime::SetUtcNowSource({});
        PlatformOnLoopback::TearDown();
    }

    // Returns null when nothing is open or when the current popup is of another type than the one
    // asked for. Populate runs even with an empty list, which is how the personal offer and the
    // empty starter pack are opened.
    template <class Popup>
    Popup* Open(const char* name, std::vector<std::any> args = {}) {
        pops->OpenPopup(name, true, true);
        pops->Populate(args);
        run.Steps(2);
        return dynamic_cast<Popup*>(pops->Current());
    }
    std::string CurrentPopup() const {
        PopUp* current = pops->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    Tests::TestPopup* Wallet() const { return Tests::PopupNamed(ui, PopupTypes::WALLET); }
    // The payment the wallet popup was last opened with.
    WalletData::Payments WalletPayment() const {
        // A default payment comes back in three cases: no wallet popup, a wallet popup without
        // arguments, or a first argument of another type. The pointer form of any_cast yields null
        // on a type mismatch instead of throwing.
        Tests::TestPopup* wallet = Wallet();
        if (!wallet || wallet->args.empty()) return {};
        const auto* payment = std::any_cast<WalletData::Payments>(&wallet->args.front());
        return payment ? *payment : WalletData::Payments{};
    }
    // Counts matching property values whatever their key, so one event holding the value under two
    // keys counts twice.
    int EventsNamed(const std::string& name, const std::string& value) const {
        int count = 0;
        for (const AnalyticsConnector::SentEvent& sent : manager->analytics()->sent())
            if (sent.eventName == name)
                for (const auto& [key, v] : sent.properties)
                    if (v == value) ++count;
        return count;
    }
    // Replaces the whole wallet record with one that holds this single offer. The personal offer
    // popup takes its offer from here, since it is opened without arguments.
    void StoreFirstOffer(const WalletData::Payments& offer) {
        WalletData wallet;
        wallet.offers = {offer};
        data->SetWalletData(wallet, false);
    }
    void SetBuild(BUILD_TYPE build) {
        // The settings are copied, changed in one field and written back, so everything but the
        // build type stays as it was.
        VedErireSettings value = manager->Settings()->Value;
        value.BuildType = build;
        manager->Settings()->Value = value;
    }
    // Both plans have a bonus, 3 and 15, so that a payment with a bonus of zero proves the plan's
    // bonus was left out on purpose.
    static DepositPlanOffer Plans() {
        DepositPlanOffer offer;
        offer.type = "DEPOSIT-PLAN";
        offer.showPopup = true;
        DepositPlanData weekly;
        weekly.id = "plan-w";
        weekly.amount = 10;
        weekly.bonus = 3;
        DepositPlanData monthly;
        monthly.id = "plan-m";
        monthly.amount = 40;
        monthly.bonus = 15;
        offer.plans = {weekly, monthly};
        return offer;
    }
    static StarterpackOffer Packs() {
        StarterpackOffer offer;
        offer.type = "STARTER-PACK";
        offer.showPopup = true;
        // Each pack lists id, title, amount and bonus in that order. The second and third have
        // different amounts and bonuses, so swapping the two fields would show up.
        offer.packs = {{"pack-1", "Small", 5, 5}, {"pack-2", "Medium", 10, 12}, {"pack-3", "Large", 25, 30}};
        return offer;
    }
    static RouletteOffer Roulette() {
        RouletteOffer offer;
        offer.type = "DEPOSIT-ROULETTE";
        offer.id = "roulette-3";
        offer.showPopup = true;
        offer.depositAmount = 25;
        offer.rouletteBonusValues = {5, 10, 20, 50};
        return offer;
    }
    // The position counts from zero into the values below: position 2 points at 20, which equals
    // the bonus. The guest test passes 0, where the value is 5 while the bonus stays 20.
    static ClaimableOffers RouletteClaim(int position) {
        ClaimableOffers claim{"DEPOSIT-ROULETTE", false, false};
        claim.id = "claim-4";
        claim.bonus = 20;
        claim.position = position;
        claim.rouletteBonusValues = {5, 10, 20, 50};
        return claim;
    }

    Tests::TestLobby lobby{run};
    UIManager* ui = nullptr;
    PopsManager* pops = nullptr;
};

// Every purchase path hands the wallet popup its payment: the plan's id and amount without a
// bonus, the pack's amount and bonus, the wallet's first offer unchanged, the roulette's deposit.
TEST_F(OfferPopupsTest, EveryPurchaseOpensTheWalletWithItsPayment) {
    // The purchase is stored as a function and not run while the table is built, so that each one
    // starts after the reset at the top of the loop.
    struct Case {
        const char* name;
        std::function<void()> buy;
        WalletData::Payments expected;
    };
    // Built once and shared by the stored offer and the expected payment. A second call at a later
    // frame would give another end time, and the comparison of the whole record would fail.
    const WalletData::Payments first = FirstOffer(3600);
    const std::vector<Case> cases = {
        {"weekly plan",
         [&] {
             Open<DepositPlanPopup>(PopupTypes::DEPOSIT_PLAN, {std::any(Plans())})
                 ->_weeklyCard->_button->onClick.Invoke();
         },
         [] {
             WalletData::Payments p;
             // The bonus is left at its default although the weekly plan has one of 3: a plan
             // purchase passes on id, type, currency and amount only.
             p.id = "plan-w", p.type = "DEPOSIT-PLAN", p.currency = "USD", p.amount = 10;
             return p;
         }()},
        {"monthly plan",
         [&] {
             Open<DepositPlanPopup>(PopupTypes::DEPOSIT_PLAN, {std::any(Plans())})
                 ->_monthlyCard->_button->onClick.Invoke();
         },
         [] {
             WalletData::Payments p;
             p.id = "plan-m", p.type = "DEPOSIT-PLAN", p.currency = "USD", p.amount = 40;
             return p;
         }()},
        {"second starter pack",
         [&] {
             Open<StarterPackOfferPopUp>(PopupTypes::STARTER_PACK, {std::any(Packs())})
                 ->_offer2->_claimButton->onClick.Invoke();
         },
         [] {
             WalletData::Payments p;
             // Unlike a plan, a pack hands over its bonus too: 12 on a deposit of 10.
             p.id = "pack-2", p.type = "STARTER-PACK", p.currency = "USD", p.amount = 10, p.bonus = 12;
             return p;
         }()},
        {"personal offer",
         [&] {
             StoreFirstOffer(first);
             // No argument is passed here, so the payment can only come from the wallet record
             // stored on the line before.
             Open<PersonalOfferPopup>(PopupTypes::PERSONAL_OFFER)->m_depositButton->onClick.Invoke();
         },
         first},
        {"missions offer",
         [&] {
             StoreFirstOffer(first);
             Open<MissionsOfferPopup>(PopupTypes::MISSIONS_OFFER, {std::any(first)})
                 ->m_depositButton->onClick.Invoke();
         },
         first},
        {"roulette deposit",
         [&] {
             Open<OfferRoulettePopup>(PopupTypes::OFFER_ROULETTE, {std::any(Roulette())})
                 ->_claimReward->onClick.Invoke();
         },
         [] {
             WalletData::Payments p;
             // The payment takes the deposit of 25; none of the wheel's prize values goes into it.
             p.id = "roulette-3", p.type = "DEPOSIT-ROULETTE", p.currency = "USD", p.amount = 25;
             return p;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves its wallet popup open, so it is closed before the next offer
        // opens.
        pops->ForceClose(false);
        run.Steps(2);
        // Without this, a purchase that opened the wallet with no payment could pass or fail on
        // the arguments of the case before. Cleared arguments make WalletPayment return a default
        // record, which matches none of the expected ones.
        if (Tests::TestPopup* wallet = Wallet()) wallet->args.clear();
        c.buy();
        run.Steps(2);
        EXPECT_EQ(CurrentPopup(), PopupTypes::WALLET);
        EXPECT_EQ(WalletPayment(), c.expected);
    }
}

// The countdowns of the personal and the missions offer drop whole days and close the popup at
// zero; the bonus offer's keeps the days.
TEST_F(OfferPopupsTest, CountdownsDropWholeDaysAndCloseThePopupAtZero) {
    // The remaining time is shown modulo 24 hours: 25 hours leave "01:00:00" and 27 hours leave
    // "03:00:00". Below a day nothing is dropped: 12005 seconds give "03:20:05".
    struct Case {
        const char* popup;
        double secondsLeft;
        const char* text;
    };
    for (const Case& c : {Case{PopupTypes::PERSONAL_OFFER, 25 * 3600.0, "01:00:00"},
                          Case{PopupTypes::MISSIONS_OFFER, 3 * 3600 + 20 * 60 + 5.0, "03:20:05"},
                          Case{PopupTypes::MISSIONS_OFFER, 27 * 3600.0, "03:00:00"}}) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.text);
        pops->ForceClose(false);
        run.Steps(2);
        // Half a second more: the frames of the opening pass before the text is read.
        const WalletData::Payments offer = FirstOffer(c.secondsLeft + 0.5);
        StoreFirstOffer(offer);
        auto* popup = Open<WalletOfferPopup>(c.popup, {std::any(offer)});
        ASSERT_NE(popup, nullptr);
        // Only the first eight characters, hours to seconds, are compared; whatever text may
        // follow them is not part of this check.
        EXPECT_EQ(popup->m_countdown_chrono->gameObject()->GetComponent<Engine::Text>()->text().substr(0, 8),
                  c.text);
        EXPECT_TRUE(popup->IsVisible());
    }
    // One that runs out closes itself.
    pops->ForceClose(false);
    // Three seconds are left and the frames then run for four, so the end is passed while the
    // popup is open.
    StoreFirstOffer(FirstOffer(3));
    auto* personal = Open<PersonalOfferPopup>(PopupTypes::PERSONAL_OFFER);
    ASSERT_EQ(CurrentPopup(), PopupTypes::PERSONAL_OFFER);
    run.RunFor(4);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(personal->IsVisible());
    // The sum is 191229 seconds, that is 2 days, 5 hours, 7 minutes and 9 seconds, each padded to
    // two digits. A time already past is held at zero instead of showing a minus sign.
    EXPECT_EQ(BonusOfferPopup::RemainingText(2 * 86400 + 5 * 3600 + 7 * 60 + 9), "02 : 05 : 07 : 09");
    EXPECT_EQ(BonusOfferPopup::RemainingText(-4), "00 : 00 : 00 : 00");
}

// However often the personal offer opens, one press of its button sends one event and opens one
// wallet popup; the close button refuses the offer once.
TEST_F(OfferPopupsTest, ThePersonalOfferKeepsOneHandlerPerButton) {
    StoreFirstOffer(FirstOffer(600));
    PersonalOfferPopup* popup = nullptr;
    // A handler added on each opening and not removed would be there three times after this loop,
    // and one press would then send three events.
    for (int i = 0; i < 3; ++i) {
        pops->ForceClose(false);
        run.Steps(2);
        popup = Open<PersonalOfferPopup>(PopupTypes::PERSONAL_OFFER);
        ASSERT_NE(popup, nullptr);
    }
    EXPECT_EQ(popup->m_titleText->text(), "#PERSONAL_OFFER");
    EXPECT_EQ(popup->m_depositButtonText->text(), "#DEPOSIT_DAILYREWARD");
    EXPECT_EQ(popup->m_realText->text(), "$20");
    EXPECT_EQ(popup->m_bonusText->text(), "$15");
    // Taken right before the press, so that the difference counts only the wallet openings which
    // that press caused.
    const int opened = Wallet()->inits;
    popup->m_depositButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(EventsNamed("Personal_Offer", "GoToDeposit"), 1);
    EXPECT_EQ(Wallet()->inits, opened + 1);
    EXPECT_FALSE(popup->IsVisible());

    pops->ForceClose(false);
    // The deposit press has already closed the offer, so refusing it needs a new opening.
    popup = Open<PersonalOfferPopup>(PopupTypes::PERSONAL_OFFER);
    popup->closeButton->onClick.Invoke();
    run.Steps(2);
    // The events are counted from the start of the test, so a total of 1 also shows that the
    // forced closings above were not reported as refusals.
    EXPECT_EQ(EventsNamed("Personal_Offer", "RefuseOffer"), 1);
    EXPECT_EQ(CurrentPopup(), "");
}

// Without payments the button reads "#DOWNLOAD_FULL_VERSION" and opens the store page; no event.
TEST_F(OfferPopupsTest, WithoutPaymentsTheOfferButtonsOpenTheStorePage) {
    // The build type is changed before a popup is opened, because the button's caption is expected
    // to reflect it from that opening on.
    SetBuild(BUILD_TYPE::NoPayments);
    data->AppConfig()->fullVersionStoreUrl = "https://store.example/full";
    StoreFirstOffer(FirstOffer(600));
    for (const char* name : {PopupTypes::PERSONAL_OFFER, PopupTypes::MISSIONS_OFFER}) {
        SCOPED_TRACE(name);
        // Emptied for each popup, so that the size of 1 below belongs to this popup's press alone.
        Engine::Browser::Clear();
        pops->ForceClose(false);
        auto* popup = Open<WalletOfferPopup>(name, {std::any(FirstOffer(600))});
        EXPECT_EQ(popup->m_depositButtonText->text(), "#DOWNLOAD_FULL_VERSION");
        popup->m_depositButton->onClick.Invoke();
        ASSERT_EQ(Engine::Browser::opened().size(), 1u);
        EXPECT_EQ(Engine::Browser::opened().front(), "https://store.example/full");
    }
    EXPECT_EQ(EventsNamed("Personal_Offer", "GoToDeposit"), 0);
    // Anything but a secure address stays closed.
    Engine::Browser::Clear();
    data->AppConfig()->fullVersionStoreUrl = "http://store.example/full";
    Open<PersonalOfferPopup>(PopupTypes::PERSONAL_OFFER)->m_depositButton->onClick.Invoke();
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

// The claimable deposit plan: its look by plan type, a refused claim that can be tried again, and
// a claim that posts, reloads the balance and closes.
TEST_F(OfferPopupsTest, TheClaimableDepositPlanClaimsItsBonus) {
    // Only the exact text "WEEKLY-PLAN" selects the weekly look. An unknown type such as "YEARLY"
    // falls back to the monthly chest.
    for (const auto& [type, weekly] : std::vector<std::pair<std::string, bool>>{
             {"WEEKLY-PLAN", true}, {"MONTHLY-PLAN", false}, {"YEARLY", false}, {"", false}}) {
        ClaimableOffers claim{"DEPOSIT-PLAN", false, false};
        claim.depositPlanType = type;
        auto* popup = Open<ClaimDepositPlanPopup>(PopupTypes::CLAIM_DEPOSIT_PLAN, {std::any(claim)});
        EXPECT_EQ(popup->ShowsWeekly(), weekly) << type;
        EXPECT_EQ(popup->_chest->sprite()->name, weekly ? "WeeklyChest" : "MonthlyChest") << type;
    }
    ClaimableOffers claim{"DEPOSIT-PLAN", false, false};
    claim.id = "claim-1";
    claim.bonus = 12.5f;
    claim.depositPlanType = "WEEKLY-PLAN";
    // The claim is stored as well as passed to the popup, because the outcome is read from the
    // stored list: its first entry becomes claimed after success and must not after a failure.
    data->SetOffersData(PopupOffers{{claim}, {}});
    pops->ForceClose(false);
    auto* popup = Open<ClaimDepositPlanPopup>(PopupTypes::CLAIM_DEPOSIT_PLAN, {std::any(claim)});
    // A fraction is kept as it is, while whole amounts elsewhere appear without decimals, as in
    // "$20".
    EXPECT_EQ(popup->_amountText->text(), "$12.5");
    const std::string path = "/v1/player/promo/claim-1/claim-popup-offer";

    backEnd.RouteJson("POST", path, 500, "{}");
    popup->_claimButton->onClick.Invoke();
    // Checked before any frame has passed: the button locks in the press itself, which keeps a
    // second press from sending another claim while the first is pending. The failed reply unlocks
    // it again.
    EXPECT_FALSE(popup->_claimButton->interactable());
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    EXPECT_TRUE(popup->_claimButton->interactable());
    EXPECT_FALSE(data->GetOffersData().claimableOffers.front().claimed);

    pops->ForceClose(false);
    // The transport drops a repeat of the same call within a second.
    run.RunFor(1.1);
    popup = Open<ClaimDepositPlanPopup>(PopupTypes::CLAIM_DEPOSIT_PLAN, {std::any(claim)});
    // From here the same path answers with success. The log is cleared as well, so that the
    // refused attempt is not included in the count of one request.
    backEnd.RouteJson("POST", path, 200, "{}");
    backEnd.ClearRequests();
    popup->_claimButton->onClick.Invoke();
    // The reload of the player record is awaited first and the closing second; both follow from
    // the successful reply.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player").empty(); }));
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
    ASSERT_EQ(RequestsTo(path).size(), 1u);
    // The body names only the type of the offer; which claim is meant is carried by the id in the
    // path.
    EXPECT_EQ(RequestsTo(path).front().body, R"({"type":"DEPOSIT-PLAN"})");
    EXPECT_TRUE(data->GetOffersData().claimableOffers.front().claimed);
}

// The starter pack shows its offer: its title and one card per pack with its amounts and a
// claim caption, no stand-in words.
TEST_F(OfferPopupsTest, TheStarterPackShowsItsOffer) {
    StarterpackOffer offer = Packs();
    offer.title = "Welcome packs";
    auto* popup = Open<StarterPackOfferPopUp>(PopupTypes::STARTER_PACK, {std::any(offer)});
    ASSERT_NE(popup->_title.Get(), nullptr);
    EXPECT_EQ(popup->_title->text(), "Welcome packs");
    // The order of the cards matches the order of the packs, so card i is compared with pack i in
    // the loop.
    const StarterPackIndividualOffer* cards[] = {popup->_offer1.Get(), popup->_offer2.Get(),
                                                 popup->_offer3.Get()};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(offer.packs[i].id);
        ASSERT_NE(cards[i], nullptr);
        EXPECT_TRUE(cards[i]->gameObject()->activeInHierarchy());
        EXPECT_EQ(cards[i]->_title->text(), offer.packs[i].title);
        EXPECT_EQ(cards[i]->_claimText->text(), "$" + std::to_string(offer.packs[i].amount));
        // Only the presence of the amount is required here, since the label may put other text
        // around it.
        EXPECT_NE(cards[i]->_realMoneyAmount->text().find(std::to_string(offer.packs[i].amount)),
                  std::string::npos);
    }
}

// Opened without an offer (the list is empty, so nothing is filled), the popup shows no blank card
// with a claim button that would buy nothing.
TEST_F(OfferPopupsTest, TheStarterPackWithoutAnOfferShowsNoEmptyCard) {
    auto* popup = Open<StarterPackOfferPopUp>(PopupTypes::STARTER_PACK, {});
    ASSERT_NE(popup, nullptr);
    for (const StarterPackIndividualOffer* card :
         {popup->_offer1.Get(), popup->_offer2.Get(), popup->_offer3.Get()}) {
        ASSERT_NE(card, nullptr);
        // Asking for the state in the hierarchy accepts either way of hiding a card: switching off
        // the card itself or one of its parents.
        EXPECT_FALSE(card->gameObject()->activeInHierarchy());
    }
}

// Leaving the wallet opened from the starter pack closes the starter pack too.
TEST_F(OfferPopupsTest, LeavingTheWalletFromTheStarterPackClosesItToo) {
    auto* popup = Open<StarterPackOfferPopUp>(PopupTypes::STARTER_PACK, {std::any(Packs())});
    // The event belongs to the opening: it is counted before any button has been pressed.
    EXPECT_EQ(EventsNamed("Popup_Offer", "Starter Pack Offer"), 1);
    popup->_offer3->_claimButton->onClick.Invoke();
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::WALLET);
    // The starter pack leaves a callback on the wallet popup, and calling it stands for the player
    // going back. It is checked first because an unset callback could not be called.
    ASSERT_TRUE(Wallet()->walletGoBack);
    Wallet()->walletGoBack();
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), "");
    // Nothing in the history brings it back.
    pops->GoBack();
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), "");
}

// Offer mode: the wheel cannot turn, the deposit is shown. Claim mode: slot images go round the
// scene's images, the wheel stops on the server's slot, the prize panel shows the first image and
// the slot's text, and the claim posts and closes for a registered player.
TEST_F(OfferPopupsTest, TheOfferRouletteSpinsOnlyToClaimTheServersSlot) {
    auto* popup = Open<OfferRoulettePopup>(PopupTypes::OFFER_ROULETTE, {std::any(Roulette())});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ClaimMode());
    // An offer has values for the slots but no winning position yet, so there is nothing to spin
    // for; the deposit button is the active one instead.
    EXPECT_FALSE(popup->_game->_spinButton->interactable());
    EXPECT_TRUE(popup->_claimReward->gameObject()->activeSelf());
    EXPECT_EQ(popup->_quantityText->text(), "$25");
    EXPECT_EQ(EventsNamed("Popup_Offer", OfferRoulettePopup::ANALYTICS_SHOWN), 1);

    // The stored refresh token is what makes this player count as registered. The guest test
    // leaves it out and ends in the registration popup.
    data->GetLocalData()->SetRefreshToken("refresh-1", false);
    pops->ForceClose(false);
    popup = Open<OfferRoulettePopup>(PopupTypes::OFFER_ROULETTE, {std::any(RouletteClaim(2))});
    ASSERT_TRUE(popup->ClaimMode());
    EXPECT_FALSE(popup->_claimReward->gameObject()->activeSelf());
    // The record counts slots from zero and the wheel from one, so position 2 is reported as slot
    // 3.
    EXPECT_EQ(popup->_game->SelectedPrizeSlot(), 3);
    EXPECT_EQ(popup->SlotTexts(), (std::vector<std::string>{"$5", "$10", "$20", "$50"}));
    RouletteWheel* wheel = popup->_game->_rouletteWheel.Get();
    // Fatal on purpose, because the lines below read the prize at index 3.
    ASSERT_GE(wheel->wheelPrizes.size(), 4u);
    // Index 3 repeats the image of index 0 while index 1 has another one, as a round of three
    // images gives: 3 % 3 = 0.
    EXPECT_EQ(wheel->wheelPrizes[3]->sprite()->name, wheel->wheelPrizes[0]->sprite()->name);
    EXPECT_NE(wheel->wheelPrizes[1]->sprite()->name, wheel->wheelPrizes[0]->sprite()->name);

    popup->_game->_spinButton->onClick.Invoke();
    RouletteReward* panel = popup->_rewardQuantity.Get();
    // The turn, then the three-second win.
    for (int i = 0; i < 60 && wheel->Turning(); ++i) run.RunFor(0.5);
    // The loop gives up after 60 rounds of half a second, 30 seconds in all. This assertion tells
    // a wheel that stopped from a loop that ran out.
    ASSERT_FALSE(wheel->Turning());
    // The prize panel waits for the win to finish. The loop may overshoot the stop by up to half a
    // second, still well inside the three seconds, and another 3.2 seconds go past their end.
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    run.RunFor(3.2);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // The panel takes the first of the popup's images whatever slot was won; only the text belongs
    // to the slot.
    EXPECT_EQ(panel->_reward->sprite()->name, popup->_images.front().name);
    EXPECT_EQ(panel->_quantity->text(), "$20");

    const std::string path = "/v1/player/promo/claim-4/claim-popup-offer";
    backEnd.RouteJson("POST", path, 200, "{}");
    backEnd.ClearRequests();
    panel->claim->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
    // One press on the panel's claim button must give exactly one post. The reload that follows is
    // checked by presence only.
    EXPECT_EQ(RequestsTo(path).size(), 1u);
    EXPECT_FALSE(RequestsTo("/v1/player").empty());
}

// A guest who claims the roulette gets the registration popup with the won bonus.
TEST_F(OfferPopupsTest, AGuestWhoClaimsTheRouletteIsAskedToRegister) {
    auto* popup = Open<OfferRoulettePopup>(PopupTypes::OFFER_ROULETTE, {std::any(RouletteClaim(0))});
    const std::string path = "/v1/player/promo/claim-4/claim-popup-offer";
    backEnd.RouteJson("POST", path, 200, "{}");
    // The claim is called directly, without spinning the wheel, since this test is about what
    // follows the reply for a player without a refresh token.
    popup->ClickClaimButton();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::REGISTER_AFTER_DEPOSIT; }));
    Tests::TestPopup* registration = Tests::PopupNamed(ui, PopupTypes::REGISTER_AFTER_DEPOSIT);
    EXPECT_EQ(registration->Text(0), "#CONGRATULATIONS");
    EXPECT_EQ(registration->Text(1), "#OFFER_ROULETTE_NOT_REGISTERED");
    EXPECT_EQ(registration->Text(2), "#CONTINUE");
}

// Closing an offer popup, by its own close button or by the wheel's, marks the offer seen and the
// next due offer follows, once.
TEST_F(OfferPopupsTest, ClosingAnOfferPopupLetsTheNextOneFollow) {
    // Before it asks for offers, the test puts the player in a settled state: both tutorials
    // finished and a wallet that has a season pass id.
    data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    data->GetLocalData()->SetPlayTutorialHasBeenSeen(true, true);
    WalletData wallet;
    wallet.seasonPass.id = "pass";
    data->SetWalletData(wallet, false);
    PopupOffers offers;
    // Three offers are due at once. They appear as starter pack, roulette and deposit plan, each
    // one opened by the closing of the one before.
    offers.offers.starterPack = Packs();
    offers.offers.depositRoulette = Roulette();
    offers.offers.depositPlan = Plans();
    data->SetOffersData(offers);
    OffersVisualization* visualization = manager->GetOffersVisualization();
    int finished = 0;
    // Counts the end of the whole sequence and not each closing: after three popups have been
    // closed it must have run once.
    visualization->SetFinishedShowOffers([&finished] { ++finished; });
    visualization->CheckShowOffers(false);
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::STARTER_PACK);
    pops->Current()->closeButton->onClick.Invoke();
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::OFFER_ROULETTE);
    // The wheel's own close button.
    dynamic_cast<OfferRoulettePopup*>(pops->Current())->_game->_closeButton->onClick.Invoke();
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::DEPOSIT_PLAN);
    // Read from the stored offers and not from the local copy above, as the stored record is the
    // one that gets marked when the popup closes.
    EXPECT_TRUE(data->GetOffersData().offers.depositRoulette.displayed);
    pops->Current()->closeButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_EQ(finished, 1);
}

// On the loopback back end: the player record brings the offers, the offer choice that the play
// tab runs opens them one after the other, and a purchase ends in the wallet popup.
TEST_F(OfferPopupsTest, ThePlayerRecordsOffersLeadToTheWalletPopup) {
    data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    data->GetLocalData()->SetPlayTutorialHasBeenSeen(true, true);
    // The reply has no roulette, so the deposit plan follows the starter pack directly. The
    // adjacent raw strings are joined into one JSON text, so the commas and braces have to fit
    // across the line ends.
    backEnd.RouteJson("GET", "/v1/player", 200,
                      R"({"playerId":"player-7","nickname":"Nick","real":35,)"
                      R"("seasonPass":{"active":false,"type":"SEASON_PASS","id":"pass-1"},)"
                      R"("popupOffers":{"claimableOffers":[],"offers":{)"
                      R"("starterPack":{"showPopup":true,"type":"STARTER-PACK","title":"Packs","packs":[)"
                      R"({"id":"pack-1","title":"Small","amount":5,"bonus":5},)"
                      R"({"id":"pack-2","title":"Medium","amount":10,"bonus":12},)"
                      R"({"id":"pack-3","title":"Large","amount":25,"bonus":30}],"displayed":false},)"
                      R"("depositPlan":{"showPopup":true,"type":"DEPOSIT-PLAN","plans":[)"
                      R"({"id":"plan-w","amount":10,"bonus":3},{"id":"plan-m","amount":40,"bonus":15}],)"
                      R"("displayed":false}}}})");
    std::string answered;
    // The reply arrives only while frames are stepped, so the callback just stores it and the wait
    // below ends when the text is no longer empty.
    calls->GetPlayerData(
        "player-7", [&answered](const std::string& reply) { answered = reply; }, true, false, false);
    ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
    // Confirms that the offers were read from the reply before the popups are asked for; otherwise
    // a missing popup would not tell which half had failed.
    ASSERT_EQ(data->GetOffersData().offers.starterPack.packs.size(), 3u);

    manager->GetOffersVisualization()->CheckShowOffers(false);
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::STARTER_PACK);
    // Closing without buying is what lets the next offer come up.
    pops->Current()->closeButton->onClick.Invoke();
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::DEPOSIT_PLAN);
    dynamic_cast<DepositPlanPopup*>(pops->Current())->_monthlyCard->_button->onClick.Invoke();
    run.Steps(2);
    ASSERT_EQ(CurrentPopup(), PopupTypes::WALLET);
    EXPECT_EQ(WalletPayment().id, "plan-m");
    EXPECT_EQ(WalletPayment().amount, 40);
    // The served monthly plan has a bonus of 15, but the payment carries none, as with plans
    // passed in directly.
    EXPECT_EQ(WalletPayment().bonus, 0);
}

}  // namespace
