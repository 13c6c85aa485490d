#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Code/Account/LoginView.h"
#include "Code/Account/RegisterView.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/Offers/LayoutOffersSectionController.h"
#include "Code/Offers/LoyaltyRoulette.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/Offers/MissionItem.h"
#include "Code/Offers/MissionsContainer.h"
#include "Code/Offers/MissionsPanel.h"
#include "Code/Offers/Prizes/BuyPopup.h"
#include "Code/Offers/Prizes/PrizesView.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/Offers/RouletteWheel.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scenes/EntryScene.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

constexpr const char* EMAIL = "prizes@road.test";
constexpr const char* PASSWORD = "abcdEF12";

// The offers, rewards, prizes and missions of the app from its entry scene against the local back
// end, as `./zuv run` starts it; every step goes through the buttons a person would press.
class OffersRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    void TearDown() override {
        if (HasFailure())
            for (const auto& [type, line] : run.logs())
                if (type != Engine::LogType::Log) std::cerr << line << "\n";
        LocalBackEndAppFixture::TearDown();
    }

    bool StepUntil(const std::function<bool()>& condition) {
        // The clock stands still while a request is on the way, as the app on a loaded machine would see it.
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(120),
                                          Tests::FrameRunner::FRAME);
    }
    // Starts the app as `./zuv run` does, and waits for the signed-in lobby.
    bool Launch() {
        if (!StartPastOnboarding()) return false;
        return StepUntil([this] {
            UIManager* ui = Ui();
            DataManager* data = Data();
            return ui && ui->AllDeployed() && data && data->logged && !data->IsLoginPending() &&
                   data->HasPlayerData() && data->GetBalance();
        });
    }
    static float Practice() {
        DataManager* data = Data();
        return data && data->GetBalance() ? data->GetBalance()->fake : -1;
    }
    // The number the top bar's GG panel shows.
    static TextNumberAnimationController* BarText() {
        LayoutManager* layout = Ui() ? Ui()->layoutManager() : nullptr;
        CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr;
        return bar ? bar->GGText() : nullptr;
    }
    static float BarGG() { return BarText() ? BarText()->GetCurrentNumber() : -1; }
    static std::string Localized(const std::string& key) {
        ZUVManager* manager = ZUVManager::Instance();
        LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
        return texts ? texts->GetLocalizedText(key) : key;
    }
    static AlertPopup* ShownAlert() {
        PopsManager* pops = Pops();
        auto* alert = pops ? dynamic_cast<AlertPopup*>(pops->Current()) : nullptr;
        return alert && alert->gameObject()->activeInHierarchy() ? alert : nullptr;
    }
    static std::string AlertText() {
        AlertPopup* alert = ShownAlert();
        return alert && alert->_descriptionText ? alert->_descriptionText->text() : std::string();
    }

    // The first run: the onboarding signs the new player up and hands over to the lobby.
    void FirstRun() {
        ASSERT_TRUE(Launch());
        // The onboarding's end is recorded, so the loyalty programme checks from now on.
        EXPECT_TRUE(Data()->GetLocalData()->GetFirstTutorialEnded());
    }
    // A tap on the bottom bar's button of the page.
    void TapNavigation(const std::string& page) {
        auto* bar = Ui()->GetComponentInChildren<LayoutNavigator>(true);
        ASSERT_NE(bar, nullptr);
        NavigationBarItem* item = bar->GetNavigationItem(page);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->ButtonItem.Get(), nullptr);
        item->ButtonItem->onClick.Invoke();
        ASSERT_TRUE(StepUntil([&] { return Views()->CurrentType() == page; }));
    }
    // The offers tab; its loyalty check opens today's daily reward, which is refused for later.
    LayoutOffersSectionController* OpenOffersTab() {
        TapNavigation(ViewTypes::LAYOUT_OFFERS);
        if (HasFatalFailure()) return nullptr;
        EXPECT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::DAILY_REWARD; }));
        auto* daily = dynamic_cast<DailyRewardsPopUp*>(Pops()->Current());
        if (daily) {
            EXPECT_TRUE(StepUntil([&] {
                return daily->IsVisible() && daily->closeButton &&
                       daily->closeButton->gameObject()->activeInHierarchy();
            }));
            daily->closeButton->onClick.Invoke();
            EXPECT_TRUE(StepUntil([] { return CurrentPopup().empty(); }));
        }
        auto* tab = dynamic_cast<LayoutOffers*>(Views()->GetView(ViewTypes::LAYOUT_OFFERS));
        return tab ? tab->LayoutOffersSectionController() : nullptr;
    }
};

