// The end of the first run on the wallet page: the lifted copy of the bonus offer, declined or
// taken; every road ends the onboarding, also without the offer or in a build without payments.
// And the starter pack offered once on the way.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "Code/Account/ConfirmBirthDataPopup.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/Steps/BonusSteps.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Code/Wallet/WalletView.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/Tutorial/Onboarding/Steps/OnboardingStepsFixture.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

using SequenceTutorial = Tests::StepsTutorialOf<OnBoardingTutorial>;

// The wallet page without its bonus offer panel.
Engine::Template WalletWithoutBonusOffer() {
    // Takes the ordinary page and removes one section from the controller's list after the page is
    // built, so the rest of the wallet stays as it normally is.
    const Engine::Template page = LayoutWallet::PlaceholderTemplate();
    return Engine::Template(
        page.name(),
        [page](Engine::GameObject& root) {
            page.builder()(root);
            if (auto* controller = root.GetComponentInChildren<LayoutWalletSectionController>(true)) {
                auto& sections = controller->m_layoutWalletSections;
                // The section is recognised by its template's name, so the panel's placeholder has
                // to keep the same name in the page's list.
                const std::string bonus = BonusOffersPanel::PlaceholderTemplate().name();
                std::erase_if(sections, [&bonus](const Engine::Template& t) { return t.name() == bonus; });
            }
        },
        page.rect());
}

WalletData RunningOffer() {
    WalletData wallet;
    WalletData::Payments offer;
    offer.id = "offer-1";
    offer.amount = 20;
    offer.bonus = 10;
    offer.currency = "USD";
    offer.type = WalletData::SPECIAL_OFFER;
    offer.viewed = true;
    // Began a minute ago and ends in an hour, measured from now, so the offer is running whenever
    // the test is run.
    offer.start = Engine::DateTime::UtcNow().AddSeconds(-60).ToRoundTrip();
    offer.end = Engine::DateTime::UtcNow().AddSeconds(3600).ToRoundTrip();
    wallet.offers = {offer};
    return wallet;
}

class BonusStepsTest : public Tests::PlatformOnLoopback {
protected:
    // Routes are set before the lobby is entered, so its first requests find an answer. The
    // tutorial is made last but no step is entered: a test can still change the balance or the
    // build type before SetState.
    void StartLobby(bool withOffer) {
        SignInAs("AKIDBONUS", "bonus-secret", "bonus-token");
        backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", 200,
                          R"({"availablePaymentMethods":["creditcard"]})");
        backEnd.RouteJson("GET", "/v1/player", 200, "{}");
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::REGISTER};
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM, PopupTypes::STARTER_PACK,
                          PopupTypes::WALLET};
        screens.realViews = {{ViewTypes::LAYOUT_WALLET,
                              withOffer ? LayoutWallet::PlaceholderTemplate() : WalletWithoutBonusOffer()}};
        screens.realPopups = {{PopupTypes::WALLET, WalletView::MakeTemplate()}};
        lobbyScene.Enter(manager, screens);
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        views = ui->viewManager();
        pops = ui->popsManager();
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#OPS", "#ACCEPT"});
        data->SetLocalPlayerId("me", false);
        data->GetPlayerData().playerId = "me";
        data->SetWalletData(RunningOffer(), false);
        // With no real money there is nothing to fly in, so the offer comes at once. The test of
        // the other road raises the balance itself.
        data->GetBalance()->real = 0;
        // Sent only while the onboarding runs.
        data->GetLocalData()->SetTutorialStep(ShowBonusExplanationStep::ID, true);
        tutorial = SequenceTutorial::Make([](TutorialBase* t) {
            return FiniteStateMachine::States{std::make_shared<ShowBonusExplanationStep>(t),
                                              std::make_shared<ShowPersonalOfferStep>(t)};
        });
        // A plain pointer to a step the tutorial's machine owns; it must not be used once the
        // tutorial is destroyed.
        step = tutorial->Find<ShowBonusExplanationStep>(ShowBonusExplanationStep::ID);
    }
    void TearDown() override {
        // Null when StartLobby stopped early on its assertion.
        if (tutorial) Engine::Destroy(tutorial->gameObject());
        // A test may have switched the build to NoPayments; the setting is put back while the
        // manager still exists.
        manager->Settings()->Value.BuildType = BUILD_TYPE::Full;
        PlatformOnLoopback::TearDown();
    }

    // Gives an empty string when no popup is open, so it can be compared with a type directly.
    std::string CurrentPopup() const {
        return pops && pops->Current() ? pops->Current()->Type : std::string();
    }
    // A hidden character counts as none, so a null result means that nobody is speaking on the
    // screen.
    OnBoardingCharacterStep* Character() const {
        CharacterStepController* characters = tutorial->Characters();
        OnBoardingCharacterStep* current = characters ? characters->Current() : nullptr;
        return current && current->gameObject()->activeSelf() ? current : nullptr;
    }
    // The "Ob_FirstOffer" events as status / pressed / FTD.
    std::vector<std::string> OfferEvents() const {
        // Joins an event's properties as key=value with spaces between, for example
        // "Status=Completed Pressed=Maybe Later". Other events are skipped, so comparing the list
        // also proves that no extra offer event was sent.
        std::vector<std::string> events;
        for (const AnalyticsConnector::SentEvent& sent : manager->analytics()->sent()) {
            if (sent.eventName != ShowBonusExplanationStep::EVENT) continue;
            std::string line;
            for (const auto& [key, value] : sent.properties) {
                if (!line.empty()) line += " ";
                line += key + "=" + value.Text();
            }
            events.push_back(line);
        }
        return events;
    }

    Tests::TestLobby lobbyScene{run};
    UIManager* ui = nullptr;
    ViewsManager* views = nullptr;
    PopsManager* pops = nullptr;
    SequenceTutorial* tutorial = nullptr;
    ShowBonusExplanationStep* step = nullptr;
};

}  // namespace

