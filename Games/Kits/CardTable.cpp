/*
 * Builds the scene objects of a card table from code: camera, event system, world-space table, its
 * labels, a screen canvas and a button. BuildCardTable comes first in use, since TableLabel and
 * GoldSendButton need a parent transform to hang from. Nothing is kept here between calls; the
 * caller holds the returned pointers.
 */
#include "Games/Kits/CardTable.h"

#include <algorithm>
#include <cmath>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Kits {

Engine::Text* TableLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 position, float fontSize) {
    // The rectangle grows by the same factor as the font, so that after the scaling down below
    // both are back in table units. The position is not multiplied, as it is set in the parent's
    // units.
    Engine::Text* text = VEDErire::WidgetBuild::Label(
        name, parent, {size.x * TABLE_TEXT_SCALE, size.y * TABLE_TEXT_SCALE}, position);
    text->transform()->SetLocalScale({1 / TABLE_TEXT_SCALE, 1 / TABLE_TEXT_SCALE, 1});
    // Rounded to the nearest whole size: 0.456 becomes 45.6 and then 46, which shows as 0.46 table
    // units.
    text->SetFontSize(static_cast<int>(std::lround(fontSize * TABLE_TEXT_SCALE)));
    return text;
}

CardTable BuildCardTable(Engine::Vector3 cameraPosition, float cameraSize, float halfWidth, Engine::Color baize,
                         bool pictures) {
    CardTable made;
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->transform()->SetPosition(cameraPosition);
    made.camera = cameraObject->AddComponent<Engine::Camera>();
    made.camera->SetOrthographic(true);
    made.camera->SetOrthographicSize(cameraSize);
    made.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    // A world-space canvas seen through the camera, so that its units are the world's.
    made.table = Engine::GameObject::CreateUI("Table");
    // With cameraSize 5 a 16:9 view is about 17.8 wide; a halfWidth of 10 asks for 20, so 20 wins
    // and the margin makes it 24 wide by 10 high.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(made.table->transform()))
        rect->SetSizeDelta({std::max(2 * cameraSize * 16.0f / 9.0f, 2 * halfWidth) * 1.2f, 2 * cameraSize});
    made.table->transform()->SetPosition({0, 0, 0});
    // Without pictures the camera and event system are still made, so made.camera and made.events
    // are set either way.
    if (pictures) {
        auto* canvas = made.table->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(made.camera);
        made.table->AddComponent<Engine::GraphicRaycaster>();
        made.table->AddComponent<Engine::Image>()->SetColor(baize);
    }
    return made;
}

Engine::GameObject* LandscapeScreenCanvas(const std::string& name, int sortingOrder, bool pictures) {
    Engine::GameObject* screen = Engine::GameObject::CreateUI(name);
    if (!pictures) return screen;
    auto* scaler = screen->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Cross-multiplied instead of dividing: 2400 x 1080 gives 2592000 against 2073600, so the
    // height is matched; 1600 x 1200 gives 1728000 against 2304000, so the width is.
    const bool wide = Engine::Screen::width() * 1080 >= Engine::Screen::height() * 1920;
    scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
    auto* canvas = screen->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    screen->AddComponent<Engine::GraphicRaycaster>();
    canvas->FitToScreen();
    return screen;
}

Engine::Button* GoldSendButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                               Engine::Vector2 position, Engine::Text** label) {
    Engine::Text* text = nullptr;
    Engine::Button* button = VEDErire::WidgetBuild::TextButton(name, parent, size, position, &text);
    button->GetComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
    text->SetText("SEND");
    text->SetFontSize(44);
    text->SetColor(Engine::Color::Black());
    // A caller with no use for the label may pass null.
    if (label) *label = text;
    return button;
}

}  // namespace Kits
