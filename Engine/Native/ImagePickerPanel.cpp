/*
 * Builds modal panels out of UI objects: a root canvas with a high sorting order, a dark panel, a
 * caption and a column of buttons. Show turns its pairs into named outcomes and hands them to
 * ShowNamed, which does the building. Pieces are placed by Element from the parent's middle, then
 * StretchAcross ties their width to the parent's. The buttons of one panel share a flag and a
 * handle to the root, so the first tap closes the panel and runs its action.
 */
#include "Engine/Native/ImagePickerPanel.h"

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

GameObject* Element(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::CreateUI(name, parent);
    if (auto* rect = dynamic_cast<RectTransform*>(go->transform())) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    }
    return go;
}

// Spans its parent's width less a margin on each side (a share of the width); height and
// vertical place stay as set.
void StretchAcross(GameObject* go, float margin) {
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    if (!rect) return;
    // Read before the anchors change, so that the height and vertical offset can be put back
    // afterwards.
    const Vector2 size = rect->sizeDelta();
    const Vector2 at = rect->anchoredPosition();
    // The anchors alone now set the width: a margin of 0.08 leaves 84 percent of the parent's. A
    // size delta of 0 across adds nothing to that.
    rect->SetAnchors({margin, 0.5f}, {1 - margin, 0.5f});
    rect->SetSizeDelta({0, size.y});
    rect->SetAnchoredPosition({0, at.y});
}

}  // namespace

Text* ImagePickerPanel::AddLabel(Transform* parent, const std::string& name, Vector2 size, Vector2 position,
                                 const std::string& text) {
    auto* label = Element(name, parent, size, position)->AddComponent<Text>();
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label lies over the whole button, so it must not take the taps meant for the graphic
    // beneath it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

Button* ImagePickerPanel::AddButton(Transform* parent, const std::string& label, Vector2 size,
                                    Vector2 position, std::function<void()> action) {
    return AddButton(parent, label, label, size, position, std::move(action));
}

// The image is both the visible rectangle and the button's target graphic. An empty action leaves
// a button that does nothing when clicked.
Button* ImagePickerPanel::AddButton(Transform* parent, const std::string& name, const std::string& label,
                                    Vector2 size, Vector2 position, std::function<void()> action) {
    GameObject* go = Element(name, parent, size, position);
    auto* image = go->AddComponent<Image>();
    image->SetColor({0.3f, 0.45f, 0.8f, 1});
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    AddLabel(go->transform(), "Label", size, {0, 0}, label);
    if (action) button->onClick.Add(std::move(action));
    return button;
}

GameObject* ImagePickerPanel::Show(const std::string& title, std::vector<Outcome> outcomes) {
    std::vector<NamedOutcome> named;
    named.reserve(outcomes.size());
    for (Outcome& outcome : outcomes)
        named.push_back({outcome.first, outcome.first, std::move(outcome.second)});
    return ShowNamed(title, std::move(named));
}

GameObject* ImagePickerPanel::ShowNamed(const std::string& title, std::vector<NamedOutcome> outcomes,
                                        bool fullScreen) {
    if (!Application::Exists()) {
        Debug::LogWarning("ImagePickerPanel: no application is running; nothing is shown");
        return nullptr;
    }
    GameObject* root = GameObject::CreateUI("StandIn " + title);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    root->AddComponent<GraphicRaycaster>();
    canvas->FitToScreen();
    if (fullScreen) {
        GameObject* backdrop = GameObject::CreateUI("Backdrop", root->transform());
        if (auto* rect = dynamic_cast<RectTransform*>(backdrop->transform())) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
        }
        // Takes the touches meant for the app under it.
        backdrop->AddComponent<Image>()->SetColor({0, 0, 0, 0.85f});
    }
    // Each button takes 130 units, 110 for itself and 20 as a gap, and 220 go to the caption and
    // edges. Two outcomes give 480: the caption's centre is at 170 and the buttons' at 50 and -80.
    // Changing the button height or step means changing this sum too.
    const float height = 220.f + 130.f * static_cast<float>(outcomes.size());
    // Its width follows the window's, so that the buttons stay whole on a narrow one.
    GameObject* panel = Element("Panel", root->transform(), {0, height}, {0, 0});
    StretchAcross(panel, 0.08f);
    panel->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.95f});
    Text* caption = AddLabel(panel->transform(), "Title", {0, 100}, {0, height / 2 - 70}, title);
    // Light on the dark panel.
    caption->SetColor({0.95f, 0.95f, 0.95f, 1});
    StretchAcross(caption->gameObject(), 0.04f);
    // Shared by the buttons so that only the first tap counts.
    auto done = std::make_shared<bool>(false);
    // The click handlers outlive this call, so they hold a handle that is checked before use and
    // not the raw pointer.
    Ref<GameObject> self = root;
    float y = height / 2 - 190;
    for (NamedOutcome& outcome : outcomes) {
        Button* button = AddButton(panel->transform(), outcome.name, outcome.label, {0, 110}, {0, y},
                                   [done, self, action = std::move(outcome.action)] {
                                       // The flag is set before anything else runs, so a second
                                       // tap, on this button or another, finds it set and returns.
                                       // The action comes last, after the panel has been told to
                                       // go, and may itself show a new panel.
                                       if (*done) return;
                                       *done = true;
                                       if (GameObject* panelRoot = self.Get()) Destroy(panelRoot);
                                       if (action) action();
                                   });
        StretchAcross(button->gameObject(), 0.08f);
        // AddButton gave the label the button's fixed width, which is 0 here, so it has to be
        // stretched to the button as well.
        if (Text* label = button->GetComponentInChildren<Text>()) StretchAcross(label->gameObject(), 0);
        y -= 130;
    }
    return root;
}

}  // namespace Engine
