/*
 * Checks that the settings loaded from the assets equal a default-built EngagementSettings until
 * an override is in force, and that the override changes the keys it names.
 */
#include "Code/Core/EngagementSettings.h"

#include <gtest/gtest.h>

#include "Engine/Codec/JsonRecord.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

TEST(EngagementSettingsTest, TheShippedAssetHoldsOnlyPlaceholdersAndTheBuildsOverrideTakesItsPlace) {
    Tests::FrameRunner run;
    const EngagementSettings fresh;
    // Comparing the JSON texts covers each serialised field at once, without needing an equality
    // operator on the type.
    EXPECT_EQ(Engine::Json::ToJson(EngagementSettings::LoadFromAssets()), Engine::Json::ToJson(fresh));
    EXPECT_EQ(fresh.ENGAGEMENT_ACCOUNT_REGION_TEST, "");
    EXPECT_EQ(fresh.ENGAGEMENT_DEBUG_LEVEL_PRODUCTION, 0);
    EXPECT_TRUE(fresh.ENGAGEMENT_ENABLE_PERSONALIZATION_PRODUCTION);

    Engine::Testing::ScratchFolder scratch;
    Tests::SettingsOverride build(scratch.Path(),
                                  R"({"EngagementSettings":{"ENGAGEMENT_ACCOUNT_ID_PRODUCTION":)"
                                  R"("acct-7","ENGAGEMENT_ACCOUNT_REGION_PRODUCTION":"eu1"}})");
    // Loaded again because `fresh` is a separate object that the override does not touch.
    const EngagementSettings configured = EngagementSettings::LoadFromAssets();
    EXPECT_EQ(configured.ENGAGEMENT_ACCOUNT_ID_PRODUCTION, "acct-7");
    EXPECT_EQ(configured.ENGAGEMENT_ACCOUNT_REGION_PRODUCTION, "eu1");
    // A key the override does not mention keeps its default value.
    EXPECT_EQ(configured.ENGAGEMENT_ACCOUNT_ID_TEST, fresh.ENGAGEMENT_ACCOUNT_ID_TEST);
}
