// "Transactions" and "Refunds" of the lobby scene drawn off-screen with the local back end's
// histories.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/TransactionRecords.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/Wallet/RefundsView.h"
#include "Code/Wallet/TransactionsView.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

using namespace VEDErire;

namespace {

// Passed to the fixture as the window size and compared with the width of the transactions frame.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Pixels of the frame close to the rows' placeholder colour.
int RowPixels(const Engine::Texture2D& frame) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            // Each channel may be off by 4 either way, so red from 27 to 35, green from 34 to 42
            // and blue from 73 to 81 count as a row. All three must match at once.
            if (std::abs(p.r - 31) <= 4 && std::abs(p.g - 38) <= 4 && std::abs(p.b - 77) <= 4) ++count;
        }
    return count;
}

class WalletHistoriesScreenshotTest : public Tests::LobbySceneFixture {
public:
    WalletHistoriesScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT) {}

protected:
    // Saves the frame in the fixture's scratch folder. A failed save marks the test as failed but
    // lets it run on.
    void Keep(Engine::Window& window, const char* name) {
        EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / name).string()));
    }
};

TEST_F(WalletHistoriesScreenshotTest, TheTransactionsDrawTheirRows) {
    const std::optional<std::string> text = Engine::BuildSettings::ReadAssetText("BackEnd/transactions.json");
    ASSERT_TRUE(text);
    auto server = Engine::Json::FromJson<TransactionFeedServer>(*text);
    ASSERT_TRUE(server);
    TransactionFeed feed;
    // The file holds the server's form of each entry; the feed needs the client's form, so the
    // items are converted one by one in file order.
    for (const TransacitionDataServer& item : server->items)
        feed.transactions.push_back(item.ToTransactionData());

    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::TRANSACTIONS, true, true);
    auto* view = dynamic_cast<TransactionsView*>(views->Current());
    ASSERT_NE(view, nullptr);
    run.Steps(3);
    Engine::Window& window = Engine::Window::Get();
    // Counted with the view already open but before the feed is set, so pixels of the view or
    // lobby that happen to have the row colour are not taken for rows.
    const int before = RowPixels(window.RenderToTexture());

    // The list as the history request would store it.
    manager->GetDataManager()->SetTransactions(feed, true);
    run.Steps(3);
    // Eight is the number of entries expected from transactions.json; changing that file means
    // changing this number and the factor in the pixel check.
    ASSERT_EQ(view->m_transactionsScroll->DataCount(), 8);
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // Asks for at least 400 by 50 pixels of row colour per entry, so 8 rows must add more than
    // 160000 to the earlier count.
    EXPECT_GT(RowPixels(shot), before + 8 * 400 * 50) << RowPixels(shot) << " " << before;
    // Setting ZUV_KEEP_SHOT to a path keeps an extra copy there; whether that save works does not
    // affect the result.
    if (const char* keep = std::getenv("ZUV_KEEP_SHOT")) window.SaveScreenshot(keep);
    Keep(window, "transactions.png");
}

TEST_F(WalletHistoriesScreenshotTest, TheRefundsDrawTheirRows) {
    const std::optional<std::string> text = Engine::BuildSettings::ReadAssetText("BackEnd/refunds.json");
    ASSERT_TRUE(text);
    // Parsed straight into the view's own history type, so no conversion step is needed as it is
    // for transactions.
    auto history = Engine::Json::FromJson<RefundsView::RefundHistory>(*text);
    ASSERT_TRUE(history);

    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::REFUNDS, true, true);
    auto* view = dynamic_cast<RefundsView*>(views->Current());
    ASSERT_NE(view, nullptr);
    run.Steps(3);
    Engine::Window& window = Engine::Window::Get();
    // Baseline with the refunds view open and the history not yet handed over.
    const int before = RowPixels(window.RenderToTexture());

    // The history goes directly to the view, whereas the transactions test stores its feed in the
    // data manager and lets the view pick it up.
    view->UpdateRefundData(history);
    run.Steps(3);
    ASSERT_EQ(view->_infiniteScroller->DataCount(), 3);
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The same 400 by 50 pixels per row as for the transactions: 3 refunds must add more than
    // 60000.
    EXPECT_GT(RowPixels(shot), before + 3 * 400 * 50) << RowPixels(shot) << " " << before;
    if (const char* keep = std::getenv("ZUV_KEEP_SHOT")) window.SaveScreenshot(keep);
    Keep(window, "refunds.png");
}

}  // namespace
