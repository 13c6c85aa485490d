#include "Games/Kits/WorldText.h"

#include <cmath>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/UI/Canvas.h"

namespace Kits {

Engine::Canvas* WorldText::MakeCanvas(const std::string& name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* object = VEDErire::WidgetBuild::Element(name, parent, size);
    object->transform()->SetLocalPosition({0, 0, 0});
    // A canvas woken on a live object fits itself to the screen as an overlay at once, which
    // moves it to the screen's centre in pixels; it takes its world mode before it wakes.
    const bool active = object->activeSelf();
    object->SetActive(false);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    SeeThroughWorldCamera(canvas);
    object->SetActive(active);
    return canvas;
}

Engine::Text* WorldText::MakeText(const std::string& name, Engine::Transform* canvas, Engine::Vector2 size,
                                  float fontSize, Engine::Color color) {
    Engine::Text* text = VEDErire::WidgetBuild::Label(name, canvas, {size.x * TEXT_SCALE, size.y * TEXT_SCALE});
    text->transform()->SetLocalScale({1 / TEXT_SCALE, 1 / TEXT_SCALE, 1});
    text->SetFontSize(static_cast<int>(std::lround(fontSize * TEXT_SCALE)));
    text->SetColor(color);
    return text;
}

void WorldText::SeeThroughWorldCamera(Engine::Canvas* canvas) {
    if (canvas && !canvas->worldCamera())
        if (Engine::Camera* camera = Engine::WorldCamera()) canvas->SetWorldCamera(camera);
}

}  // namespace Kits
