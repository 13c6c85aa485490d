#include "Code/Account/NotificationSelectableButton.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Account/NotificationImageIcon.h"
#include "Code/Account/NotificationManager.h"
#include "Code/Account/NotificationNumberIcon.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/MatchesPendingMessage.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

std::string Shown(NotificationNumberIcon* icon) {
    if (!icon || !icon->GetIconState()) return "hidden";
    return icon->_notificationText ? icon->_notificationText->text() : "?";
}

// The lobby with the real bottom bar, whose buttons get their badges, and the real wallet page.
class NotificationButtonsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PointPushChannelAtBackEnd();
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDBADGE", "badge-secret", "badge-token");
        LayoutNavigator::PlaceBadges = &NotificationBadges::Place;
        Tests::LobbyScreens screens;
        screens.realViews = {{ViewTypes::LAYOUT_WALLET, LayoutWallet::PlaceholderTemplate()}};
        ui = lobby.Enter(manager, screens);
        ASSERT_NE(ui, nullptr);
        notifications = data->NotificationManager();
        ASSERT_NE(notifications, nullptr);
        navigator = ui->layoutManager()->GetNavigator();
        ASSERT_NE(navigator, nullptr);
        run.Steps(2);
    }
    void TearDown() override {
        LayoutNavigator::PlaceBadges = nullptr;
        PlatformOnLoopback::TearDown();
    }

    void Pending(int history, std::vector<std::pair<std::string, int>> games) {
        MatchesPendingMessage message;
        message.pendingHistoryNotifications = history;
        for (auto& [id, count] : games) message.matchesPendingData.push_back({id, count});
        notifications->LoadMatchesPendingByGetPlayerData(message);
        EventsManager::OnMatchSockedReceived.Invoke(false);
    }

    template <class T>
    T* OnPage(const char* page) const {
        NavigationBarItem* item = navigator->GetNavigationItem(page);
        return item ? item->GetComponent<T>() : nullptr;
    }

    NotificationSelectableButton* GameButton(const std::string& id) {
        Engine::GameObject* go = Engine::GameObject::CreateUI("Game " + id, ui->transform());
        auto* button = go->AddComponent<NotificationSelectableButton>();
        button->_image = go->AddComponent<Engine::Image>();
        button->_notificationNumberIcon = NotificationBadges::MakeNumberBadge(*go);
        run.Step();
        button->SetValues(nullptr, id);
        return button;
    }

    Tests::TestLobby lobby{run};
    UIManager* ui = nullptr;
    NotificationManager* notifications = nullptr;
    LayoutNavigator* navigator = nullptr;
};

TEST_F(NotificationButtonsTest, TheMyGamesBadgeCountsTheHistoryExceptOnTheMyGamesPage) {
    auto* history = OnPage<HistoryLayoutButton>(ViewTypes::LAYOUT_GAMES);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(Shown(history->_notificationNumberIcon.Get()), "hidden");
    Pending(5, {{"g-1", 3}, {"g-2", 2}});
    EXPECT_EQ(Shown(history->_notificationNumberIcon.Get()), "5");
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_GAMES, true, false);
    run.Steps(2);
    Pending(7, {});
    EXPECT_EQ(Shown(history->_notificationNumberIcon.Get()), "hidden");
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, true, false);
    UIEvents::OnGoLayout.Invoke(2);
    EXPECT_EQ(Shown(history->_notificationNumberIcon.Get()), "7");
}

