// The theme picker: one mini table per theme in its colours, in one toggle group; a tap picks the
// theme and closes the picker.
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Games/Pool/PEThemes.h"
#include "Tests/Games/Pool/PoolSceneFixture.h"

namespace Tests {
namespace {

TEST_F(PoolSceneTest, ThePickerShowsOneMiniTableInEachThemesColoursInOneGroup) {
    Open();
    const Pool::PEThemes& themes = *scene.themes;
    const auto& tables = scene.themeContent->tables();
    ASSERT_GE(themes.themes.size(), 2u);
    ASSERT_EQ(tables.size(), themes.themes.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(themes.themes[i].themeName);
        const Pool::PEMiniTable& table = *tables[i];
        const Pool::PETheme& theme = themes.themes[i];
        const struct {
            const Engine::Ref<Engine::Image>& part;
            Engine::Color color;
        } parts[] = {{table.board, theme.board},
                     {table.circle_1, theme.circle_1},
                     {table.circle_2, theme.circle_2},
                     {table.innerShadow, theme.innerShadow},
                     {table.border, theme.border},
                     {table.borderStripes, theme.borderStripes},
                     {table.borderInnerEdge, theme.borderInnerEdge}};
        for (const auto& p : parts) {
            ASSERT_TRUE(p.part);
            EXPECT_EQ(p.part->color(), p.color);
        }
        ASSERT_TRUE(table.toggle);
        EXPECT_EQ(table.toggle->group(), scene.themeContent->toggleGroup.Get());
        // The theme in use is the one on.
        EXPECT_EQ(table.toggle->isOn(), static_cast<int>(i) == themes.selected);
    }
    // Waking picked nothing and left the picker shut.
    EXPECT_EQ(themes.selected, 0);
    EXPECT_FALSE(scene.themePicker->enable());
}

TEST_F(PoolSceneTest, TurningAMiniTablesTogglePicksItsThemeAndClosesThePicker) {
    Open();
    const auto& tables = scene.themeContent->tables();
    ASSERT_GE(tables.size(), 3u);
    // Each in turn, and the one already picked once more: it is picked again and the picker closes.
    for (int pick : {2, 1, 1, 0}) {
        SCOPED_TRACE(pick);
        scene.menu->OnTheme();
        runner->RunFor(0.5);
        ASSERT_TRUE(scene.themePicker->enable());
        EXPECT_EQ(Engine::Time::timeScale(), 0);
        // Over a dimmed table.
        EXPECT_NEAR(scene.themePicker->_image->color().a, 0.5f, 1e-3);
        driver->Click(tables[static_cast<std::size_t>(pick)]->gameObject());
        EXPECT_EQ(scene.themes->selected, pick);
        EXPECT_FALSE(scene.themePicker->enable());
        EXPECT_EQ(Engine::Time::timeScale(), 1);
        runner->RunFor(0.5);
        for (std::size_t i = 0; i < tables.size(); ++i)
            EXPECT_EQ(tables[i]->toggle->isOn(), static_cast<int>(i) == pick) << i;
    }
}

TEST_F(PoolSceneTest, AThemeIndexOutsideTheListIsLoggedAndChangesNothing) {
    Open();
    scene.themes->SetTheme(1);
    for (int index : {-1, 3, 99}) {
        SCOPED_TRACE(index);
        scene.themes->SetTheme(index);
        EXPECT_EQ(scene.themes->selected, 1);
        EXPECT_TRUE(runner->Logged(Engine::LogType::Warning, "there is no theme " + std::to_string(index)));
    }
}

}  // namespace
}  // namespace Tests