// Once today's daily reward is claimed, the next sign-in's loyalty check opens the roulette; the
// wheel stops on the slot the server chose, and the claim credits that slot's prize.
TEST_F(OffersRoadTest, AfterTheDailyRewardTheNextSignInSpinsTheRouletteOnTheServersSlot) {
    FirstRun();
    if (HasFatalFailure()) return;
    StopApp();

    // The second run: the daily reward, claimed.
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::DAILY_REWARD; }));
    auto* daily = dynamic_cast<DailyRewardsPopUp*>(Pops()->Current());
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(StepUntil([&] { return daily->IsVisible(); }));
    const float beforeDaily = Practice();
    daily->rewardItems.front()->_button->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Practice() >= beforeDaily + 100 && CurrentPopup().empty(); }));
    StopApp();

    // The third run: the roulette.
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::ROULETTE; }));
    auto* roulette = dynamic_cast<Roulette*>(Pops()->Current());
    ASSERT_NE(roulette, nullptr);
    const std::optional<LoyaltyData>& record = ZUVManager::Instance()->GetLoyalty()->KeptData();
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->isRoulette);
    ASSERT_EQ(record->awards.size(), 8u);
    const int slot = record->selected;
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 8);
    const Awards prize = record->awards[static_cast<std::size_t>(slot)];
    ASSERT_TRUE(StepUntil([&] { return roulette->Ready(); }));
    RouletteGame* game = roulette->_game.Get();
    ASSERT_NE(game, nullptr);
    RouletteWheel* wheel = game->_rouletteWheel.Get();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(game->_spinButton->interactable());
    const float before = Practice();

    game->_spinButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return wheel->Turning(); }));
    ASSERT_TRUE(StepUntil([&] { return !wheel->Turning(); }));
    EXPECT_EQ(wheel->CurrentChoice(), slot + 1);
    // The prize panel comes after the win animation, with the slot's prize.
    ASSERT_TRUE(StepUntil([&] {
        RouletteReward* reward = roulette->CurrentReward();
        return reward && reward->gameObject()->activeInHierarchy();
    }));
    RouletteReward* reward = roulette->CurrentReward();
    ASSERT_NE(reward->_quantity.Get(), nullptr);
    EXPECT_EQ(reward->_quantity->text(), prize.quantityText);
    ASSERT_TRUE(StepUntil([&] { return Practice() >= before + prize.quantity; }));
    reward->claim->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() != PopupTypes::ROULETTE; }));
    EXPECT_FLOAT_EQ(Practice(), before + prize.quantity);
    // Today's spin is taken: asking again says so.
    ASSERT_TRUE(StepUntil([] { return ShownAlert() != nullptr; }));
    EXPECT_FALSE(ZUVManager::Instance()->GetLoyalty()->IsAbleToClaim());

    // The top bar counts the prize once: it ends at the server's balance, which the server pushed
    // before the claim button was pressed, and keeps it through a reload and a new run.
    const float server = before + prize.quantity;
    // Long enough for every coin to land.
    run.RunFor(8);
    EXPECT_FLOAT_EQ(BarGG(), server);
    ZUVManager::Instance()->GetDataManager()->ServerManager()->playerCalls()->UpdateBalance(true);
    ASSERT_TRUE(StepUntil([&] { return Practice() == server; }));
    run.RunFor(3);
    EXPECT_FLOAT_EQ(Practice(), server);
    EXPECT_FLOAT_EQ(BarGG(), server);
    StopApp();
    ASSERT_TRUE(Launch());
    run.RunFor(3);
    EXPECT_FLOAT_EQ(Practice(), server);
    EXPECT_FLOAT_EQ(BarGG(), server);
}

// The missions section of the offers tab: the completed mission is claimed, the list comes again
// with it claimed and its reward is in the balance.
TEST_F(OffersRoadTest, AClaimedMissionComesBackClaimedAndCreditsTheBalance) {
    FirstRun();
    if (HasFatalFailure()) return;
    LayoutOffersSectionController* controller = OpenOffersTab();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        MissionsPanel* panel = controller->MissionPanel();
        return panel && panel->gameObject()->activeInHierarchy();
    }));
    MissionsContainer* container = controller->MissionPanel()->_missionsPanel.Get();
    ASSERT_NE(container, nullptr);
    auto claimable = [&]() -> MissionItem* {
        for (auto& ref : container->_missionItems)
            if (MissionItem* item = ref.Get();
                item && item->missionData() && item->missionData()->isAbleToClaim)
                return item;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return claimable() != nullptr; }));
    MissionItem* item = claimable();
    const int order = item->missionData()->order;
    // What the back end's missions pay for the completed first one.
    ASSERT_EQ(order, 1);
    const float amount = 50;
    ASSERT_NE(item->_claimButton.Get(), nullptr);
    ASSERT_TRUE(item->_claimButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(item->_claimButton->interactable());
    const float before = Practice();

    item->_claimButton->onClick.Invoke();
    auto claimed = [&] {
        for (auto& ref : container->_missionItems)
            if (MissionItem* row = ref.Get(); row && row->missionData() && row->missionData()->order == order)
                return row->missionData()->claimed && !row->missionData()->isAbleToClaim;
        return false;
    };
    ASSERT_TRUE(StepUntil([&] { return claimed() && Practice() >= before + amount; }));
    EXPECT_FLOAT_EQ(Practice(), before + amount);
    EXPECT_TRUE(Data()->GetPlayerData().missions.missionsData.size() >= 1);
}

