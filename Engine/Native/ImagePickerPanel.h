#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Button;
class GameObject;
class Text;
class Transform;

// The desktop's stand-in for a phone's picker sheets: a labelled panel on top of everything whose
// buttons give the outcomes. A button runs its outcome once and takes the panel away.
class ImagePickerPanel {
public:
    using Outcome = std::pair<std::string, std::function<void()>>;
    // An outcome whose button object has a name of its own rather than its label's.
    struct NamedOutcome {
        std::string name;
        std::string label;
        std::function<void()> action;
    };

    static constexpr int SORTING_ORDER = 32000;

    // The panel in the active scene; null (with a log line) when no application runs.
    static GameObject* Show(const std::string& title, std::vector<Outcome> outcomes);
    // `fullScreen` dims and blocks the whole app behind the panel, as an advert covers it.
    static GameObject* ShowNamed(const std::string& title, std::vector<NamedOutcome> outcomes,
                                 bool fullScreen = false);

    // The panels' pieces, for other stand-ins that draw their own: a centred caption, and a plain
    // button (a filled rectangle with its label) whose click runs `action`. Sizes and positions are
    // in the parent's units, from its middle.
    static Text* AddLabel(Transform* parent, const std::string& name, Vector2 size, Vector2 position,
                          const std::string& text);
    static Button* AddButton(Transform* parent, const std::string& label, Vector2 size, Vector2 position,
                             std::function<void()> action);
    static Button* AddButton(Transform* parent, const std::string& name, const std::string& label,
                             Vector2 size, Vector2 position, std::function<void()> action);
};

}  // namespace Engine
