/*
 * Draws the labelled box, creating only the pieces that the object does not have yet, so it can
 * run again on the same root.
 */
#include "Code/UI/Core/PlaceholderScreen.h"

#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire::PlaceholderScreen {

Engine::Text* Draw(Engine::GameObject& root, const std::string& label, Engine::Color panel) {
    // An image already on the root keeps its colour, so the panel colour counts only on the first
    // drawing.
    if (!root.GetComponent<Engine::Image>()) root.AddComponent<Engine::Image>()->SetColor(panel);
    Engine::Transform* existing = root.transform()->Find("Label");
    Engine::GameObject* captionObject =
        existing ? existing->gameObject() : ScreenRoots::CreateStretched("Label", root.transform());
    auto* caption = captionObject->GetComponent<Engine::Text>();
    // Alignment and size are set only on a new caption.
    if (!caption) {
        caption = captionObject->AddComponent<Engine::Text>();
        caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
        caption->SetRaycastTarget(false);
        caption->SetFontSize(48);
    }
    caption->SetText(label);
    return caption;
}

}  // namespace VEDErire::PlaceholderScreen
