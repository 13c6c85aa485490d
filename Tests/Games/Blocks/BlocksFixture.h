#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/VedErireController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace Tests {

// Fresh match flags, a recording platform, and the draws' bounds as the game asks for them.
class BlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        QNU::AppConfig::IS_ZUV_SDK = true;
        QNU::AppConfig::ResetStat();
        QNU::GameData::SELECTED_BLOCK_ID = 0;
        QNU::VedErireController::gamePlay = nullptr;
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        QNU::AppConfig::IS_ZUV_SDK = true;
        QNU::AppConfig::ResetStat();
        QNU::VedErireController::gamePlay = nullptr;
    }

    // Every draw answers from the list in turn (the lowest bound once it runs out) and is kept.
    void ScriptDraws(std::vector<int> answers) {
        Kits::VedErireAdapter::SetRandomSourceForTests([this, answers = std::move(answers)](int lo, int hi) {
            draws.emplace_back(lo, hi);
            const std::size_t i = draws.size() - 1;
            return i < answers.size() ? answers[i] : lo;
        });
    }

    static QNU::GameModeSettings Mode(int boardSize, int areaSize = 3) {
        QNU::GameModeSettings mode;
        mode.boardSize = boardSize;
        mode.areaSize = areaSize;
        mode.blockSize = 10;
        mode.blockSpace = 1;
        return mode;
    }

    std::shared_ptr<RecordingPlatform> platform;
    std::vector<std::pair<int, int>> draws;
};

}  // namespace Tests
