// The lobby's small widgets: the bottom bar's page button, the side menus' switch, the link
// button, the avatar choice, the my-games play-more panel and the notification redirection.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/RedirectSection.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/SideMenus/SideMenuWidgets.h"
#include "Code/UI/Widgets/AvatarItem.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/Widgets/PopUpPlayMoreLayoutGames.h"
#include "Code/UI/Widgets/RssButtonItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// Widgets are built straight on a canvas of their own, above the lobby that the base fixture sets
// up. Most tests therefore need no entered lobby; the one on notifications enters it, because
// redirections end in popups.
class LobbyWidgetsTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the widgets' canvas and the cleared
        // browser list sit inside the lifetime of what the base provides.
        LobbyTestBase::SetUp();
        // The opened addresses are kept by Engine::Browser and not by the fixture, so they would
        // carry over from one test to the next. Clearing them on both sides keeps each test's list
        // its own.
        Engine::Browser::Clear();
        canvas = driver.CreateCanvas("Widgets", 1);
    }
    void TearDown() override {
        Engine::Browser::Clear();
        LobbyTestBase::TearDown();
    }

    // A page button with a stretched icon inside a stretched caption panel.
    NavigationBarItem* NavItem() {
        Engine::GameObject* go = UiDriver::CreateElement("NavItem", canvas->transform(), {200, 180});
        go->AddComponent<Engine::Image>();
        auto* item = go->AddComponent<NavigationBarItem>();
        item->ButtonItem = go->AddComponent<Engine::Button>();
        Engine::GameObject* panel = UiDriver::CreateElement("Panel", go->transform(), {0, 0});
        Engine::GameObject* icon = UiDriver::CreateElement("Icon", go->transform(), {0, 0});
        // Anchors from 0 to 1 with zero offsets make both parts fill the item exactly. At rest
        // each offset reads 0, so whatever ExpectPose later finds in an offset is the lift alone.
        for (Engine::GameObject* part : {panel, icon}) {
            auto* rect = dynamic_cast<Engine::RectTransform*>(part->transform());
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        item->panel = dynamic_cast<Engine::RectTransform*>(panel->transform());
        item->icon = dynamic_cast<Engine::RectTransform*>(icon->transform());
        item->_itemImage = icon->AddComponent<Engine::Image>();
        // The background is the image on the item itself, while _itemImage sits on the icon child.
        // The four sprites differ in name, since the name is what the tests compare.
        item->_bgButtonImage = go->GetComponent<Engine::Image>();
        item->_enabledSprite = Engine::Sprite::Create("icon on", {8, 8});
        item->_disabledSprite = Engine::Sprite::Create("icon off", {8, 8});
        item->_enabledBgSprite = Engine::Sprite::Create("back on", {8, 8});
        item->_disabledBgSprite = Engine::Sprite::Create("back off", {8, 8});
        return item;
    }
    // Both vertical offsets are held to the same value, because a lift must move the part without
    // stretching it. An icon lifted by 42.5 has offsetMin.y and offsetMax.y at 42.5 and keeps its
    // height of 180; a change to one offset alone would alter the height.
    static void ExpectPose(NavigationBarItem* item, float scale, float iconY, float panelY) {
        EXPECT_NEAR(item->icon->localScale().x, scale, 1e-4);
        EXPECT_NEAR(item->icon->localScale().y, scale, 1e-4);
        EXPECT_NEAR(item->icon->offsetMin().y, iconY, 1e-3);
        EXPECT_NEAR(item->icon->offsetMax().y, iconY, 1e-3);
        EXPECT_NEAR(item->panel->offsetMin().y, panelY, 1e-3);
        EXPECT_NEAR(item->panel->offsetMax().y, panelY, 1e-3);
    }
    // A missing image or sprite gives an empty name, so a comparison fails with a readable message
    // instead of following a null pointer.
    static std::string SpriteOf(const Engine::Ref<Engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name : std::string();
    }

    // Built from the base's run, which already exists here because a base class is constructed
    // before the members of the derived one.
    UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
};

TEST_F(LobbyWidgetsTest, ANavigationItemRaisesItsEventOnlyWhenItsStateChanges) {
    NavigationBarItem* item = NavItem();
    int raised = 0;
    item->OnStageChanged().Add([&] { ++raised; });
    // A new item starts inactive, so switching it off is no change and raises nothing.
    item->SetActive(false, 0.1f);
    EXPECT_EQ(raised, 0);
    item->SetActive(true, 0.1f);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(item->IsActive());
    item->SetActive(true, 0.1f);
    EXPECT_EQ(raised, 1);
    item->SetActive(false, 0.1f);
    EXPECT_EQ(raised, 2);
    // The item is inactive again at this point, so this second way of setting the state is a
    // change too and must raise the same event.
    item->SetIsActive(true);
    EXPECT_EQ(raised, 3);
}

