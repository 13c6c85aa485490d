/*
 * Checks what Validator answers when a player wants to pay a fee, and which prompt it opens. SetUp
 * fixes the current time, loads a small text table and enters a lobby with the screens used here;
 * a test then sets funds, registration, offers and build before it calls the validator. A
 * parameterized table covers ValidatePlay, and the tests after it look into the prompts'
 * arguments, run their callbacks and follow the navigation. The last two need no lobby: one maps
 * currency codes, the other gives Validator a null manager.
 */
#include "Code/UI/Utilities/Validator.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;
using Response = Validator::ValidationResponse;

namespace {

// 2026-06-01T12:00:00Z, the test's "now".
constexpr int64_t NOW_SECONDS = 1780315200;

// The keys whose texts the tests compare. SetUp makes a table row of each, so a test that checks
// another text needs its key added here.
const char* const KEYS[] = {"#OPS",
                            "#POP_ALERT_MONEY_DESC_WALLET",
                            "#POP_ALERT_GG_DESC_WALLET",
                            "#SHOP_INTERNAL_AD_BUTTON_TEXT",
                            "#WARNING",
                            "#POP_ERROR_RULES_AND_REWARDS",
                            "#REGISTER",
                            "#CANCEL",
                            "#POP_CANCEL_WITHDRAW_TOP",
                            "#POP_CANCEL_WITHDRAW_WITHOUT_REALMONEY",
                            "#POP_CANCEL_WITHDRAW_CONFIRM",
                            "#POP_CANCEL_WITHDRAW_BOTTOM_PLAY"};

// What a key reads as in the test's table: lower-case words, so that an upper-cased lookup shows.
std::string TextOf(const std::string& key) {
    return key + " text";
}
// The keys have no lower-case letters, so upper-casing changes only the added word: "#OPS text"
// becomes "#OPS TEXT".
std::string UpperTextOf(const std::string& key) {
    return key + " TEXT";
}

// Mostly says where an offer's end lies relative to NOW_SECONDS; WalletWith turns each value into
// a wallet.
enum class Offers { None, Running, Ended, EndsNow, WithoutDates, FirstEndedSecondRunning, Unreadable };

WalletData WalletWith(Offers offers) {
    auto offer = [](std::string start, std::string end) {
        WalletData::Payments payment;
        payment.id = "offer";
        payment.start = std::move(start);
        payment.end = std::move(end);
        return payment;
    };
    // A month before the test's now, so that for the dated offers the end alone decides whether
    // they run.
    const std::string start = "2026-05-01T00:00:00Z";
    WalletData wallet;
    switch (offers) {
        case Offers::None:
            break;
        case Offers::Running:
            wallet.offers = {offer(start, "2026-06-01T13:00:00Z")};
            break;
        case Offers::Ended:
            // One second before now, the closest end that counts as past.
            wallet.offers = {offer(start, "2026-06-01T11:59:59Z")};
            break;
        case Offers::EndsNow:
            // Exactly now. The table below expects such an offer to count as still running.
            wallet.offers = {offer(start, "2026-06-01T12:00:00Z")};
            break;
        case Offers::WithoutDates:
            wallet.offers = {offer("", "")};
            break;
        case Offers::FirstEndedSecondRunning:
            // The order matters: only the first offer is looked at, so the second, with an hour
            // left, must not change the answer.
            wallet.offers = {offer(start, "2026-06-01T11:00:00Z"), offer(start, "2026-06-01T13:00:00Z")};
            break;
        case Offers::Unreadable:
            // The start is a valid date, so it is the end alone that cannot be read. The table
            // expects this to count as no running offer.
            wallet.offers = {offer(start, "soon")};
            break;
    }
    return wallet;
}

class ValidatorTest : public Tests::LobbyTestBase {
protected:
    // The base goes first, because manager is used right after it. The text table is in place
    // before the lobby is entered, and pops and validator are fetched afterwards.
    void SetUp() override {
        LobbyTestBase::SetUp();
        // The source gives microseconds. NOW_SECONDS is 64 bits wide, which the product of about
        // 1.78e15 needs.
        Engine::DateTime::SetUtcNowSource([] { return NOW_SECONDS * 1'000'000; });
        auto table = std::make_shared<TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        // The three language columns hold the same text, so the expected strings do not depend on
        // the language in use.
        for (const char* key : KEYS) rows.push_back({key, TextOf(key), TextOf(key), TextOf(key)});
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;

        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::PROFILE, ViewTypes::REGISTER};
        screens.popups = {PopupTypes::ALERT,    PopupTypes::CONFIRM,          PopupTypes::WATCH_AD,
                          PopupTypes::NO_FUNDS, PopupTypes::CONFIRM_BIRTHDAY, PopupTypes::CANCEL_WITHDRAW};
        Enter(screens);
        pops = ui->popsManager();
        validator = manager->GetValidator();
    }
    // The time source is static, so it is emptied here; otherwise later tests in the same run
    // would keep the fixed time.
    void TearDown() override {
        Engine::DateTime::SetUtcNowSource({});
        LobbyTestBase::TearDown();
    }