TEST_F(BonusStepsTest, WithoutRealMoneyTheLiftedOfferComesAtOnceAndDecliningEndsTheOnboarding) {
    StartLobby(true);
    tutorial->SetState(ShowBonusExplanationStep::ID);
    run.Steps(2);
    EXPECT_EQ(ui->layoutManager()->GetActiveLayoutIndex(), LayoutManager::LAYOUT_WALLET);
    BonusOffersPanel* copy = step->OfferCopy();
    ASSERT_NE(copy, nullptr);
    // The lifted copy shows no end time, although the offer has one.
    EXPECT_FALSE(copy->GetEndTimeText()->gameObject()->activeSelf());
    ASSERT_NE(Character(), nullptr);
    // The first explanation is skipped: without real money the character starts with the second.
    EXPECT_EQ(Character()->CharacterStepID(), CharacterStepTypes::BONUS_CASH_EXPLANATION_2);
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"Status=Started"}));
    run.RunFor(1);
    // The character's Next button stands for declining and is reported as "Maybe Later".
    Character()->ExecuteNextButton();
    run.Steps(2);
    EXPECT_EQ(OfferEvents(),
              (std::vector<std::string>{"Status=Started", "Status=Completed Pressed=Maybe Later"}));
    EXPECT_EQ(tutorial->finishes, 1);
    EXPECT_EQ(Tests::StoredStep(data), DataManager::TUTORIAL_DONE);
}

TEST_F(BonusStepsTest, RealMoneyFliesInFirstAndTheBonusCashIsExplainedBeforeTheOffer) {
    StartLobby(true);
    // The stored balance of 0 against the current 5 is what makes the step see new real money.
    Engine::Preferences::SetFloat(OnBoardingTutorial::LAST_REAL_BALANCE, 0);
    data->GetBalance()->real = 5;
    tutorial->SetState(ShowBonusExplanationStep::ID);
    run.Steps(2);
    // During the flight there is neither a character nor an offer copy.
    EXPECT_EQ(Character(), nullptr);
    EXPECT_EQ(step->OfferCopy(), nullptr);
    // Long enough for the flight to end; only then does the character speak.
    run.RunFor(4.1);
    ASSERT_NE(Character(), nullptr);
    EXPECT_EQ(Character()->CharacterStepID(), CharacterStepTypes::BONUS_CASH_EXPLANATION);
    run.RunFor(1);
    // Here Next only leads from the first explanation to the offer. It does not decline, so the
    // onboarding has not finished at the end of this test.
    Character()->ExecuteNextButton();
    run.Steps(2);
    EXPECT_NE(step->OfferCopy(), nullptr);
    ASSERT_NE(Character(), nullptr);
    EXPECT_EQ(Character()->CharacterStepID(), CharacterStepTypes::BONUS_CASH_EXPLANATION_2);
    EXPECT_EQ(tutorial->finishes, 0);
}

