/*
 * Builds a world-space text object and provides two coroutines that move it, one a short way
 * upward and one to a target. The caller starts them on the object that Create returns. Both look
 * their Ref up again on each pass, so they end quietly once the object is gone, and neither
 * destroys it.
 */
#include "Games/Cooking/Views/FloatingText.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/WorldText.h"

namespace Cooking {

FloatingText* FloatingText::Create(Engine::Transform* parent, Engine::Vector3 position, std::string text,
                                   Engine::Color color) {
    Engine::GameObject* object = Engine::GameObject::Create("FloatingText");
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetPosition(position + Engine::Vector3(0, 10, 0));
    auto* floating = object->AddComponent<FloatingText>();
    floating->text = std::move(text);
    floating->color = color;
    Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Canvas", object->transform(), {40, 10});
    floating->m_label = Kits::WorldText::MakeText("Label", canvas->transform(), {40, 10}, FONT_SIZE, color);
    floating->m_label->SetText(floating->text);
    return floating;
}

Engine::Routine FloatingText::Rise(Engine::Ref<FloatingText> floating) {
    // The last step is not clipped, so the text may end slightly above 10: frames of 0.3 s lift it
    // by 6 twice, to 12.
    for (float risen = 0; risen < 10;) {
        FloatingText* text = floating.Get();
        if (!text) co_return;
        const float step = 20 * Engine::Time::deltaTime();
        text->transform()->Translate({0, step, 0});
        risen += step;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine FloatingText::FlyTo(Engine::Ref<FloatingText> floating, Engine::Vector3 target) {
    if (!floating) co_return;
    const Engine::Vector3 from = floating->transform()->position();
    for (float t = 0; t < 1; t += 3 * Engine::Time::deltaTime()) {
        FloatingText* text = floating.Get();
        if (!text) co_return;
        text->transform()->SetPosition(from + (target - from) * t);
        co_await Engine::NextFrame{};
    }
    // The loop ends as soon as t reaches 1 without drawing that point, so this places the text
    // exactly on the target.
    if (FloatingText* text = floating.Get()) text->transform()->SetPosition(target);
}

}  // namespace Cooking
