/*
 * Drives the PopsManager of a test lobby, which takes popups from a pool, shows one at a time over
 * a dimmer and keeps a history of names for going back. A request normally shows its popup at
 * once, but it waits while another popup plays its exit or a layout animation runs, and it is
 * refused while a web page is open. The popups are test doubles that keep the arguments they were
 * sent and write Init, Populate and GoBack to a journal, so the tests can check the order of these
 * steps. Frames are stepped by hand to move animations past their end.
 */
#include "Code/UI/Core/PopsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

// Short name for the one popup that the fixture gives animations. The others appear and vanish at
// once, so tests about waiting use this one.
constexpr const char* ROULETTE = PopupTypes::OFFER_ROULETTE;

// Enters a lobby with six popups and records each visibility change, so a test can tell when a
// popup was really seen and not just requested.
class PopsManagerTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT,  PopupTypes::CONFIRM,
                          PopupTypes::INPUT,  PopupTypes::CONFIRM_BIRTHDAY,
                          PopupTypes::WALLET, ROULETTE};
        screens.animatedPopups = {ROULETTE};
        Enter(screens);
        pops = ui->popsManager();
        // The event passes true when a popup has closed, so the value is turned round before it is
        // stored. The handler is added after the lobby is entered, so nothing from the deploy is
        // recorded.
        visibility = pops->OnPopUpVisibilityChanged.Add([this](bool closed) { shown.push_back(!closed); });
    }
    // The handler captures the fixture, so it is removed before the fixture goes away. The check
    // covers a set-up that stopped before the manager was found.
    void TearDown() override {
        if (pops) pops->OnPopUpVisibilityChanged.Remove(visibility);
        LobbyTestBase::TearDown();
    }

    Tests::TestPopup* Popup(const std::string& name) const { return Tests::PopupNamed(ui, name); }
    // Names the manager's current popup, which may still be waiting and not yet be on screen;
    // OnScreen answers that second question.
    std::string CurrentName() const { return pops->Current() ? pops->Current()->Type : std::string(); }
    // A popup counts as shown only when it is active and hangs under the manager's container,
    // because a popup in the pool lives under the pool's deploy area.
    bool OnScreen(const std::string& name) const {
        Tests::TestPopup* popup = Popup(name);
        return popup && popup->gameObject()->activeInHierarchy() &&
               popup->transform()->parent() == pops->Container()->transform();
    }
    // The animated popup's entrance (none with its delay of 0) and its 0.7-second exit.
    void RunAnimations() { run.RunFor(0.8); }

    PopsManager* pops = nullptr;
    std::vector<bool> shown;  // true: a popup became visible; false: one closed
    Engine::Event<bool>::Id visibility = 0;
};

TEST_F(PopsManagerTest, DeployBuildsTheLayerTheDimmerAndThePoolInDatabaseOrder) {
    // The popups deploy last: their root, one item per popup, and the end of the chain.
    const std::vector<std::string>& events = lobby.report().events;
    ASSERT_GE(events.size(), 8u);
    // One root event, six items and one manager event make the last eight entries, since the
    // popups are the final manager to deploy.
    EXPECT_EQ(std::vector<std::string>(events.end() - 8, events.end()),
              (std::vector<std::string>{"root", "item", "item", "item", "item", "item", "item", "manager"}));
    ASSERT_NE(pops->Container(), nullptr);
    EXPECT_EQ(pops->Container()->name(), "Popups");
    auto* layer = pops->Container()->GetComponent<Engine::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->overrideSorting());
    EXPECT_EQ(layer->sortingOrder(), 4);
    ASSERT_NE(pops->BackGroundFade(), nullptr);
    EXPECT_FALSE(pops->BackGroundFade()->activeSelf());
    // The pool keeps the order of the fixture's list, so index 3 is the birthday popup.
    ASSERT_EQ(pops->PopsInPool().size(), 6u);
    EXPECT_EQ(pops->PopsInPool()[0]->Type, "Alert");
    EXPECT_EQ(pops->PopsInPool()[3]->Type, "Confirm BirthDay");
    EXPECT_EQ(pops->PopsInPool()[0]->gameObject()->name(), "AlertPopup");
    EXPECT_TRUE(pops->PopsInPool()[0]->transform()->IsChildOf(ui->poolDeployArea.Get()));
}