// The prize shop from the offers tab's rewards panel: a registered player buys the cap the
// practice balance covers, fills the shipping form and sends it; the purchase reaches the back
// end, the bought alert shows and the balance drops by the price.
TEST_F(OffersRoadTest, APrizeBoughtWithTheShippingFormLowersTheBalance) {
    FirstRun();
    if (HasFatalFailure()) return;
    // Prizes are for registered players: the guest leaves an e-mail and a password.
    Views()->OpenRegister(nullptr);
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<RegisterView*>(Views()->Current()) != nullptr; }));
    auto* registration = dynamic_cast<RegisterView*>(Views()->Current());
    registration->_emailInputField->SetText(EMAIL);
    registration->CheckEmail();
    ASSERT_TRUE(StepUntil([&] { return registration->OnPasswordStep(); }));
    registration->_passwordInputField->InputField()->SetText(PASSWORD);
    registration->_repeatPasswordInputField->InputField()->SetText(PASSWORD);
    run.Steps(1);
    ASSERT_TRUE(registration->_registerButton->interactable());
    registration->_registerButton->onClick.Invoke();
    // The e-mail-sent alert, then the sign-in with the new account.
    ASSERT_TRUE(StepUntil([] { return ShownAlert() != nullptr; }));
    ASSERT_NE(ShownAlert()->_confirmButton.Get(), nullptr);
    ShownAlert()->_confirmButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<LoginView*>(Views()->Current()) != nullptr; }));
    auto* login = dynamic_cast<LoginView*>(Views()->Current());
    // Typing takes a person longer than the window in which a repeated read is dropped.
    run.RunFor(ServerDataManager::REPEAT_WINDOW_SECONDS + 1);
    login->emailField->SetText(EMAIL);
    login->passField->SetText(PASSWORD);
    login->loginButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] {
        DataManager* data = Data();
        return data->logged && data->hasRefreshToken() && data->GetPlayerData().email == EMAIL &&
               Views()->CurrentType() == ViewTypes::LAYOUT_PLAY;
    }));

    LayoutOffersSectionController* controller = OpenOffersTab();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(StepUntil([&] { return controller->RewardsPrizesPanel() != nullptr; }));
    RewardsPrizesPanel* rewards = controller->RewardsPrizesPanel();
    ASSERT_NE(rewards->_market.Get(), nullptr);
    rewards->_market->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Views()->CurrentType() == ViewTypes::PRIZES; }));
    auto* shop = dynamic_cast<PrizesView*>(Views()->Current());
    ASSERT_NE(shop, nullptr);
    auto cap = [&]() -> PrizesItem* {
        for (auto& ref : shop->prizesButtons)
            if (PrizesItem* item = ref.Get();
                item && item->Index() >= 0 && item->Index() < static_cast<int>(shop->Prizes().size()) &&
                shop->Prizes()[static_cast<std::size_t>(item->Index())].id == "prize-cap")
                return item;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return cap() != nullptr && cap()->gameObject()->activeInHierarchy(); }));
    const double price = shop->Prizes()[static_cast<std::size_t>(cap()->Index())].price;
    const float before = Practice();
    ASSERT_GE(before, price);
    ASSERT_DOUBLE_EQ(shop->SpinsBalance(), before);

    cap()->_button->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::BUY_PRIZE; }));
    auto* buy = dynamic_cast<BuyPopup*>(Pops()->Current());
    ASSERT_NE(buy, nullptr);
    buy->_buyButtonBuyPanel->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::PERSONAL_INFO_PRIZE; }));
    auto* form = dynamic_cast<PersonalInfoPrizePopup*>(Pops()->Current());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ProductId(), "prize-cap");
    const std::array<std::pair<PersonalInfoPrizePopup::Field, const char*>, 7> typed = {{
        {PersonalInfoPrizePopup::NAME, "Ada"},
        {PersonalInfoPrizePopup::SURNAME, "Road"},
        {PersonalInfoPrizePopup::ADDRESS, "1 Loop Street"},
        {PersonalInfoPrizePopup::POSTAL_CODE, "08001"},
        {PersonalInfoPrizePopup::CITY, "Barcelona"},
        {PersonalInfoPrizePopup::COUNTRY, "Spain"},
        {PersonalInfoPrizePopup::PHONE, "+34 600 000 000"},
    }};
    for (const auto& [field, text] : typed) form->_fields[field]->SetText(text);
    EXPECT_EQ(form->_fields[PersonalInfoPrizePopup::EMAIL]->text(), EMAIL);
    ASSERT_TRUE(form->SendEnabled());
    form->_updateButton->onClick.Invoke();

    ASSERT_TRUE(StepUntil([] { return ShownAlert() != nullptr; }));
    EXPECT_EQ(AlertText(), Localized("#BOUGHT_PRIZE"));
    EXPECT_DOUBLE_EQ(shop->SpinsBalance(), before - price);
    ASSERT_TRUE(StepUntil([&] { return Practice() <= before - price + 0.001; }));
    EXPECT_FLOAT_EQ(Practice(), static_cast<float>(before - price));
}

}  // namespace
