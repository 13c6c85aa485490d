#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;

// The desktop's stand-in for a phone's picker sheets: a labelled panel on top of everything whose
// buttons give the outcomes. A button runs its outcome once and takes the panel away.
class ImagePickerPanel {
public:
    using Outcome = std::pair<std::string, std::function<void()>>;

    static constexpr int SORTING_ORDER = 32000;

    // The panel in the active scene; null (with a log line) when no application runs.
    static GameObject* Show(const std::string& title, std::vector<Outcome> outcomes);
};

}  // namespace Engine