TEST_F(LobbyWidgetsTest, TheSelectionRoutineGrowsAndLiftsTheIconFrameByFrameAndDeselectingResetsIt) {
    NavigationBarItem* item = NavItem();
    // The duration is given in whole frames so that the progress after a number of steps is known:
    // three steps out of six are one half.
    const float duration = 6 * static_cast<float>(Tests::FrameRunner::FRAME);
    item->SetActive(true, duration);
    EXPECT_EQ(SpriteOf(item->_itemImage), "icon on");
    EXPECT_EQ(SpriteOf(item->_bgButtonImage), "back on");
    EXPECT_FALSE(item->ScaleAnimationDone());
    // Nothing has moved yet: selecting swaps the sprites at once, but the pose changes only as
    // frames pass.
    ExpectPose(item, 1, 0, 0);
    // At one half, the scale is 1 + 0.25 * 0.5 = 1.125, the icon's rise 85 * 0.5 = 42.5 and the
    // panel's 30 * 0.5 = 15.
    run.Steps(3);
    // Half way: f = 0.5.
    ExpectPose(item, 1.125f, 42.5f, 15);
    EXPECT_FALSE(item->ScaleAnimationDone());
    // The routine ends on the first frame whose elapsed time is no longer below the duration.
    run.Steps(4);
    // Seven steps have run for a duration of six frames. The spare one allows for rounding in the
    // summed frame times, which may leave the sixth just below the duration.
    ExpectPose(item, 1.25f, 85, 30);
    EXPECT_TRUE(item->ScaleAnimationDone());
    // More frames after the end must neither overshoot the pose nor undo it.
    run.Steps(3);
    ExpectPose(item, 1.25f, 85, 30);

    item->SetActive(false, duration);
    // No frame is stepped in between, so deselecting has to put the pose and the sprites back at
    // once, without a routine.
    ExpectPose(item, 1, 0, 0);
    EXPECT_EQ(SpriteOf(item->_itemImage), "icon off");
    EXPECT_EQ(SpriteOf(item->_bgButtonImage), "back off");
    // A rise set on the template is used.
    item->_targetYPosition = 20;
    // The 20 takes the place of the icon's rise of 85 and leaves the panel's rise of 30 and the
    // scale alone.
    item->SetActive(true, duration);
    run.Steps(8);
    ExpectPose(item, 1.25f, 20, 30);
}

TEST_F(LobbyWidgetsTest, ANavigationItemDisabledMidSelectionEndsInTheSelectedPose) {
    NavigationBarItem* item = NavItem();
    // The long duration keeps the routine running after three frames. A scale of 1.1 would need a
    // progress of 0.4, so staying below it shows that the selection is still near its start when
    // the item is disabled.
    item->SetActive(true, 1.0f);
    run.Steps(3);
    EXPECT_LT(item->icon->localScale().x, 1.1f);
    item->gameObject()->SetActive(false);
    // Again no frame is stepped: disabling the item must itself finish the selection, since an
    // inactive object's routine would not go on to do it.
    EXPECT_TRUE(item->ScaleAnimationDone());
    ExpectPose(item, 1.25f, 85, 30);
    // Enabling the item again must not replay the growth from the rest pose.
    item->gameObject()->SetActive(true);
    run.Steps(3);
    ExpectPose(item, 1.25f, 85, 30);
    // A deselected item disabled stays at rest.
    item->SetActive(false, 1.0f);
    item->gameObject()->SetActive(false);
    ExpectPose(item, 1, 0, 0);
}

TEST_F(LobbyWidgetsTest, NotifyPulsesTheIconWhenItHasAPulseAndTheCaptionReadsItsKey) {
    NavigationBarItem* item = NavItem();
    // No pulse is assigned yet, so this call passes simply by returning.
    item->Notify();
    auto* pulse = item->icon->gameObject()->AddComponent<ScaleAndHighlightAnimation>();
    item->_iconScaleAnimation = pulse;
    item->Notify();
    EXPECT_TRUE(pulse->IsRunning());

    // With each key standing for its own text, the caption shows which key was looked up.
    Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#NAV_PLAY"});
    Engine::Text* caption =
        UiDriver::CreateElement("Caption", item->transform(), {100, 40})->AddComponent<Engine::Text>();
    item->caption = caption;
    // The page name is filled in while the caption key is not, so a caption that fell back on the
    // page name would be noticed.
    item->pageName = "Layout play";
    item->Localize();
    EXPECT_EQ(caption->text(), "");  // never the page's own name
    item->_iconTextValue = "#NAV_PLAY";
    item->Localize();
    EXPECT_EQ(caption->text(), "#NAV_PLAY");
}

