#pragma once

#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubblesPanel.h"
#include "Games/Bubble/Grid/GridBubble.h"

namespace Tests {

// A pool of plain bubbles as the game's bubble pool hands them out: the first inactive one, else a new one.
class FakeBubblePool {
public:
    Bubble::GridBubble* Take() {
        for (Bubble::GridBubble& bubble : bubbles)
            if (!bubble.IsActive()) return &bubble;
        return &bubbles.emplace_back();
    }
    std::deque<Bubble::GridBubble> bubbles;
};

// The grid model and panel wired as the grid logic wires them, the panel's origin on the left wall.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bubble::BubbleData::SetBubbleData(0.325f);
        models.AddModel(&game);
        models.AddModel(&grid);
        grid.SetData(nullptr, &models);
        panel.SetPosition({-Wall(), 0, 0});
        panel.SetBubbleSource([this] { return pool.Take(); });
        panel.SetActions(
            [](Bubble::GridBubble& b, int v) { b.SetColorType(static_cast<Bubble::BubbleColor>(v)); },
            [this](Bubble::GridBubble& b, int) {
                b.SetAnimalType();
                ++animalsDressed;
            },
            [this](std::vector<Engine::Vector3>& positions, int row) {
                game.SetLastLinePositions(positions, row);
                reportedRows.push_back(row);
            },
            [this](std::vector<Bubble::GridBubble*>& bubbles) { game.SetLevelBubbles(bubbles); });
    }

    static float Wall() { return Bubble::BubbleData::WallX(); }
    static float D() { return Bubble::BubbleData::Diameter; }
    static float C() { return Bubble::BubbleData::RadiusWithOffset; }
    static float L() { return Bubble::BubbleData::DistanceBetweenLines; }

    void Load(const std::string& text, int rows) {
        panel.SetLevelData(text);
        panel.GenerateLevel(rows, 3, 0.01f);
    }
    void FinishMove() {
        while (panel.IsMoving()) panel.Advance(0.1f);
    }
    // The active bubble at a cell, or none.
    Bubble::GridBubble* At(int x, int y) {
        for (Bubble::GridBubble* b : panel.GetListBubblesGenerated())
            if (b->IsActive() && b->GetCoordinates() == Bubble::GridCoordinates{x, y}) return b;
        return nullptr;
    }

    Bubble::DataModels models;
    Bubble::GameData game;
    Bubble::BubbleData grid;
    Bubble::BubblesPanel panel;
    FakeBubblePool pool;
    int animalsDressed = 0;
    std::vector<int> reportedRows;
};

// Ten full rows top to bottom, the top one a half-shifted nine and a closing 0, colours by line.
inline std::string TenLineText() {
    std::string text;
    for (int line = 0; line < 10; ++line) {
        const char colour = static_cast<char>('2' + line % 7);
        for (int k = 0; k < 10; ++k) {
            text += (line % 2 == 0 && k == 9) ? '0' : colour;
            text += ' ';
        }
        if (line < 9) text += '\n';
    }
    return text;
}

}  // namespace Tests