TEST_F(PopsManagerTest, NamesAreComparedExactlyAndAnUnknownNameOpensNothing) {
    // The two names differ only in the case of one letter, and only the exact spelling is found.
    EXPECT_EQ(pops->GetPopup("Confirm Birthday"), nullptr);
    EXPECT_NE(pops->GetPopup("Confirm BirthDay"), nullptr);
    pops->OpenPopup("alert", true, true);
    // An unknown name must leave no trace: no current popup, no history entry, no dimmer and no
    // call on a popup.
    EXPECT_EQ(pops->Current(), nullptr);
    EXPECT_EQ(pops->HistoryIndex(), -1);
    EXPECT_FALSE(pops->BackGroundFade()->activeSelf());
    EXPECT_TRUE(Journal().Lines().empty());
}

TEST_F(PopsManagerTest, ShowingRunsInitPushesTheHistoryAndShowsTheDimmerAsAsked) {
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    EXPECT_TRUE(OnScreen("Alert"));
    EXPECT_TRUE(pops->BackGroundFade()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true}));  // no entrance animation: visible at once
    // This close also removes the history entry, which is why only Input is in the history at the
    // end.
    pops->ForceClose(false);
    EXPECT_FALSE(OnScreen("Alert"));
    EXPECT_FALSE(pops->BackGroundFade()->activeSelf());
    // The last argument decides about the dimmer, so it stays off although a popup is open.
    pops->OpenPopup(PopupTypes::INPUT, true, false);
    EXPECT_FALSE(pops->BackGroundFade()->activeSelf());
    EXPECT_EQ(Journal().Of("Init"), (std::vector<std::string>{"Init Alert", "Init Input"}));
    EXPECT_EQ(pops->History(), (std::vector<std::string>{"Input"}));
}

TEST_F(PopsManagerTest, OpeningOverAPopupReplacesItAtOnceWithoutItsCloseEventOrExit) {
    pops->OpenPopup(ROULETTE, true, true);
    RunAnimations();
    int closeEvents = 0;
    // The listener is added once the popup is fully shown, and it must stay silent: being replaced
    // is not the same as being closed.
    Popup(ROULETTE)->OnClose().Add([&] { ++closeEvents; });
    pops->OpenPopup(PopupTypes::CONFIRM, true, true);
    EXPECT_FALSE(OnScreen(ROULETTE));
    EXPECT_TRUE(OnScreen("Confirm"));
    EXPECT_FALSE(pops->IsClosing());
    EXPECT_EQ(closeEvents, 0);
    // The replaced popup keeps its place in the history, which is what lets a later back step
    // return to it.
    EXPECT_EQ(pops->History(), (std::vector<std::string>{ROULETTE, "Confirm"}));
}

TEST_F(PopsManagerTest, RequestsDuringAnExitWaitAndOnlyTheLastIsShown) {
    pops->OpenPopup(ROULETTE, true, true);
    RunAnimations();
    // Starts the 0.7-second exit, during which the popup stays on screen and new requests have to
    // wait.
    pops->HidePopup(false, false);
    EXPECT_TRUE(pops->IsClosing());
    pops->OpenPopup(PopupTypes::CONFIRM, true, true);
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    // The waiting request is already reported as current although the closing popup is the one on
    // screen. Each new request overwrites the one that waits, so Confirm is lost and its Init does
    // not run.
    EXPECT_EQ(CurrentName(), "Input");
    EXPECT_TRUE(OnScreen(ROULETTE));
    // After 0.5 of 0.7 seconds the exit is still playing. The next run brings the total to 1.3,
    // well past its end, and Input then appears with no entrance of its own.
    run.RunFor(0.5);
    EXPECT_FALSE(OnScreen("Input"));
    RunAnimations();
    EXPECT_FALSE(OnScreen(ROULETTE));
    EXPECT_TRUE(OnScreen("Input"));
    EXPECT_TRUE(Journal().Of("Init Confirm").empty());
    EXPECT_FALSE(pops->IsClosing());
}

