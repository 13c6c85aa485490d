#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Lobby/Profile/HistoricalGraph.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Engine/Window/SoftwareRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

using Tests::Matching;

int Luma(Engine::Color32 p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// Pixels of a colour close to the given one inside a screen rectangle.
// A ranking list of three rows and a results graph, drawn off-screen.
TEST(RankingListRenderTest, RowsAndGraphReachThePixels) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(640, 720);
    UiDriver ui{runner};
    Engine::Canvas* canvas = ui.CreateCanvas();
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::White();

    std::vector<RankingScrollItem*> rows;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* go =
            Engine::Instantiate(RankingScrollItem::PlaceholderTemplate(), canvas->transform());
        UiDriver::Rect(go)->SetAnchoredPosition({0, 300 - 100.f * static_cast<float>(i)});
        auto* row = go->GetComponent<RankingScrollItem>();
        // Dark names, so that their ink shows on any row colour.
        auto colors = std::make_shared<CellColorSetup>(*CellColorSetup::Shared());
        colors->FirstName = colors->SecondName = colors->ThirdName = Engine::Color::Black();
        row->_setupColors = colors;
        RankingItem item;
        item.rank = i + 1;
        item.nickname = "Player " + std::to_string(i + 1);
        item.crowns = 1200 - 100 * i;
        row->Populate(item);
        rows.push_back(row);
    }

    Engine::GameObject* graphObject =
        Engine::Instantiate(HistoricalGraph::PlaceholderTemplate(5), canvas->transform());
    UiDriver::Rect(graphObject)->SetAnchoredPosition({0, -180});
    auto* graph = graphObject->GetComponent<HistoricalGraph>();
    graph->_line->SetColor({1, 0, 0, 1});
    graph->_line->SetLineThickness(4);
    // Oldest first: the first point shows "W", then "L", a gap, "D", "W".
    graph->SetData({"W", "D", "?", "L", "W"}, {}, true, "Player 1");
    runner.Step();

    const Engine::Texture2D& frame = window.RenderToTexture();
    ASSERT_EQ(frame.width(), 640);

    // Each row's background is a labelled box of its own colour where the row stands.
    const char* backgrounds[] = {"1st row", "2nd row", "3rd row"};
    for (int i = 0; i < 3; ++i) {
        const Engine::Color fill = Engine::SoftwareRenderer::PlaceholderColor(backgrounds[i]);
        const Engine::Color32 c{static_cast<uint8_t>(fill.r * 255 + 0.5f),
                                static_cast<uint8_t>(fill.g * 255 + 0.5f),
                                static_cast<uint8_t>(fill.b * 255 + 0.5f), 255};
        // Row i spans y 615-100i .. 705-100i, x 20..620; the band parts at its ends are left out.
        const Engine::Rect inside{405, 620 - 100.f * static_cast<float>(i), 40, 20};
        EXPECT_GT(Matching(frame, inside, c), 700) << backgrounds[i];
    }
    // The nickname of the first row draws ink: x 200..400, y 675..715 (centre 300, 660+15).
    int ink = 0;
    for (int y = 660; y < 700; ++y)
        for (int x = 200; x < 400; ++x)
            if (Luma(frame.GetPixel(x, y)) < 60) ++ink;
    EXPECT_GT(ink, 30);

    // The graph's red line runs between its points: the first point (W, x 80, high) to the second
    // (W of the reversed list is the newest result) across the graph's band y 130..230.
    const int red = Matching(frame, {20, 110, 600, 140}, {255, 0, 0, 255});
    EXPECT_GT(red, 600);
    // No red beyond the last point of the graph.
    EXPECT_EQ(Matching(frame, {0, 0, 640, 100}, {255, 0, 0, 255}), 0);
    EXPECT_EQ(graph->values().size(), 4u);
}

}  // namespace
