/*
 * Sets up the withdrawal popups for tests that drive them from opening to the server's reply.
 * SetUp signs in, fills the texts, countries and player data, builds a lobby with the real popup
 * templates, and then installs fakes for the picture picker, cropper and settings page. A test
 * composes a server answer with Info, passes it to Open, which routes it, opens the popup and
 * waits, and then reads labels and alerts through small helpers. Open depends on Settle to get
 * past the repeat guard and the loading blocker, so a test can act on the popup as soon as it has
 * it.
 */
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Localization/CountriesInfo.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/Wallet/IdentityDocument.h"
#include "Code/Wallet/PayoutPanels.h"
#include "Code/Wallet/WithdrawCancelPopup.h"
#include "Code/Wallet/WithdrawPopup.h"
#include "Code/Wallet/WithdrawSuccessPopup.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FakeImagePicker.h"
#include "Tests/Support/ScratchFolder.h"

namespace Tests {

// Every key the withdrawal screens ask for reads as itself.
inline void UseWithdrawKeys(VEDErire::LocalizationManager* localization) {
    // Static, so the list is built once and shared by later calls, while the table filled from it
    // is new on each call.
    static const std::vector<std::string> KEYS = {"#ACCEPT",
                                                  "#CANCELLING",
                                                  "#DONE",
                                                  "#DOWNLOAD",
                                                  "#DOWNLOAD_FULL_VERSION_DESCRIPTION",
                                                  "#ERROR",
                                                  "#ERROR_GENERAL",
                                                  "#INFO_CANCEL_BONUS",
                                                  "#INFO_TOTAL_AVAILABLE",
                                                  "#NEXT",
                                                  "#OPS",
                                                  "#POP_ALERT_PERSONAL_INFO_DESC_ERROR",
                                                  "#POP_EXTRACT_MONEY_SUBHEADER_TEXT",
                                                  "#POP_WITHDRAW_DONE",
                                                  "#RETIRAR",
                                                  "#RETIRAR_CANCEL",
                                                  "#SENDING_MESSAGE",
                                                  "#UPDATE",
                                                  "#WARNING",
                                                  "#WITHDRAWAL_LOSE_BONUS",
                                                  "#WITHDRAWING_BUTTON",
                                                  "#WITHDRAW_ADRESS",
                                                  "#WITHDRAW_AMOUNT",
                                                  "#WITHDRAW_AMOUNT_EUROS",
                                                  "#WITHDRAW_AVAILABLE",
                                                  "#WITHDRAW_BALANCE_WITHDRAW",
                                                  "#WITHDRAW_COUNTRY",
                                                  "#WITHDRAW_EDIT",
                                                  "#WITHDRAW_GAINS",
                                                  "#WITHDRAW_IBAN",
                                                  "#WITHDRAW_ID_PHOTO",
                                                  "#WITHDRAW_ID_PHOTO_BACK",
                                                  "#WITHDRAW_ID_PHOTO_FRONT",
                                                  "#WITHDRAW_ID_PHOTO_SUCCESS",
                                                  "#WITHDRAW_METHOD",
                                                  "#WITHDRAW_METHOD_BANK_ACCOUNT",
                                                  "#WITHDRAW_METHOD_BANK_ACCOUNT_TITLE",
                                                  "#WITHDRAW_METHOD_PAYPAL",
                                                  "#WITHDRAW_METHOD_PAYPAL_TITLE",
                                                  "#WITHDRAW_MIN_MATCHES",
                                                  "#WITHDRAW_NAME",
                                                  "#WITHDRAW_NO_DEPOSIT",
                                                  "#WITHDRAW_PAYPAL_EMAIL",
                                                  "#WITHDRAW_PENDING",
                                                  "#WITHDRAW_PENDING_CANCEL",
                                                  "#WITHDRAW_POSTAL_CODE",
                                                  "#WITHDRAW_SWIFT_CODE",
                                                  "#WITHDRAW_WRITE_PAYPAL_EMAIL",
                                                  "#WITHDRAW_WRITE_YOUR_ADRESS",
                                                  "#WITHDRAW_WRITE_YOUR_NAME",
                                                  "#WITHDROW_MINIMUN_LIMIT",
                                                  "#WITHDROW_SUCCESS_MESSAGE"};
    auto table = std::make_shared<VEDErire::TextsLocalization>();
    std::vector<std::vector<std::string>> rows;
    // Texts with placeholders show what went into them.
    static const std::map<std::string, std::string> FORMATS = {
        {"#WITHDRAW_MIN_MATCHES", "min {0} played {1}"},     {"#WITHDROW_MINIMUN_LIMIT", "minimum {0}{1}"},
        {"#WITHDRAW_NO_DEPOSIT", "deposit first, then {0}"}, {"#INFO_TOTAL_AVAILABLE", "in {0} without {1}"},
        {"#WITHDRAW_AMOUNT_EUROS", "amount ({0})"},          {"#INFO_CANCEL_BONUS", "bonus {0}{1}"}};
    for (const std::string& key : KEYS) {
        // A key without a format stands for itself, so "#DONE" reads "#DONE".
        // "#WITHDRAW_MIN_MATCHES" becomes "min {0} played {1}", and with 3 and 5 filled in it
        // reads "min 3 played 5", so a test sees both values and their order.
        const auto format = FORMATS.find(key);
        const std::string text = format == FORMATS.end() ? key : format->second;
        // The same text goes into all three language columns, so what a test reads does not depend
        // on the player's language.
        rows.push_back({key, text, text, text});
    }
    // The header's order has to match the rows above: the key first, then es, en and fr.
    table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
    // Replaces the manager's whole table. The shared pointer keeps the new one alive after this
    // function returns.
    localization->Localization = table;
}

// Three countries with their names in the three languages.
inline std::shared_ptr<VEDErire::CountriesInfo> TestCountries() {
    auto countries = std::make_shared<VEDErire::CountriesInfo>();
    // The Spanish name goes into countryName itself and only English and French are stored as
    // translations, so es_ES holds "España" with "Spain" and "Espagne" beside it.
    auto add = [&](const char* iso, const char* es, const char* en, const char* fr) {
        VEDErire::Country country;
        country.fullISO = iso;
        country.countryName = es;
        country.translations.en = en;
        country.translations.fr = fr;
        countries->countries.push_back(country);
    };
    add("es_ES", "España", "Spain", "Espagne");
    add("de_DE", "Alemania", "Germany", "Allemagne");
    add("fr_FR", "Francia", "France", "France");
    return countries;
}

// The withdrawal popups in a test lobby over the loopback back end, signed in, with the gallery,
// cropper and settings page faked and a picture file to pick.
class WithdrawFixture : public PlatformOnLoopback {
protected:
    // Named here so that derived tests can refer to the very credentials SetUp signs in with.
    static constexpr const char* KEY_ID = "AKIDWITHDRAW";
    static constexpr const char* SECRET = "withdraw-secret";
    static constexpr const char* TOKEN = "withdraw-token";
    static constexpr const char* PAYOUTS = "/v1/player/payouts/";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // Texts, countries and player data are put in place before lobby.Enter, so the popups find
        // them from the moment they are built.
        UseWithdrawKeys(manager->GetLocalizationManager());
        manager->GetLocalizationManager()->countriesFlags = TestCountries();
        data->GetPlayerData().language = "en";
        data->GetPlayerData().email = "player@test.com";
        LobbyScreens screens;
        // The confirm popup goes in the lobby's plain list. The four in realPopups come with their
        // own templates, because tests read and press their actual controls.
        screens.popups = {VEDErire::PopupTypes::CONFIRM};
        screens.realPopups = {
            {VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
            {VEDErire::PopupTypes::WITHDRAW, VEDErire::WithdrawPopup::MakeTemplate()},
            {VEDErire::PopupTypes::CANCEL_WITHDRAW, VEDErire::CancelWithdrawPopup::MakeTemplate()},
            {VEDErire::PopupTypes::SUCCESSFUL_WITHDRAW, VEDErire::SuccessfulWithdrawPopUp::MakeTemplate()}};
        // Passed as a hook because the UI manager's object does not exist until the lobby is
        // built. The two components are added to that object.
        screens.adjust = [](VEDErire::UIManager& built) {
            built.gameObject()->AddComponent<VEDErire::AppCommonConfig>();
            built.gameObject()->AddComponent<VEDErire::AppTextStyles>();
        };
        lobby.Enter(manager, screens);
        // Available only after Enter. The popup manager is taken from it, so the null check has to
        // stand between the two.
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        // Each Install returns a shared handle to the fake, and the fixture keeps it so that a
        // test can script the answers and look at the calls.
        picker = FakeImagePicker::Install();
        cropper = FakeImageCropper::Install();
        settingsPage = FakeAppSettingsPage::Install();
        picturePath = WritePicture(400, 300);
        // Picking a picture yields this file by default. A test can point the path at another one
        // made with WritePicture.
        picker->path = picturePath;
        // The balance reload after a withdrawal answers, as do the lobby's own calls.
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"me","nickname":"Mia"})");
        RouteLobbyBackgroundCalls();
        // Calls made while the lobby came up are dropped, so request counts in a test start from
        // zero.
        backEnd.ClearRequests();
    }
    void TearDown() override { PlatformOnLoopback::TearDown(); }

    // A PNG of that size in the scratch folder.
    std::string WritePicture(int width, int height) {
        Engine::Texture2D picture(width, height);
        // The colours follow the coordinates, so the picture is not one flat colour. The casts
        // keep the low eight bits, so the red value starts again at 0 at x 256 and is 44 at x 300.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        // The name carries the size, as in picture-400x300.png. Pictures of different sizes can
        // exist side by side, while a second one of the same size overwrites the first.
        const std::string path = scratch.Path().string() + "/picture-" + std::to_string(width) + "x" +
                                 std::to_string(height) + ".png";
        // Binary mode keeps the PNG's bytes from being changed as line ends. The stream is a
        // temporary that closes at the end of this statement, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }

    // The withdrawal information the server answers with.
    static std::string Info(const std::string& pendingId = "", double pendingAmount = 0,
                            const std::string& methods = R"("PAYPAL","BANK_ACCOUNT")",
                            const std::string& payoutData = "{}", const std::string& currency = "USD") {
        // The arguments are spliced in as they are, so they must already fit JSON: methods is a
        // list of quoted names without the brackets, payoutData a whole object, and pendingId must
        // hold no quote marks. An empty methods gives an empty array. The pending amount is
        // printed with six decimals, 12.5 as 12.500000, which is still a valid number.
        return R"({"currency":")" + currency +
               R"(","email":"p@test","balance":50,"bonus":2.5,"available":40,"minimum":10,)"
               R"("minReals":3.9,"numReals":5,"pending":{"id":")" +
               pendingId + R"(","amount":)" + std::to_string(pendingAmount) +
               R"(,"bonus":0},"payoutMethods":[)" + methods + R"(],"playerPayoutsData":)" + payoutData + "}";
    }

    // Opens "Withdraw" as the screens do and waits for its information.
    VEDErire::WithdrawPopup* Open(const std::string& info) {
        // The route has to be in place before the popup opens, because opening it is what leads to
        // the request.
        backEnd.RouteJson("GET", PAYOUTS, 200, info);
        // A test may open the popup more than once. With one request already recorded, the wait
        // below ends only at the second and is not satisfied by the old one.
        const std::size_t before = RequestsTo(PAYOUTS).size();
        pops->OpenPopup(VEDErire::PopupTypes::WITHDRAW, true, true);
        pops->Populate({});
        auto* popup = dynamic_cast<VEDErire::WithdrawPopup*>(pops->GetPopup(VEDErire::PopupTypes::WITHDRAW));
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(StepUntil([&] { return RequestsTo(PAYOUTS).size() > before; }));
        // The wait above ends when the request is recorded, which is before the popup has taken in
        // the reply. Settling covers the rest.
        Settle();
        return popup;
    }

    // Past the server layer's one-second guard against a repeated call, and past a pending
    // withdrawal's half-second display delay, until the loading blocker is down. The delay starts
    // when the reply comes, which on a busy machine is after the guard's second: the clock goes on
    // between replies.
    void Settle() {
        run.RunFor(1.1);
        // The loading blocker counts as down when no request holds it. The ten-second limit turns
        // a blocker that stays up into a failed check here instead of an endless wait.
        EXPECT_TRUE(Tests::StepUntilIoAnswered(
            run, [&] { return loading.Requests() == 0; }, std::chrono::seconds(10),
            Tests::FrameRunner::FRAME));
    }

    static void Type(VEDErire::WithdrawPopup* popup, const std::string& text) {
        // Fills the PayPal address field, so a test types into it without going through focus or
        // keyboard events.
        popup->WithdrawPaypalInput->SetText(text);
    }
    static std::string Shown(const Engine::Ref<Engine::Text>& text) {
        // An unset reference reads as an empty string, so a missing label and a blank one look the
        // same to the caller.
        return text ? text->text() : std::string();
    }
    // The title and text of the alert on top, empty when none is.
    std::string AlertText() const {
        // Only the popup on top is considered, so an alert beneath another popup reads as empty.
        auto* alert = dynamic_cast<VEDErire::AlertPopup*>(pops->Current());
        // The type is compared as well as the class, and what comes back is the description alone,
        // without the title.
        return alert && alert->Type == VEDErire::PopupTypes::ALERT ? alert->_descriptionText->text()
                                                                   : std::string();
    }

    // Built on the base fixture's frame runner. Base members are constructed first and destroyed
    // last, so run is there for the lobby's whole life.
    TestLobby lobby{run};
    // Both pointers are set by SetUp after the lobby is entered and are not owned here.
    VEDErire::UIManager* ui = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    std::shared_ptr<FakeImagePicker> picker;
    std::shared_ptr<FakeImageCropper> cropper;
    std::shared_ptr<FakeAppSettingsPage> settingsPage;
    std::string picturePath;
};

}  // namespace Tests