TEST_F(LobbyWidgetsTest, AForcedSwitchValueCallsNoActionAndAnUnforcedOneCallsItOnceOnAChange) {
    Engine::GameObject* go = UiDriver::CreateElement("Switch", canvas->transform(), {300, 100});
    auto* toggle = go->AddComponent<Engine::Toggle>();
    auto* animator = go->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    // The controller holds just this one bool, which the switch sets and the test reads back
    // through the animator.
    controller->AddParameter(SideMenuSwitch::TOGGLE_BOOL, Engine::AnimatorParameterType::Bool);
    animator->SetRuntimeAnimatorController(controller);
    auto* entry = go->AddComponent<SideMenuSwitch>();
    entry->_switchAnim = animator;
    entry->SetToggle(toggle);
    // Wired once even when set again.
    entry->SetToggle(toggle);
    std::vector<bool> calls;
    // Handing over the action must not call it: the list is still empty after the forced change
    // below.
    entry->InitSwitch([&](bool on) { calls.push_back(on); });

    // The second argument forces the value: the toggle and the animation follow, but the action
    // stays silent. This suits showing a stored setting without acting on it again.
    entry->SetSwitchValue(true, true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(animator->GetBool(SideMenuSwitch::TOGGLE_BOOL));
    EXPECT_TRUE(calls.empty());
    entry->SetSwitchValue(false, false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(animator->GetBool(SideMenuSwitch::TOGGLE_BOOL));
    // One entry also proves the single wiring. Had the second SetToggle added another listener,
    // the list would read false, false.
    EXPECT_EQ(calls, std::vector<bool>{false});
    // Unchanged: no call.
    entry->SetSwitchValue(false, false);
    EXPECT_EQ(calls, std::vector<bool>{false});
    entry->SetSwitchValue(true, false);
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    // Without an action the switch and its animation still move.
    entry->DisableSwitch();
    // The value really changes here, from true to false, so a count that stays at two shows that
    // the action was dropped and not merely left idle.
    entry->SetSwitchValue(false, false);
    EXPECT_FALSE(animator->GetBool(SideMenuSwitch::TOGGLE_BOOL));
    EXPECT_EQ(calls.size(), 2u);
    // This switch was given no label, and asking for it yields null.
    EXPECT_EQ(entry->SwitchLabel(), nullptr);
}

TEST_F(LobbyWidgetsTest, TheLinkButtonOpensItsAddressOverHttpsAndNeverAnEmptyOne) {
    // The rewritten address is what the item stores, whether or not it is opened. An address
    // without a scheme gets one in front, one that has https already is left as it is, and the
    // last case shows that the rewriting reaches past the scheme.
    struct Case {
        const char* address;
        const char* rewritten;
        bool opened;
    } cases[] = {
        {"http://a", "https://a", true},
        {"www.a", "https://www.a", true},
        {"https://a", "https://a", true},
        {"", "https://", false},
        {"http://a/http/b", "https://a/https/b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Cleared for each case, so the list compared below holds this case's openings only.
        Engine::Browser::Clear();
        Engine::GameObject* go = UiDriver::CreateElement("Rss", canvas->transform(), {100, 100});
        auto* image = go->AddComponent<Engine::Image>();
        auto* button = go->AddComponent<Engine::Button>();
        auto* item = go->AddComponent<RssButtonItem>();
        item->SetUp(c.address, Engine::Sprite::Create("rss icon", {8, 8}));
        // Set up twice on purpose: a single press must still open the address once, so the second
        // call may not leave two listeners on the button.
        item->SetUp(c.address, Engine::Sprite::Create("rss icon", {8, 8}));
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name, "rss icon");
        button->onClick.Invoke();
        EXPECT_EQ(item->m_url, c.rewritten);
        // The whole list is compared, so a second opening fails the case just as a wrong address
        // does.
        EXPECT_EQ(Engine::Browser::opened(),
                  c.opened ? std::vector<std::string>{c.rewritten} : std::vector<std::string>{});
    }
}

TEST_F(LobbyWidgetsTest, TheAvatarItemShowsItsBorderOnlyWhenSelected) {
    Engine::GameObject* go = UiDriver::CreateElement("Avatar", canvas->transform(), {100, 100});
    auto* item = go->AddComponent<AvatarItem>();
    // The border is not assigned yet, and selecting the item must cope with that.
    item->SetSelected(true);
    Engine::GameObject* border = UiDriver::CreateElement("Border", go->transform(), {100, 100});
    item->m_selectedBorder = border;
    item->SetSelected(false);
    EXPECT_FALSE(border->activeSelf());
    item->SetSelected(true);
    EXPECT_TRUE(border->activeSelf());
}

TEST_F(LobbyWidgetsTest, ThePlayMorePanelLeadsToThePlayPage) {
    Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                          {"#START_PLAYING_TO_SEE_RESULTS", "#START_PLAYING"});
    Engine::GameObject* go = UiDriver::CreateElement("PlayMore", canvas->transform(), {400, 300});
    auto* panel = go->AddComponent<PopUpPlayMoreLayoutGames>();
    panel->_description =
        UiDriver::CreateElement("Text", go->transform(), {400, 100})->AddComponent<Engine::Text>();
    panel->_buttonText =
        UiDriver::CreateElement("Label", go->transform(), {400, 100})->AddComponent<Engine::Text>();
    Engine::GameObject* buttonObject = UiDriver::CreateElement("Button", go->transform(), {200, 80});
    buttonObject->AddComponent<Engine::Image>();
    panel->_button = buttonObject->AddComponent<Engine::Button>();
    int stale = 0;
    // This listener is on the button before the panel starts. The panel is expected to clear the
    // button when it wires its own action, so the count stays at zero.
    panel->_button->onClick.Add([&] { ++stale; });
    // The texts and the button's action are set up by the panel during this frame, not by the
    // test.
    run.Step();
    EXPECT_EQ(panel->_description->text(), "#START_PLAYING_TO_SEE_RESULTS");
    EXPECT_EQ(panel->_buttonText->text(), "#START_PLAYING");

    std::vector<std::string> raised;
    // The events are shared by the whole program and the listeners hold a reference to a local
    // vector. Both are removed before the checks, so none can outlive the vector.
    auto go2 =
        UIEvents::OnGoLayout.Add([&](int page) { raised.push_back("GoLayout " + std::to_string(page)); });
    auto shown =
        UIEvents::OnLayoutItemShown.Add([&](int page) { raised.push_back("Shown " + std::to_string(page)); });
    panel->_button->onClick.Invoke();
    UIEvents::OnGoLayout.Remove(go2);
    UIEvents::OnLayoutItemShown.Remove(shown);
    // Both events carry page 2, and the request to go there comes before the report that the page
    // is shown.
    EXPECT_EQ(raised, (std::vector<std::string>{"GoLayout 2", "Shown 2"}));
    EXPECT_EQ(stale, 0);
}

TEST_F(LobbyWidgetsTest, ANotificationLeadsToTheWithdrawalOrTheSeasonPassOrNowhere) {
    Tests::LobbyScreens screens;
    // The lobby is entered with the two popups that the redirections below can lead to.
    screens.popups = {PopupTypes::WITHDRAW, PopupTypes::WALLET};
    ASSERT_NE(Enter(screens), nullptr);
    PopsManager* pops = ui->popsManager();
    RedirectSection redirect;

    redirect.RedirectTo("SOMEWHERE");
    redirect.RedirectTo("");
    // No season pass in the wallet: no payment to offer.
    redirect.RedirectTo(RedirectSection::DEPOSIT_SEASON_PASS);
    // Popups are given frames to open; without them an empty journal would prove nothing.
    run.Steps(2);
    EXPECT_TRUE(Journal().Of("Populate").empty());

    redirect.RedirectTo(RedirectSection::WITHDRAWALS);
    run.Steps(2);
    auto* withdraw = dynamic_cast<Tests::TestPopup*>(pops->Current());
    ASSERT_NE(withdraw, nullptr);
    EXPECT_EQ(withdraw->Type, PopupTypes::WITHDRAW);
    // The withdrawal popup is opened without arguments, unlike the wallet below, which needs to
    // know what to pay for.
    EXPECT_TRUE(withdraw->args.empty());

    // The same redirection that did nothing before now has a season pass to offer, and the wallet
    // data is the only thing that has changed.
    WalletData wallet;
    wallet.seasonPass.id = "pass-1";
    wallet.seasonPass.type = "SEASON";
    wallet.seasonPass.offerPrice = 4.99f;
    Data()->SetWalletData(wallet, false);
    redirect.RedirectTo(RedirectSection::DEPOSIT_SEASON_PASS);
    run.Steps(2);
    auto* shown = dynamic_cast<Tests::TestPopup*>(pops->Current());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type, PopupTypes::WALLET);
    ASSERT_EQ(shown->args.size(), 1u);
    // The pointer form of any_cast gives null unless the argument holds exactly this type, so a
    // wrong type is reported as a failure instead of throwing.
    const auto* payment = std::any_cast<WalletData::Payments>(&shown->args[0]);
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->id, "pass-1");
    // The payment's amount is taken from the pass's offer price.
    EXPECT_FLOAT_EQ(payment->amount, 4.99f);
    // The full journal is compared, which also shows that the first three redirections opened
    // nothing later on.
    EXPECT_EQ(Journal().Of("Populate"), (std::vector<std::string>{"Populate Withdraw", "Populate Wallet"}));
}

}  // namespace