    // Also creates the player record. A test that skips this call has a null balance, which
    // WithoutPlayerDataEveryFeeIsShort relies on.
    void SetFunds(float real, float fake, float stars) {
        PlayerBalance balance;
        balance.real = real;
        balance.fake = fake;
        balance.stars = stars;
        Data()->SetPlayerBalance(balance, PlayerData(), false);
    }
    void SetBuild(BUILD_TYPE type) { manager->Settings()->Value.BuildType = type; }
    // A stored refresh token is what makes the player count as registered; without this call the
    // player is a guest.
    void Register() { Data()->SetRefreshToken("refresh-token"); }

    // Gives an empty string when no popup is open, which matches the "" in PlayCase::popup.
    std::string Open() const { return pops->Current() ? pops->Current()->Type : std::string(); }
    Tests::TestPopup* Popup(const std::string& name) const { return Tests::PopupNamed(ui, name); }

    // Both pointers are borrowed from the lobby and set anew by SetUp for each test.
    PopsManager* pops = nullptr;
    Validator* validator = nullptr;
};

TEST_F(ValidatorTest, TheAppManagerMakesTheCheckerWithTheLobby) {
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(Validator::ConvertCurrencyType("usd"), Validator::CurrencyType::REAL);
}

// The rows fill this struct by position, and neighbouring fields share types. A field added in the
// middle, or two swapped numbers, could therefore compile and still shift the meaning of every
// row. The text pointers are not copies, so they must refer to strings that outlive the tests.
struct PlayCase {
    const char* name;
    const char* currency;
    float fee;
    float real, fake, stars;
    bool registered;
    Offers offers;
    BUILD_TYPE build;
    Response expected;
    // The popup that opened ("" none) and, for "Watch Ad", the description key it carries.
    const char* popup;
    const char* description;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row runs as a test of its own with a new SetUp, so no popup, token or wallet carries over
// from one row to the next.
class ValidatePlayTest : public ValidatorTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ValidatePlayTest, AnswersAndOpensTheRightPrompt) {
    const PlayCase& c = GetParam();
    SetFunds(c.real, c.fake, c.stars);
    if (c.registered) Register();
    // Funds, registration, wallet and build must be in place before the call, since both the
    // answer and the choice of popup depend on them.
    Data()->SetWalletData(WalletWith(c.offers), false);
    SetBuild(c.build);

    EXPECT_EQ(validator->ValidatePlay(c.currency, c.fee, {}, {}), c.expected);

