#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Image;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Pool {

class PEGameTheme;

// The colours of one table look.
struct PETheme {
    std::string themeName;
    Engine::Color board;
    Engine::Color innerShadow;
    Engine::Color border;
    Engine::Color borderStripes;
    Engine::Color borderInnerEdge;
    Engine::Color background;
    Engine::Color circle_1;
    Engine::Color circle_2;
    Engine::Color ignoreTouchAlert;
    Engine::Color cueBack;
    Engine::Color cueFront;
};

// The table looks on offer and the one picked. Picking one changes nothing on the table.
class PEThemes : public Engine::Behaviour {
public:
    std::vector<PETheme> themes = PlainThemes();
    int selected = 0;

    // Keeps the index when it names a theme; anything else is logged and ignored.
    void SetTheme(int index);

    // Green, blue and red tables.
    static std::vector<PETheme> PlainThemes();
};

// A small picture of a table in a theme's colours, on a toggle of the picker.
class PEMiniTable : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> board;
    Engine::Ref<Engine::Image> innerShadow;
    Engine::Ref<Engine::Image> border;
    Engine::Ref<Engine::Image> borderStripes;
    Engine::Ref<Engine::Image> borderInnerEdge;
    Engine::Ref<Engine::Image> circle_1;
    Engine::Ref<Engine::Image> circle_2;
    Engine::Ref<Engine::Toggle> toggle;

    void SetTheme(const PETheme& theme);

    static constexpr Engine::Vector2 SIZE{220, 360};
    // A mini table of plain shapes: the frame around it shows while its toggle is on.
    static Engine::Template PlainTemplate();
};

// The picker's content: one mini table per theme, all in one toggle group; turning one on picks
// its theme and closes the picker.
class PEThemeContent : public Engine::Behaviour {
public:
    Engine::Ref<PEThemes> themes;
    Engine::Ref<PEGameTheme> picker;
    Engine::Ref<Engine::ToggleGroup> toggleGroup;
    Engine::Template miniTable = PEMiniTable::PlainTemplate();
    int columns = 3;
    Engine::Vector2 spacing{40, 40};

    void Awake() override;
    const std::vector<Engine::Ref<PEMiniTable>>& tables() const { return m_tables; }

private:
    void Pick(int index);
    std::vector<Engine::Ref<PEMiniTable>> m_tables;
};

}  // namespace Pool
