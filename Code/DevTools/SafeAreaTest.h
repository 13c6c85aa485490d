#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Math.h"

namespace VEDErire {

// Tries a layout on the safe areas of phones with notches and rounded corners: a key steps
// through a list of screen rectangles and fits the scene's safe-area panel to each. Editor only:
// elsewhere it removes itself when it wakes.
class SafeAreaTest : public Engine::Behaviour {
public:
    Engine::KeyCode KeySafeArea = Engine::KeyCode::A;
    bool Logging = true;
    // In screen pixels (x, y, width, height); four made when none are set.
    std::vector<Engine::Rect> CustomSafeAreas;
    int SimIdx = 0;

    void Awake() override;
    void Update() override;

    void ToggleSafeArea();
    void ApplySafeAreaToPanel(Engine::Rect rect);

private:
    // Off outside the editor, for the frame until the removal takes effect.
    bool m_editor = false;
};

}  // namespace VEDErire

#endif