    EXPECT_EQ(Open(), c.popup);
    // Wrapped in std::string because popup is a plain pointer: comparing it directly with another
    // pointer would compare addresses and not text.
    if (std::string(c.popup).empty()) {
        // A passed check must leave no trace in the lobby, so the journal has to be empty and not
        // merely free of popups.
        EXPECT_TRUE(Journal().Lines().empty());
        return;
    }
    // Exactly one popup may have opened. A guest who is short while an offer runs sees "No Funds"
    // without the register prompt before or after it.
    EXPECT_EQ(pops->History(), (std::vector<std::string>{c.popup}));
    EXPECT_TRUE(pops->BackGroundFade()->activeSelf());
    if (std::string(c.popup) == PopupTypes::WATCH_AD) {
        Tests::TestPopup* watchAd = Popup(PopupTypes::WATCH_AD);
        // Stops here on a wrong count, since the lines below read the arguments by index.
        ASSERT_EQ(watchAd->args.size(), 3u);
        EXPECT_EQ(watchAd->Text(0), TextOf("#OPS"));
        EXPECT_EQ(watchAd->Text(1), TextOf(c.description));
        EXPECT_EQ(watchAd->Text(2), UpperTextOf("#SHOP_INTERNAL_AD_BUTTON_TEXT"));
    }
    if (std::string(c.popup) == PopupTypes::NO_FUNDS) {
        // Opened bare: the wallet prompt is not populated.
        EXPECT_EQ(Journal().Of("Populate"), std::vector<std::string>{});
    }
}

constexpr const char* MONEY = "#POP_ALERT_MONEY_DESC_WALLET";
constexpr const char* PRACTICE = "#POP_ALERT_GG_DESC_WALLET";
constexpr BUILD_TYPE FULL = BUILD_TYPE::Full;
constexpr BUILD_TYPE NO_PAYMENTS = BUILD_TYPE::NoPayments;

