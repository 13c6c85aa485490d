#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Offers/Prizes/PrizesView.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class PrizesScreenshotTest : public Tests::LobbySceneFixture {
public:
    PrizesScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    static int Differing(const Engine::Texture2D& before, const Engine::Texture2D& after) {
        return LobbySceneFixture::Differing(before, after, 20, 520, 100, 900);
    }
    static Prize Item(const std::string& id, double price, const std::string& type,
                      const std::string& status) {
        Prize prize;
        prize.id = id;
        prize.price = price;
        prize.type = type;
        prize.status = status;
        prize.title = {{"en", "Prize " + id}, {"es", "Premio " + id}};
        return prize;
    }
};

// "Prizes" with two tiers drawn off-screen: a product, a prize to redeem and a redeemed one fill
// the first list, a dear product the second; the shop covers the lobby page it was opened over.
TEST_F(PrizesScreenshotTest, TheShopWithAFewPrizesIsDrawn) {
    Engine::Window& window = Engine::Window::Get();
    run.Steps(30);
    const Engine::Texture2D lobby = window.RenderToTexture();

    ui->viewManager()->OpenView(ViewTypes::PRIZES, true, true);
    run.Steps(30);
    auto* view = dynamic_cast<PrizesView*>(ui->viewManager()->Current());
    ASSERT_NE(view, nullptr);
    // No server here: the shop is handed its reply directly, over any error the request raised.
    ui->popsManager()->ForceClose(false);
    PrizesSectionData shop;
    shop.fakeBalance = 120;
    Tier first;
    first.expirationDate = 3LL * 24 * 3600 * 1000;
    first.marketItems = {Item("cap", 50, "product", "TO_PURCHASE"), Item("bonus", 20, "bonus", "TO_REDEEM"),
                         Item("ticket", 10, "bonus", "REDEEMED")};
    Tier second;
    second.expirationDate = first.expirationDate;
    second.marketItems = {Item("phones", 5000, "product", "TO_PURCHASE")};
    shop.tiers = {first, second};
    view->PrizesDataLoaded(shop);
    run.Steps(30);
    ASSERT_EQ(view->prizesButtons.size(), 4u);
    ASSERT_TRUE(view->_body->activeInHierarchy());
    const Engine::Texture2D shown = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, shown), 400);
    EXPECT_EQ(view->_totalSpins->text(), "120");
    // Without pictures the items show plain boxes: no picture's name and no stand-in word.
    for (auto& ref : view->prizesButtons) {
        PrizesItem* item = ref.Get();
        ASSERT_NE(item, nullptr);
        const Engine::Sprite* picture = item->_image->activeSprite();
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->texture, nullptr) << "a picture without pixels is drawn as its name";
        for (Engine::Text* text : item->gameObject()->GetComponentsInChildren<Engine::Text>(true))
            EXPECT_NE(text->text(), "PRIZE");
    }
}

}  // namespace
