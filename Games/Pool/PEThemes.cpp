/*
 * Keeps the table looks as sets of colours and builds the picker that offers them. When the
 * picker's content wakes, it instantiates a mini table for each theme, lays them out in centred
 * rows, paints them and connects their toggles. Turning a toggle on stores the theme's index in
 * PEThemes and then closes the panel. The theme list and the template must be in place before that
 * Awake, since later changes to them do not rebuild the tables.
 */
#include "Games/Pool/PEThemes.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Games/Pool/PEGameMenu.h"

namespace Pool {
namespace {

namespace WB = VEDErire::WidgetBuild;

constexpr Engine::Color SELECTED_FRAME{1, 0.82f, 0.3f, 1};
constexpr Engine::Color SHADE{0, 0, 0, 0.25f};

Engine::Color Rgb(int r, int g, int b) {
    // Channels go from 0-255 to 0-1, so 51 becomes 0.2. The casts matter: integer division would
    // give 0 for everything below 255.
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

void Paint(const Engine::Ref<Engine::Image>& image, Engine::Color color) {
    // A part that is not set is skipped, so a mini table with fewer images can still be painted.
    if (Engine::Image* i = image.Get()) i->SetColor(color);
}

Engine::Image* Part(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at = {}) {
    Engine::Image* image = WB::Picture(name, parent, size, at);
    // The parts lie over the shade that takes the taps, so they must not catch them themselves.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

std::vector<PETheme> PEThemes::PlainThemes() {
    // The colours are matched to PETheme's fields by position alone. They all have the same type,
    // so reordering the fields would mix up the colours without a compile error.
    PETheme green{"Green",          Rgb(13, 107, 51),   Rgb(8, 74, 35),
                  Rgb(107, 61, 26), Rgb(224, 196, 120), Rgb(66, 36, 14),
                  Rgb(10, 26, 41),  Rgb(24, 130, 66),   Rgb(235, 235, 225),
                  Rgb(204, 38, 38), Rgb(199, 153, 92),  Rgb(235, 235, 219)};
    PETheme blue{"Blue",           Rgb(26, 82, 168),   Rgb(16, 55, 120),
                 Rgb(54, 42, 38),  Rgb(190, 190, 200), Rgb(30, 24, 22),
                 Rgb(10, 18, 38),  Rgb(38, 102, 196),  Rgb(235, 235, 225),
                 Rgb(204, 38, 38), Rgb(150, 150, 160), Rgb(235, 235, 219)};
    PETheme red{"Red",           Rgb(150, 28, 36),  Rgb(102, 16, 22), Rgb(28, 28, 30),    Rgb(210, 170, 80),
                Rgb(12, 12, 14), Rgb(30, 10, 12),   Rgb(176, 40, 48), Rgb(235, 235, 225), Rgb(255, 200, 40),
                Rgb(40, 40, 44), Rgb(235, 235, 219)};
    return {green, blue, red};
}

void PEThemes::SetTheme(int index) {
    // With three themes the valid range is 0 to 2; index 3 leaves the current choice as it was.
    if (index < 0 || index >= static_cast<int>(themes.size())) {
        Engine::Debug::LogWarning("Pool themes: there is no theme " + std::to_string(index));
        return;
    }
    selected = index;
}

void PEMiniTable::SetTheme(const PETheme& theme) {
    // The theme's background, touch alert and cue colours have no image here and are not used.
    Paint(board, theme.board);
    Paint(circle_1, theme.circle_1);
    Paint(circle_2, theme.circle_2);
    Paint(innerShadow, theme.innerShadow);
    Paint(border, theme.border);
    Paint(borderStripes, theme.borderStripes);
    Paint(borderInnerEdge, theme.borderInnerEdge);
}

Engine::Template PEMiniTable::PlainTemplate() {
    return Engine::Template(
        "MiniTable",
        [](Engine::GameObject& root) {
            // Kept inactive while it is put together and switched on at the end, when every
            // reference has been filled in.
            root.SetActive(false);
            if (Engine::RectTransform* rect = WB::RectOf(&root)) rect->SetSizeDelta(SIZE);
            // A faint shade takes the taps; the frame around the table is the toggle's mark.
            auto* shade = root.AddComponent<Engine::Image>();
            shade->SetColor(SHADE);
            auto* table = root.AddComponent<PEMiniTable>();
            Engine::Transform* t = root.transform();
            // Made before the other parts so that they cover its middle: the border is 200 x 340
            // inside 220 x 360, which leaves a rim of 10 on each side.
            Engine::Image* frame = Part("Selected", t, SIZE);
            frame->SetColor(SELECTED_FRAME);
            // Nested from the wooden rail in to the felt, the two spots on it.
            const Engine::Vector2 inner{SIZE.x - 20, SIZE.y - 20};
            table->border = Part("Border", t, inner);
            table->borderStripes = Part("BorderStripes", t, {inner.x - 14, inner.y - 14});
            table->borderInnerEdge = Part("BorderInnerEdge", t, {inner.x - 22, inner.y - 22});
            table->innerShadow = Part("InnerShadow", t, {inner.x - 34, inner.y - 34});
            table->board = Part("Board", t, {inner.x - 44, inner.y - 44});
            // The spots sit on the long axis, 340 / 4 = 85 above and below the centre.
            table->circle_1 = Part("Circle1", t, {26, 26}, {0, inner.y / 4});
            table->circle_2 = Part("Circle2", t, {26, 26}, {0, -inner.y / 4});
            auto* toggle = root.AddComponent<Engine::Toggle>();
            toggle->SetTargetGraphic(shade);
            toggle->SetGraphic(frame);
            table->toggle = toggle;
            root.SetActive(true);
        },
        true);
}

void PEThemeContent::Awake() {
    PEThemes* all = themes.Get();
    if (!all || !miniTable) return;
    const int count = static_cast<int>(all->themes.size());
    // A column count of zero or less becomes 1, as it is used as a divisor below.
    const int perRow = columns > 0 ? columns : 1;
    // Division rounded up: 4 themes in 3 columns give (4 + 2) / 3 = 2 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Engine::Vector2 cell{PEMiniTable::SIZE.x + spacing.x, PEMiniTable::SIZE.y + spacing.y};
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::Instantiate(miniTable, transform());
        auto* table = go->GetComponent<PEMiniTable>();
        if (!table) continue;
        const int row = i / perRow, column = i % perRow;
        // The last row may be short and is centred by its own length. With 5 themes in 3 columns
        // and cells 260 wide, the first row lies at -260, 0 and 260, the second at -130 and 130.
        const int inRow = row == rows - 1 ? count - row * perRow : perRow;
        if (Engine::RectTransform* rect = WB::RectOf(go))
            rect->SetAnchoredPosition(
                {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * cell.x,
                 (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * cell.y});
        table->SetTheme(all->themes[static_cast<std::size_t>(i)]);
        if (Engine::Toggle* toggle = table->toggle.Get()) {
            // The theme in use starts on, quietly, so that joining the group picks nothing.
            toggle->SetIsOnWithoutNotify(i == all->selected);
            toggle->SetGroup(toggleGroup.Get());
            // Added after the starting state and the group are set, so that the setup cannot
            // trigger a pick. Changing the choice also turns the old toggle off, and that
            // notification is ignored.
            toggle->onValueChanged.Add([this, i](bool on) {
                if (on) Pick(i);
            });
        }
        m_tables.emplace_back(table);
    }
}

void PEThemeContent::Pick(int index) {
    // The choice is stored before the panel closes; either reference may be unset without stopping
    // the other step.
    if (PEThemes* all = themes.Get()) all->SetTheme(index);
    if (PEGameTheme* panel = picker.Get()) panel->ShowPauseMenu(false, 0);
}

}  // namespace Pool