// Read together, the real-money rows give the order of the checks. Short funds with a running
// offer come first, even for a guest, and give FAIL_BALANCE. Next a guest gets FAIL_UNREGISTER,
// whether the funds suffice or not. Last, a registered player is compared with the fee: 5 against
// 5 passes, 4.99 does not. The build picks the prompt for short real money, "No Funds" in Full and
// "Watch Ad" in NoPayments. The name of a row becomes the test's name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidatePlayTest,
    ::testing::Values(
        // name, currency, fee, real, fake, stars, registered, offers, build, result, popup, description
        // Real money: equal passes, the offer rule, registration, the one-click rule.
        PlayCase{"EurEqualRegistered", "EUR", 5, 5, 0, 0, true, Offers::None, FULL, Response::ALL_OK, "", ""},
        PlayCase{"UsdShortRegisteredFull", "USD", 5, 4.99f, 100, 100, true, Offers::None, FULL,
                 Response::FAIL_BALANCE, PopupTypes::NO_FUNDS, ""},
        PlayCase{"UsdShortRegisteredNoPayments", "USD", 5, 1, 100, 100, true, Offers::None, NO_PAYMENTS,
                 Response::FAIL_BALANCE, PopupTypes::WATCH_AD, MONEY},
        PlayCase{"EurShortOfferRunningFull", "EUR", 5, 1, 0, 0, true, Offers::Running, FULL,
                 Response::FAIL_BALANCE, PopupTypes::NO_FUNDS, ""},
        PlayCase{"EurShortOfferRunningNoPayments", "EUR", 5, 1, 0, 0, true, Offers::Running, NO_PAYMENTS,
                 Response::FAIL_BALANCE, PopupTypes::WATCH_AD, MONEY},
        PlayCase{"EurShortOfferEndingNowStillRuns", "EUR", 5, 1, 0, 0, false, Offers::EndsNow, FULL,
                 Response::FAIL_BALANCE, PopupTypes::NO_FUNDS, ""},
        // An ended offer leaves it to the one-click rule, which opens "No Funds" all the same.
        PlayCase{"EurShortOfferEndedRegistered", "EUR", 5, 1, 0, 0, true, Offers::Ended, FULL,
                 Response::FAIL_BALANCE, PopupTypes::NO_FUNDS, ""},
        PlayCase{"EurShortOfferEndedGuest", "EUR", 5, 1, 0, 0, false, Offers::Ended, FULL,
                 Response::FAIL_UNREGISTER, PopupTypes::CONFIRM, ""},
        PlayCase{"EurShortOfferRunningGuestSeesNoFundsFirst", "EUR", 5, 1, 0, 0, false, Offers::Running, FULL,
                 Response::FAIL_BALANCE, PopupTypes::NO_FUNDS, ""},
        PlayCase{"EurShortOfferWithoutDatesGuest", "EUR", 5, 1, 0, 0, false, Offers::WithoutDates, FULL,
                 Response::FAIL_UNREGISTER, PopupTypes::CONFIRM, ""},
        PlayCase{"EurShortOnlyTheFirstOfferCounts", "EUR", 5, 1, 0, 0, false, Offers::FirstEndedSecondRunning,
                 FULL, Response::FAIL_UNREGISTER, PopupTypes::CONFIRM, ""},
        PlayCase{"EurShortUnreadableOfferEndGuest", "EUR", 5, 1, 0, 0, false, Offers::Unreadable, FULL,
                 Response::FAIL_UNREGISTER, PopupTypes::CONFIRM, ""},
        PlayCase{"EurShortNoOffersGuest", "EUR", 5, 1, 0, 0, false, Offers::None, FULL,
                 Response::FAIL_UNREGISTER, PopupTypes::CONFIRM, ""},
        PlayCase{"EurEnoughGuest", "EUR", 5, 50, 0, 0, false, Offers::Running, FULL,
                 Response::FAIL_UNREGISTER, PopupTypes::CONFIRM, ""},
        // Practice money: the practice balance alone, whoever plays.
        PlayCase{"GgEqualGuest", "GG", 300, 0, 300, 0, false, Offers::None, FULL, Response::ALL_OK, "", ""},
        PlayCase{"GgShort", "GG", 300, 1000, 299, 1000, true, Offers::None, FULL, Response::FAIL_BALANCE,
                 PopupTypes::WATCH_AD, PRACTICE},
        PlayCase{"LowerCaseGgShort", "gg", 300, 1000, 299, 1000, true, Offers::None, FULL,
                 Response::FAIL_BALANCE, PopupTypes::WATCH_AD, PRACTICE},
        PlayCase{"LowerCaseGgEqual", "gg", 300, 0, 300, 0, false, Offers::None, NO_PAYMENTS, Response::ALL_OK,
                 "", ""},
        PlayCase{"VideoAgainstPractice", "VID", 1, 1000, 0, 1000, true, Offers::None, FULL,
                 Response::FAIL_BALANCE, PopupTypes::WATCH_AD, PRACTICE},
        PlayCase{"VideoWithinPractice", "VID", 1, 0, 1, 0, false, Offers::None, FULL, Response::ALL_OK, "",
                 ""},
        // Stars: equal passes; short of stars the prompt carries the money text.
        PlayCase{"StarsEqual", "ST", 20, 0, 0, 20, false, Offers::None, FULL, Response::ALL_OK, "", ""},
        PlayCase{"StarsShort", "ST", 20, 1000, 1000, 19, true, Offers::None, FULL, Response::FAIL_BALANCE,
                 PopupTypes::WATCH_AD, MONEY},
        // Bonus cash is real money: the practice balance does not pay it.
        PlayCase{"BonusCashShortOfRealWithPractice", "B", 5, 1, 1000, 0, true, Offers::None, FULL,
                 Response::FAIL_BALANCE, PopupTypes::NO_FUNDS, ""},
        PlayCase{"BonusCashEqualReal", "B", 5, 5, 0, 0, true, Offers::None, FULL, Response::ALL_OK, "", ""},
        PlayCase{"BonusCashGuest", "b", 5, 5, 1000, 0, false, Offers::None, FULL, Response::FAIL_UNREGISTER,
                 PopupTypes::CONFIRM, ""}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(ValidatorTest, WithoutPlayerDataEveryFeeIsShort) {
    // No player record yet, so no balance at all.
    ASSERT_EQ(Data()->GetBalance(), nullptr);
    // Registered, so that EUR fails for its balance and not for the missing registration.
    Register();
    for (const char* currency : {"EUR", "GG", "ST"})
        EXPECT_EQ(validator->ValidatePlay(currency, 1, {}, {}), Response::FAIL_BALANCE) << currency;
    // A missing balance counts as 0, and 0 covers a fee of 0.
    EXPECT_EQ(validator->ValidatePlay("GG", 0, {}, {}), Response::ALL_OK);
}

TEST_F(ValidatorTest, TheRegisterConfirmationAsksAGuestAndConfirmingOpensRegister) {
    // 50 covers the fee of 5, which leaves registration as the only reason to refuse.
    SetFunds(50, 0, 0);
    ASSERT_EQ(validator->ValidatePlay("EUR", 5, {}, {}), Response::FAIL_UNREGISTER);
    Tests::TestPopup* confirm = Popup(PopupTypes::CONFIRM);
    // The arguments are checked by position up to index 8, so a wrong count must end the test
    // first.
    ASSERT_EQ(confirm->args.size(), 9u);
    EXPECT_EQ(confirm->Text(0), UpperTextOf("#WARNING"));
    EXPECT_EQ(confirm->Text(1), TextOf("#POP_ERROR_RULES_AND_REWARDS"));
    EXPECT_EQ(confirm->Text(2), UpperTextOf("#REGISTER"));
    // any_cast needs the exact stored type: a sender that passed a bare lambda or nullptr instead
    // of an empty std::function would make this throw.
    EXPECT_FALSE(std::any_cast<std::function<void()>>(confirm->args[4]));  // no back action
    EXPECT_TRUE(std::any_cast<bool>(confirm->args[5]));                    // back button shown
    EXPECT_FALSE(std::any_cast<bool>(confirm->args[6]));                   // decline hidden
    EXPECT_FALSE(std::any_cast<std::function<void()>>(confirm->args[7]));
    EXPECT_EQ(confirm->Text(8), UpperTextOf("#CANCEL"));

    auto confirmed = std::any_cast<UIEvents::ConfirmSent>(confirm->args[3]);
    ASSERT_TRUE(confirmed);
    // Calls what the confirm button would call. The prompt itself only asks; the move to the
    // register view happens here.
    confirmed();
    EXPECT_TRUE(ui->IsAllUIHidden());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::REGISTER);
}

