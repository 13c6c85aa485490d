/*
 * Builds canvases and labels that stand in the world and are sized in world units. Text is laid
 * out TEXT_SCALE times larger and shrunk by the same factor.
 */
#include "Games/Bubble/Grid/WorldText.h"

#include <cmath>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/UI/Canvas.h"

namespace Bubble {

Engine::Canvas* WorldText::MakeCanvas(const std::string& name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* object = VEDErire::WidgetBuild::Element(name, parent, size);
    object->transform()->SetLocalPosition({0, 0, 0});
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    SeeThroughWorldCamera(canvas);
    return canvas;
}

Engine::Text* WorldText::MakeText(const std::string& name, Engine::Transform* canvas, Engine::Vector2 size,
                                  float fontSize, Engine::Color color) {
    Engine::Text* text = VEDErire::WidgetBuild::Label(name, canvas, {size.x * TEXT_SCALE, size.y * TEXT_SCALE});
    // Undoes the enlargement of the box and font. Font sizes are whole numbers, so a small world
    // size would round away: with a scale of 100, 0.36 becomes 36.
    text->transform()->SetLocalScale({1 / TEXT_SCALE, 1 / TEXT_SCALE, 1});
    text->SetFontSize(static_cast<int>(std::lround(fontSize * TEXT_SCALE)));
    text->SetColor(color);
    return text;
}

void WorldText::SeeThroughWorldCamera(Engine::Canvas* canvas) {
    // A camera already set is kept; with no world camera yet, the canvas stays as it is and the
    // call can be repeated.
    if (canvas && !canvas->worldCamera())
        if (Engine::Camera* camera = Engine::WorldCamera()) canvas->SetWorldCamera(camera);
}

}  // namespace Bubble
