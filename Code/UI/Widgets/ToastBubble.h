#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

// A short message bubble over the lobby; one at a time.
class ToastBubble : public Engine::Behaviour {
public:
    static constexpr const char* SHOW_TRIGGER = "show";

    Engine::Ref<Engine::Text> messageText;

    // Makes a bubble of the template filling `parent` with the message; nothing (null) while
    // another bubble exists, so a second toast is dropped, not queued.
    static ToastBubble* Show(const Engine::Template& bubbleTemplate, const std::string& message,
                             Engine::RectTransform* parent);
    void Stop();

    // A dark labelled box along the bottom of its parent.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