TEST_F(ValidatorTest, GoToWalletLeavesTheViewAndRaisesTheWalletPage) {
    ui->viewManager()->OpenView(ViewTypes::PROFILE, true, true);
    // Starts from a hidden lobby on another view, so GoToWallet has to bring the UI back as well
    // as change the page.
    ui->HideAllUI();
    std::vector<int> pages, shown;
    auto go = UIEvents::OnGoLayout.Add([&](int page) { pages.push_back(page); });
    auto item = UIEvents::OnLayoutItemShown.Add([&](int page) { shown.push_back(page); });

    validator->GoToWallet();

    // Removed before the first assertion: the handlers hold references to the local vectors, and
    // an ASSERT that returned early would leave them registered on shared events with dangling
    // references.
    UIEvents::OnGoLayout.Remove(go);
    UIEvents::OnLayoutItemShown.Remove(item);
    // Showing the lobby again reopens the page the bottom bar marks; then the wallet page opens.
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_WALLET);
    EXPECT_FALSE(ui->IsAllUIHidden());
    ASSERT_FALSE(pages.empty());
    // Reopening the marked page may raise OnGoLayout earlier, so only the last page is compared.
    // The shown event is stricter and must come once, for page 3 alone.
    EXPECT_EQ(pages.back(), 3);
    EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(ValidatorTest, GoToRegisterHidesTheLobbyAndOpensRegisterAsNew) {
    ui->viewManager()->OpenView(ViewTypes::PROFILE, true, true);
    // Ends in the same state as confirming the register prompt, but asks nothing first.
    validator->GoToRegister();
    EXPECT_TRUE(ui->IsAllUIHidden());
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::REGISTER);
}