TEST_F(PopsManagerTest, ALayoutAnimationHoldsARequestWhichCanBePopulatedBeforeItsInit) {
    EventsManager::Trigger_LayoutAnimationPlay(true);
    // While a layout animation plays, the alert becomes current and receives its texts, but it is
    // not shown yet. Its Init therefore runs after Populate, so a popup's Init must not wipe the
    // texts it was given.
    pops->ShowAlertPopupLocalized("Title", "Text", "OK", true);
    EXPECT_EQ(CurrentName(), "Alert");
    EXPECT_FALSE(OnScreen("Alert"));
    EXPECT_EQ(Popup("Alert")->Text(1), "Text");
    EventsManager::Trigger_LayoutAnimationPlay(false);
    EXPECT_TRUE(OnScreen("Alert"));
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Populate Alert", "Init Alert"}));
    // The first Init resets the flag the alert set while it waited.
    EXPECT_FALSE(Popup("Alert")->useForceClose);
}

TEST_F(PopsManagerTest, AnOpenWebPageRefusesEveryRequestStockAlertsIncluded) {
    Data()->IsWebViewOpen = true;
    // Requests made while the web page is open are dropped and not queued. The stock dialogs must
    // also cope with having no popup to fill afterwards.
    pops->OpenPopup(PopupTypes::CONFIRM, true, true);
    pops->ShowAlertPopup("#OPS", "#NOT_NETWORK", "#ACCEPT", false);
    pops->ShowNoNetworkPopup();
    EXPECT_EQ(pops->Current(), nullptr);
    EXPECT_EQ(pops->HistoryIndex(), -1);
    Data()->IsWebViewOpen = false;
    // The flag is read on each request, so clearing it is enough for the next popup to open.
    pops->ShowNoNetworkPopup();
    EXPECT_EQ(CurrentName(), "Alert");
}

TEST_F(PopsManagerTest, GoBackFromTheOnlyPopupPlaysTheExitAndEmptiesTheHistory) {
    pops->OpenPopup(ROULETTE, true, true);
    RunAnimations();
    // Forgets the entrance's entry, so that the single false at the end can only come from the
    // exit.
    shown.clear();
    Popup(ROULETTE)->GoBack();
    EXPECT_TRUE(pops->IsClosing());
    EXPECT_TRUE(OnScreen(ROULETTE));
    // The history is emptied as the exit begins, while the popup is still visible. The current
    // popup and the visibility event follow only when the exit has ended.
    EXPECT_EQ(pops->HistoryIndex(), -1);
    RunAnimations();
    EXPECT_FALSE(OnScreen(ROULETTE));
    EXPECT_EQ(pops->Current(), nullptr);
    EXPECT_EQ(shown, (std::vector<bool>{false}));
}

TEST_F(PopsManagerTest, GoBackFromTheSecondPopupShowsTheFirstAgainThroughItsInit) {
    pops->ShowAlertPopupLocalized("First", "one", "OK", false);
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    // Clears the lines of the two openings, so that the journal holds just the back step.
    Journal().Clear();
    Popup("Input")->GoBack();
    EXPECT_TRUE(OnScreen("Alert"));
    EXPECT_FALSE(OnScreen("Input"));
    // Going back runs Init again but not Populate. A popup must therefore keep its earlier
    // arguments through a second Init, as the title below shows.
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"GoBack Input", "Init Alert"}));
    EXPECT_EQ(pops->History(), (std::vector<std::string>{"Alert"}));
    // Its earlier arguments are not sent again.
    EXPECT_EQ(Popup("Alert")->Text(0), "First");
}

