/*
 * Builds a message bubble from a template, stretches it over the parent, fills in the text and
 * fires the animator trigger that shows it. Show first looks for an existing bubble, then checks
 * the template and the component made from it; a failed check ends in null. Stop destroys the
 * whole object, not just the component. PlaceholderTemplate builds the parts in code without an
 * Animator, so its bubble appears with no animation.
 */
#include "Code/UI/Widgets/ToastBubble.h"

#include "Code/Core/Log.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

ToastBubble* ToastBubble::Show(const Engine::Template& bubbleTemplate, const std::string& message,
                               Engine::RectTransform* parent) {
    if (Engine::FindObjectOfType<ToastBubble>(true)) return nullptr;
    if (!bubbleTemplate) {
        Log::Show("ToastBubble: no bubble template; the toast is dropped", Log::LogType::WARNING);
        return nullptr;
    }
    Engine::GameObject* go = Engine::Instantiate(bubbleTemplate, parent);
    auto* bubble = go ? go->GetComponent<ToastBubble>() : nullptr;
    if (!bubble) {
        Log::Show("ToastBubble: the template carries no bubble", Log::LogType::ERROR);
        // The object already hangs under the parent here; left alone it would stay there, unseen
        // by the search for an existing bubble.
        if (go) Engine::Destroy(go);
        return nullptr;
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
        // The placeholder's anchors span the parent, so a zero size delta gives it exactly the
        // parent's size.
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    go->transform()->SetLocalScale({1, 1, 1});
    if (Engine::Text* label = bubble->messageText.Get()) label->SetText(message);
    if (auto* animator = go->GetComponent<Engine::Animator>()) animator->SetTrigger(SHOW_TRIGGER);
    return bubble;
}

void ToastBubble::Stop() {
    Engine::Destroy(gameObject());
}

Engine::Template ToastBubble::PlaceholderTemplate() {
    return Engine::Template(
        "ToastBubble",
        [](Engine::GameObject& root) {
            auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform());
            rect->SetAnchors({0, 0}, {1, 1});
            auto* bubble = root.AddComponent<ToastBubble>();
            Engine::GameObject* box = WidgetBuild::Element("Bubble", root.transform(), {360, 80});
            if (auto* boxRect = dynamic_cast<Engine::RectTransform*>(box->transform())) {
                boxRect->SetAnchors({0.5f, 0}, {0.5f, 0});
                boxRect->SetAnchoredPosition({0, 140});
            }
            auto* shape = box->AddComponent<Engine::Image>();
            shape->SetColor({0.1f, 0.1f, 0.1f, 0.85f});
            // Keeps the box from catching taps meant for the lobby below.
            shape->SetRaycastTarget(false);
            Engine::Text* label = WidgetBuild::Label("Message", box->transform(), {340, 70});
            label->SetColor(Engine::Color::White());
            bubble->messageText = label;
        },
        true);
}

}  // namespace VEDErire