TEST_F(ValidatorTest, BirthDateIsRequiredAndItsCheckOpensNothing) {
    struct Case {
        const char* birthDate;
        Response expected;
    };
    for (const Case& c : {Case{"", Response::FAIL_UNDERAGE}, Case{"1990-05-01", Response::ALL_OK}}) {
        // Written straight into the record the validator reads, so no reload is needed between the
        // two cases. A missing date gives FAIL_UNDERAGE, the same answer an age check would
        // suggest, so callers cannot take it as proof of a known age.
        Data()->GetPlayerData().birthDate = c.birthDate;
        EXPECT_EQ(validator->ValidateBirthDate(), c.expected) << c.birthDate;
    }
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(ValidatorTest, TheBirthDatePickerOpensEvenWithABirthDate) {
    Data()->GetPlayerData().birthDate = "1990-05-01";
    int confirmed = 0;
    // The action is handed to the picker and must wait for the player: the count stays at 0 while
    // the popup is open and becomes 1 only when its confirm callback runs.
    validator->OpenPopBirthDate([&] { ++confirmed; });
    EXPECT_EQ(Open(), PopupTypes::CONFIRM_BIRTHDAY);
    Tests::TestPopup* picker = Popup(PopupTypes::CONFIRM_BIRTHDAY);
    ASSERT_TRUE(picker->confirmSuccessful);
    EXPECT_EQ(confirmed, 0);
    picker->confirmSuccessful();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ValidatorTest, ThePendingWithdrawalPromptCarriesItsFourTexts) {
    validator->OpenPopPendingWithdraw();
    EXPECT_EQ(Open(), PopupTypes::CANCEL_WITHDRAW);
    EXPECT_TRUE(pops->BackGroundFade()->activeSelf());
    Tests::TestPopup* popup = Popup(PopupTypes::CANCEL_WITHDRAW);
    // Four texts by position, of which only the first, the heading, is upper-cased.
    ASSERT_EQ(popup->args.size(), 4u);
    EXPECT_EQ(popup->Text(0), UpperTextOf("#POP_CANCEL_WITHDRAW_TOP"));
    EXPECT_EQ(popup->Text(1), TextOf("#POP_CANCEL_WITHDRAW_WITHOUT_REALMONEY"));
    EXPECT_EQ(popup->Text(2), TextOf("#POP_CANCEL_WITHDRAW_CONFIRM"));
    EXPECT_EQ(popup->Text(3), TextOf("#POP_CANCEL_WITHDRAW_BOTTOM_PLAY"));
}

// Codes are compared whole and without regard to case, so "REAL_CUP" is not real money. Whatever
// is not recognised, the empty code included, falls to FAKE; a new real-money code would be
// checked against the practice balance until it is mapped.
TEST(ValidatorCurrencyTest, ConvertCurrencyTypeUpperCasesAndCountsUnknownCodesAsPractice) {
    using Type = Validator::CurrencyType;
    struct Case {
        const char* code;
        Type expected;
    };
    for (const Case& c :
         {Case{"EUR", Type::REAL}, Case{"eur", Type::REAL}, Case{"USD", Type::REAL}, Case{"Usd", Type::REAL},
          Case{"B", Type::REAL}, Case{"b", Type::REAL}, Case{"GG", Type::FAKE}, Case{"gg", Type::FAKE},
          Case{"ST", Type::STAR}, Case{"st", Type::STAR}, Case{"VID", Type::FAKE}, Case{"F", Type::FAKE},
          Case{"R", Type::FAKE}, Case{"GBP", Type::FAKE}, Case{"REAL_CUP", Type::FAKE}, Case{"", Type::FAKE}})
        EXPECT_EQ(Validator::ConvertCurrencyType(c.code), c.expected) << c.code;
}

TEST(ValidatorWithoutLobbyTest, PromptsOutsideTheLobbyOpenNothing) {
    // With no manager there is no balance, no token and no wallet, so each check gives its
    // refusal. ST fails on balance, but EUR fails on registration, because a guest without a
    // running offer is stopped before the funds are compared.
    Validator validator(nullptr);
    EXPECT_EQ(validator.ValidatePlay("ST", 5, {}, {}), Response::FAIL_BALANCE);
    EXPECT_EQ(validator.ValidatePlay("EUR", 5, {}, {}), Response::FAIL_UNREGISTER);
    EXPECT_EQ(validator.ValidateRegister(), Response::FAIL_UNREGISTER);
    EXPECT_EQ(validator.ValidateBirthDate(), Response::FAIL_UNDERAGE);
    // These calls return nothing to compare; the test passes if they come back without touching
    // the null manager.
    validator.GoToRegister();
    validator.OpenPopPendingWithdraw();
}

}  // namespace