TEST_F(PopsManagerTest, TheEntranceTellsTheManagerWhenThePopupIsVisible) {
    // A 0.7-second entrance on unscaled time: a paused game does not hold it.
    Engine::Time::SetTimeScale(0);
    pops->OpenPopup(ROULETTE, true, true);
    // A popup with an entrance is not reported as visible when it is opened. With 0.7 seconds to
    // play, it is still silent at 0.5 and reported by 1.0.
    EXPECT_TRUE(shown.empty());
    run.RunFor(0.5);
    EXPECT_TRUE(shown.empty());
    run.RunFor(0.5);
    EXPECT_EQ(shown, (std::vector<bool>{true}));
    // The time scale is static state outside the fixture, so it is put back here for whatever runs
    // next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(PopsManagerTest, TheDatePickerIsSkippedForAPlayerWithABirthDate) {
    int confirmed = 0;
    Data()->GetPlayerData().birthDate = "1990-04-01";
    // With true as the last argument a known birth date is enough: the callback runs at once and
    // no popup opens.
    pops->ShowDatePickerPopup([&] { ++confirmed; }, true);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(pops->Current(), nullptr);

    // With false the picker opens even though the date is known. The callback is handed to the
    // popup and runs only on confirmation, which takes the count from 1 to 2.
    pops->ShowDatePickerPopup([&] { ++confirmed; }, false);
    EXPECT_EQ(CurrentName(), "Confirm BirthDay");
    ASSERT_TRUE(Popup("Confirm BirthDay")->confirmSuccessful);
    Popup("Confirm BirthDay")->confirmSuccessful();
    EXPECT_EQ(confirmed, 2);
}

TEST_F(PopsManagerTest, StockDialogsTranslateTitlesAndButtonsInUpperCaseAndDescriptionsAsTheyAre) {
    LocalizationManager* texts = manager->GetLocalizationManager();
    // Registers each key as its own text, so a translated string is the key itself and only the
    // change of case shows which path a text took. The title "#ops" must become "#OPS", while the
    // description "#not_network" stays in lower case.
    Tests::UseKeysAsTexts(texts,
                          {"#ACCEPT", "#accept", "#ops", "#not_network", "#OPS", "#NOT_NETWORK", "#CANCEL"});
    pops->ShowAlertPopupLocalized("Ready title", "Ready text", "#ACCEPT", true);
    // The popup comes from the pool and is reused for each alert, so this pointer stays good for
    // the calls below. Its texts are the title at 0, the description at 1 and the button at 2.
    Tests::TestPopup* alert = Popup("Alert");
    EXPECT_EQ(alert->Text(0), "Ready title");
    EXPECT_EQ(alert->Text(2), texts->GetLocalizedText("#ACCEPT", true));
    // Here nothing delays the popup, so its Init runs before the flag is set and the flag
    // survives. After a wait the order is reversed and the flag is lost.
    EXPECT_TRUE(alert->useForceClose);
    // Only the exact key is translated.
    pops->ShowAlertPopupLocalized("Ready title", "Ready text", "#accept", false);
    EXPECT_EQ(alert->Text(2), "#accept");

    pops->ShowAlertPopup("#ops", "#not_network", "#accept", false);
    EXPECT_EQ(alert->Text(0), texts->GetLocalizedText("#ops", true));
    EXPECT_EQ(alert->Text(1), texts->GetLocalizedText("#not_network", false));
    EXPECT_EQ(alert->Text(2), texts->GetLocalizedText("#accept", true));
    // The literals are needed as well, because the comparisons above would also pass if the
    // localization gave the same wrong text on both sides.
    EXPECT_EQ(alert->Text(0), "#OPS");
    EXPECT_EQ(alert->Text(1), "#not_network");

    int confirmed = 0;
    pops->ShowConfirmNoNetworkPopup([&] { ++confirmed; });
    Tests::TestPopup* confirm = Popup("Confirm");
    // The positions and types of these arguments are a contract between the manager and the popup.
    // An any_cast to any type other than the stored one throws, so changing an argument's type on
    // one side breaks the other at run time, not at compile time.
    ASSERT_EQ(confirm->args.size(), 9u);
    EXPECT_EQ(confirm->Text(0), texts->GetLocalizedText("#OPS", true));
    EXPECT_EQ(confirm->Text(2), texts->GetLocalizedText("#ACCEPT", true));
    EXPECT_TRUE(std::any_cast<bool>(confirm->args[5]));
    EXPECT_FALSE(std::any_cast<bool>(confirm->args[6]));
    EXPECT_EQ(confirm->Text(8), texts->GetLocalizedText("#CANCEL", true));
    // Takes the confirm callback out of the arguments and calls it, as the popup's button would.
    std::any_cast<UIEvents::ConfirmSent>(confirm->args[3])();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PopsManagerTest, ACriticalErrorIsReportedWithTheOpenView) {
    Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#OPS", "#CRITICAL_ERROR", "#ACCEPT"});
    pops->ShowCriticalError(true);
    EXPECT_EQ(CurrentName(), "Alert");
    EXPECT_EQ(Popup("Alert")->Text(1), "#CRITICAL_ERROR");
    const auto& sent = manager->analytics()->sent();
    ASSERT_FALSE(sent.empty());
    // The report has to be the last event sent, so an event added after it in the same path would
    // break this check.
    EXPECT_EQ(sent.back().eventName, "Popup_Error");
    EXPECT_EQ(sent.back().properties.at(0).first, "CurrentView");
}