TEST_F(BonusStepsTest, TakingTheOfferOpensTheDepositWhoseBackDeclines) {
    StartLobby(true);
    tutorial->SetState(ShowBonusExplanationStep::ID);
    run.Steps(2);
    BonusOffersPanel* copy = step->OfferCopy();
    ASSERT_NE(copy, nullptr);
    // Presses the lifted copy, not the panel in the page; the copy has to pass the press on.
    copy->GetButton()->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"Status=Started", "Status=InProgress Pressed=I do"}));
    // Taking the offer does not end the onboarding yet, since the player can still back out of the
    // deposit.
    EXPECT_EQ(tutorial->finishes, 0);
    // The real panel's own accept opened the deposit; backing out of it declines.
    ASSERT_EQ(CurrentPopup(), PopupTypes::WALLET);
    auto* wallet = dynamic_cast<WalletView*>(pops->GetPopup(PopupTypes::WALLET));
    ASSERT_NE(wallet, nullptr);
    // The step gives the wallet its own way back. The test stops here if that is missing, since
    // GoBack below relies on it to decline.
    ASSERT_TRUE(static_cast<bool>(wallet->goBackInOnboardingAction));
    EXPECT_TRUE(static_cast<bool>(wallet->WhereToGoAction));
    wallet->GoBack();
    run.Steps(2);
    // The events add up: accepting and then backing out leaves both the InProgress and the
    // Completed entry.
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"Status=Started", "Status=InProgress Pressed=I do",
                                                       "Status=Completed Pressed=Maybe Later"}));
    EXPECT_EQ(tutorial->finishes, 1);
    EXPECT_EQ(Tests::StoredStep(data), DataManager::TUTORIAL_DONE);
}

// One way for the step to end without showing an offer, with the offer events expected from it.
struct EndCase {
    const char* name;
    bool withOffer;
    BUILD_TYPE build;
    std::vector<std::string> events;
};

class BonusStepEndsTest : public BonusStepsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BonusStepEndsTest, TheOnboardingAtOnce) {
    const EndCase& c = GetParam();
    StartLobby(c.withOffer);
    // Changed after the lobby has started and before the step is entered, so only the step meets
    // the new build type.
    manager->Settings()->Value.BuildType = c.build;
    Engine::Testing::LogCapture log;
    tutorial->SetState(ShowBonusExplanationStep::ID);
    run.Steps(2);
    EXPECT_EQ(tutorial->finishes, 1);
    EXPECT_EQ(Tests::StoredStep(data), DataManager::TUTORIAL_DONE);
    EXPECT_EQ(OfferEvents(), c.events);
    // Compares two truth values: the error must be logged when the panel is missing, and must not
    // be logged when only the payments are.
    EXPECT_EQ(log.Has(Engine::LogType::Error, ShowBonusExplanationStep::MISSING_PANEL_ERROR), !c.withOffer);
    EXPECT_EQ(step->OfferCopy(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutOfferOrPayments, BonusStepEndsTest,
    ::testing::Values(
        EndCase{"NoOfferPanel", false, BUILD_TYPE::Full, {}},
        EndCase{"NoPayments", true, BUILD_TYPE::NoPayments, {"Status=Completed Pressed=Maybe Later"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(BonusStepsTest, TheStarterPackIsOfferedOnceAndTheSequenceGoesOnAtOnce) {
    StartLobby(true);
    PopupOffers offers;
    offers.offers.starterPack.type = "starter";
    offers.offers.starterPack.title = "Starter";
    data->SetOffersData(offers);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Set back so that 1 is the right count on both visits.
        tutorial->nextSteps = 0;
        // Closes the starter pack left open by the first visit; otherwise the second would seem to
        // have opened it again.
        pops->ForceClose(false);
        run.Steps(2);
        tutorial->SetState(ShowPersonalOfferStep::ID);
        // Checked before a frame has passed: the step moves on in the call that enters it and does
        // not wait for the popup to close.
        EXPECT_EQ(tutorial->nextSteps, 1);
        run.Steps(2);
        // The popup is open after the first visit and not after the second. The displayed flag is
        // set by the first and stays set.
        EXPECT_EQ(CurrentPopup() == PopupTypes::STARTER_PACK, visit == 0);
        EXPECT_TRUE(data->GetOffersData().offers.starterPack.displayed);
    }
}