TEST_F(NotificationButtonsTest, GameButtonsShowTheirPendingMatchesAndTheActiveGameClearsItsCount) {
    data->GetLocalData()->SetActiveGameId("g-2", false);
    Pending(5, {{"g-1", 3}, {"g-2", 2}});
    NotificationSelectableButton* first = GameButton("g-1");
    NotificationSelectableButton* active = GameButton("g-2");
    NotificationSelectableButton* quiet = GameButton("g-3");
    EXPECT_EQ(Shown(first->_notificationNumberIcon.Get()), "3");
    EXPECT_EQ(Shown(active->_notificationNumberIcon.Get()), "hidden");
    EXPECT_EQ(Shown(quiet->_notificationNumberIcon.Get()), "hidden");
    // The active game's count left the model and the history count with it.
    EXPECT_EQ(notifications->GetGameNotifications("g-2"), 0);
    EXPECT_EQ(notifications->GetPendingHistoryNotifications(), 3);
    EventsManager::OnMatchSockedReceived.Invoke(true);
    EXPECT_EQ(Shown(OnPage<HistoryLayoutButton>(ViewTypes::LAYOUT_GAMES)->_notificationNumberIcon.Get()),
              "3");

    // A count that drops to 0 leaves the badge as it is until the values are set again.
    Pending(0, {});
    EXPECT_EQ(Shown(first->_notificationNumberIcon.Get()), "3");
    first->SetValues(nullptr, "g-1");
    EXPECT_EQ(Shown(first->_notificationNumberIcon.Get()), "hidden");
}

TEST_F(NotificationButtonsTest, TheWalletBadgeShowsAnUnviewedOfferAwayFromTheWalletPage) {
    auto* wallet = OnPage<WalletLayoutButton>(ViewTypes::LAYOUT_WALLET);
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(Shown(wallet->Icon()), "hidden");
    WalletData walletData;
    walletData.offers.resize(1);
    walletData.offers[0].viewed = false;
    data->SetWalletData(walletData, false);
    EventsManager::OnWalletDataLoaded.Invoke();
    EXPECT_EQ(Shown(wallet->Icon()), "1");
    UIEvents::OnGoLayout.Invoke(WalletLayoutButton::WALLET_PAGE);
    EXPECT_EQ(Shown(wallet->Icon()), "hidden");
    UIEvents::OnGoLayout.Invoke(2);
    EXPECT_EQ(Shown(wallet->Icon()), "1");
    walletData.offers[0].viewed = true;
    data->SetWalletData(walletData, false);
    EventsManager::OnWalletDataLoaded.Invoke();
    EXPECT_EQ(Shown(wallet->Icon()), "hidden");
}

// The pending-match notice pushed by the server reaches both kinds of badge.
TEST_F(NotificationButtonsTest, APushedPendingMatchNoticeRedrawsTheBadges) {
    const int socket = OpenPushChannel();
    ASSERT_NE(socket, 0);
    NotificationSelectableButton* game = GameButton("g-1");
    auto* history = OnPage<HistoryLayoutButton>(ViewTypes::LAYOUT_GAMES);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(Shown(history->_notificationNumberIcon.Get()), "hidden");
    PushFrame(socket,
              R"({"action":"matchesPending","pendingHistoryNotifications":4,)"
              R"("matchesPendingData":[{"gameId":"g-1","pendingMatchesCounter":4}],"isFromSocket":true})");
    EXPECT_EQ(Shown(history->_notificationNumberIcon.Get()), "4");
    EXPECT_EQ(Shown(game->_notificationNumberIcon.Get()), "4");
}

TEST(NotificationIconsTest, TheBadgesTakeTheirTextOrImageAmongInactiveChildren) {
    Tests::FrameRunner run;
    Engine::GameObject* badge = Engine::GameObject::CreateUI("Badge");
    Engine::GameObject* inner = Engine::GameObject::CreateUI("Inner", badge->transform());
    auto* text = Engine::GameObject::CreateUI("Number", inner->transform())->AddComponent<Engine::Text>();
    auto* image = Engine::GameObject::CreateUI("Picture", inner->transform())->AddComponent<Engine::Image>();
    inner->SetActive(false);
    auto* number = badge->AddComponent<NotificationNumberIcon>();
    number->InitNotification();
    EXPECT_EQ(number->_notificationText.Get(), text);
    number->UpdateNotificationNumber(120);
    EXPECT_EQ(text->text(), "120");
    auto* picture = badge->AddComponent<NotificationImageIcon>();
    picture->InitNotification();
    EXPECT_EQ(picture->Image(), image);
    picture->ActiveIcon(false);
    EXPECT_FALSE(picture->GetIconState());
    EXPECT_FALSE(number->GetIconState());
    Engine::DestroyImmediate(badge);
}

}  // namespace