TEST_F(PopsManagerTest, TheWalletTakesItsArgumentsAndItsBackAction) {
    int back = 0;
    pops->ShowWalletPopUp({std::string("deposit"), 3}, [&] { ++back; });
    Tests::TestPopup* wallet = Popup("Wallet");
    EXPECT_EQ(CurrentName(), "Wallet");
    // Only the two values from the list are passed as arguments. The back action is stored apart
    // from them, so it does not shift their positions.
    ASSERT_EQ(wallet->args.size(), 2u);
    EXPECT_EQ(wallet->Text(0), "deposit");
    ASSERT_TRUE(wallet->walletGoBack);
    wallet->walletGoBack();
    EXPECT_EQ(back, 1);
}

// The history holds ten names: an eleventh drops the oldest instead of writing past the end.
TEST_F(PopsManagerTest, AFullHistoryDropsItsOldestName) {
    // Four names in turn mean that no popup is opened over itself. The eleven openings end with i
    // = 10, which is Input.
    const char* names[] = {"Alert", "Confirm", "Input", "Wallet"};
    std::vector<std::string> opened;
    for (int i = 0; i < 11; ++i) {
        opened.push_back(names[i % 4]);
        pops->OpenPopup(opened.back(), true, true);
    }
    // With ten names kept, the last index is 9. The first name, opened[0], has been pushed out, so
    // the history equals the opened names from the second on.
    EXPECT_EQ(pops->HistoryIndex(), 9);
    EXPECT_EQ(pops->History(), std::vector<std::string>(opened.begin() + 1, opened.end()));
    pops->OpenPopup("Confirm", true, true);
    EXPECT_EQ(pops->History().back(), "Confirm");
    // The twelfth opening pushes out opened[1] as well, which leaves opened[2] at the bottom.
    EXPECT_EQ(pops->History().front(), opened[2]);
    // Back steps walk down what is kept.
    Popup("Confirm")->GoBack();
    EXPECT_EQ(CurrentName(), opened[10]);
}

// A back step that waited behind a closing popup while the history was cleared has no entry to
// overwrite: it is kept as a new one at the bottom.
TEST_F(PopsManagerTest, ABackStepQueuedBehindAnExitOverAClearedHistoryStartsItAgain) {
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    pops->OpenPopup(ROULETTE, true, true);
    // Lets the entrance finish first, so that the hide below starts a real exit and the back step
    // has something to wait for.
    RunAnimations();
    pops->HidePopup(false, false);
    ASSERT_TRUE(pops->IsClosing());
    pops->GoBack();  // waits: "Alert" again, not new
    pops->Reset();   // the platform is left meanwhile
    // Reset clears the history but not the waiting request, which is why Alert still appears when
    // the exit ends.
    EXPECT_EQ(pops->HistoryIndex(), -1);
    RunAnimations();
    EXPECT_TRUE(OnScreen("Alert"));
    // With an index of -1 there is no entry for a back step to reuse. Writing at that index would
    // be out of range, so the name is put in at 0.
    EXPECT_EQ(pops->HistoryIndex(), 0);
    EXPECT_EQ(pops->History(), (std::vector<std::string>{"Alert"}));
}

