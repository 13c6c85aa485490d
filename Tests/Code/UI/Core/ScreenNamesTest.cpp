/*
 * Pins the names of views and popups and the way the screen databases count and compare their
 * entries. The tests fill small databases by hand and need no lobby, so a changed spelling or
 * count fails here directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/ScreenDatabases.h"

using namespace VEDErire;

namespace {

TEST(ScreenNamesTest, TheVocabularyHasEveryNameOnceWithItsExactSpelling) {
    EXPECT_EQ(ViewTypes::ALL.size(), 28u);
    EXPECT_EQ(PopupTypes::ALL.size(), 45u);
    // A set drops duplicates, so a size equal to the list's size proves that no name occurs twice.
    // Adding a screen means changing both numbers, here and above.
    EXPECT_EQ(std::set<std::string>(ViewTypes::ALL.begin(), ViewTypes::ALL.end()).size(), 28u);
    EXPECT_EQ(std::set<std::string>(PopupTypes::ALL.begin(), PopupTypes::ALL.end()).size(), 45u);
    // The spellings other subsystems type by hand.
    EXPECT_STREQ(ViewTypes::SELECT_GAME, "Select Game");
    EXPECT_STREQ(ViewTypes::MATCH_RESULT, "Match result");
    EXPECT_STREQ(ViewTypes::LAYOUT_PLAY, "Layout play");
    EXPECT_STREQ(PopupTypes::CONFIRM_BIRTHDAY, "Confirm BirthDay");
    EXPECT_STREQ(PopupTypes::PROFILE_TUTORIAL, "Profile Tutorial");
    EXPECT_STREQ(PopupTypes::WALLET, "Wallet");
}

TEST(ScreenNamesTest, DatabaseEntriesCompareTheirNamesOrdinally) {
    ViewsDatabase views;
    views.ClassName = "ViewTypes";
    // The empty braces leave the templates at their defaults; counting and comparing are checked
    // on the names alone.
    views.ViewIds = {{ViewTypes::SELECT_GAME, {}}, {ViewTypes::MATCH_RESULT, {}}};
    PopupsDatabase popups;
    popups.PopupIds = {{PopupTypes::CONFIRM_BIRTHDAY, {}}};

    EXPECT_EQ(views.TotalItems(), 2);
    EXPECT_EQ(popups.TotalItems(), 1);
    EXPECT_EQ(views.PathFileConstants, "Assets/VedErire/Code/Constants");
    ASSERT_EQ(views.GetConstants().size(), 2u);
    EXPECT_EQ(views.GetConstants()[1]->GetConstantValue(), "Match result");

    // The false cases differ from the real name by one letter's case or by a trailing space, so a
    // comparison that trims or ignores case would fail.
    struct Case {
        const IConstant* entry;
        const char* value;
        bool equal;
    } cases[] = {
        {views.GetConstants()[0], "Select Game", true},
        {views.GetConstants()[0], "Select game", false},
        {views.GetConstants()[0], "Select Game ", false},
        {views.GetConstants()[1], "Match Result", false},
        {popups.GetConstants()[0], "Confirm BirthDay", true},
        {popups.GetConstants()[0], "Confirm Birthday", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.entry->CompareConstant(c.value), c.equal) << c.value;
}

TEST(ScreenNamesTest, TheLayoutDatabaseCountsItsScrollItemsToo) {
    LayoutDatabase layout;
    // Default items are enough because the total depends on the list sizes: 4 items and 2 scroll
    // items make 6.
    layout.items.resize(4);
    layout.scrollItems.resize(2);
    SideMenuDatabase menus;
    menus.items.resize(3);
    EXPECT_EQ(layout.totalItems(), 6);
    EXPECT_EQ(menus.totalItems(), 3);
}

}  // namespace