// A close listener that opens the next popup (the offers do) keeps it on screen.
TEST_F(PopsManagerTest, APopupOpenedByAClosingPopupsListenerStaysOpen) {
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    // The listener opens Input from inside the hide of Alert. Whatever the manager clears for the
    // closing popup must be cleared before the listeners run, or must leave a newer popup alone;
    // otherwise Input would vanish again. Alert has no exit animation, so everything happens
    // within the one call and no frame is needed.
    Popup("Alert")->OnClose().Add([this] { pops->OpenPopup(PopupTypes::INPUT, true, true); });
    pops->HidePopup(false, true);
    EXPECT_FALSE(OnScreen("Alert"));
    EXPECT_TRUE(OnScreen("Input"));
    EXPECT_EQ(CurrentName(), "Input");
}

TEST_F(PopsManagerTest, LeavingThePlatformClosesThePopupAndForgetsTheHistory) {
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    pops->OpenPopup(PopupTypes::CONFIRM, true, true);
    // Leaving must not step back to Alert, the earlier entry: the open popup closes and both names
    // are forgotten together.
    ZuvEvents::ZuvExit();
    EXPECT_EQ(pops->Current(), nullptr);
    EXPECT_EQ(pops->HistoryIndex(), -1);
}

TEST_F(PopsManagerTest, TheDimmerFadesOutOverPointEightSeconds) {
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    // The dimmer's group is fetched once, and the same object is read after the next popup opens,
    // which shows that the dimmer is reused.
    auto* group = pops->BackGroundFade()->GetComponent<Engine::CanvasGroup>();
    pops->FadeOutBackground();
    // Half of the 0.8 seconds should give an alpha near 0.5. The wide limits leave room for the
    // frame step and the easing.
    run.RunFor(0.4);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 0.7f);
    run.RunFor(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // Opening with the dimmer has to set the alpha back to 1, or an earlier fade would leave the
    // dimmer active but invisible.
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

}  // namespace

namespace {

// The keyboard hooks of a popup reach only fields that carry a native edit box, and the platform
// UI being left takes the popup's global keyboard handler away.
TEST_F(PopsManagerTest, KeyboardHooksActOnNativeFieldsAndGoWithThePlatformUI) {
    Tests::TestPopup* popup = Popup(PopupTypes::INPUT);
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    // Builds one field with a native edit box and one without, both under the popup, so the same
    // subscription calls can be compared on each.
    Engine::GameObject* nativeField = Engine::GameObject::CreateUI("Native", popup->transform());
    auto* field = nativeField->AddComponent<Engine::InputField>();
    auto* box = nativeField->AddComponent<Engine::NativeEditBox>();
    auto* plain =
        Engine::GameObject::CreateUI("Plain", popup->transform())->AddComponent<Engine::InputField>();

    int returns = 0, keyboards = 0, global = 0;
    popup->SubscribeKeyboardReturnButton(field, [&] { ++returns; });
    popup->SubscribeTextFieldKeyboardVisibility(field, [&](bool, float) { ++keyboards; });
    // This field has no edit box to hook into, so the call must do nothing and the return count
    // stays at 1.
    popup->SubscribeKeyboardReturnButton(plain, [&] { ++returns; });
    popup->SubscribeKeyboardGlobalVisibility([&](bool, float) { ++global; });
    // The popup holds one global keyboard handler at a time. Two subscriptions followed by one
    // keyboard change give a count of 1, not 2.
    popup->SubscribeKeyboardGlobalVisibility([&](bool, float) { ++global; });
    box->SimulateReturnPressed();
    // One keyboard change reaches both the field's own hook and the global handler, so each
    // counter goes up by one.
    box->SimulateKeyboardVisibility(true, 600);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(keyboards, 1);
    EXPECT_EQ(global, 1);

    // The field hooks are taken off one by one through their field, while the global handler has
    // no such call here and goes with the event below. The second round of input must then leave
    // the three counters as they were.
    popup->UnSubscribeKeyboardReturnButton(field);
    popup->UnSubscribeKeyboardVisibility(field);
    EventsManager::Trigger_Unsuscribe();
    box->SimulateReturnPressed();
    box->SimulateKeyboardVisibility(false, 0);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(keyboards, 1);
    EXPECT_EQ(global, 1);
    EXPECT_EQ(popup->popupsManager, nullptr);  // the next Init caches the managers again
    // Input is still the open popup, so Alert is opened in between to make Input go through a
    // fresh opening and run its Init again.
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    EXPECT_EQ(popup->popupsManager, pops);
}

}  // namespace
