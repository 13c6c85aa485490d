#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Canvas;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Cooking {

struct FoodInstance;
struct KitchenParts;

// A plain shape with words and an optional progress bar, refreshed from its model each frame.
class LabelledShape : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> body;
    Engine::Ref<Engine::Canvas> words;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::SpriteRenderer> bar;
    Engine::Vector2 size;
    std::function<void(LabelledShape&)> refresh;

    // Under the parent, centred on its position; a label only when the font size is above 0.
    static LabelledShape* Create(const std::string& name, Engine::Transform* parent, Engine::Vector3 offset,
                                 Engine::Vector2 size, bool circle, Engine::Color color, float fontSize);

    void LateUpdate() override;
    void SetText(const std::string& text);
    // A bar along the shape's foot, filled to the fraction (hidden below 0).
    void SetBar(float fraction, Engine::Color color);
    void SetColor(Engine::Color color);
    // Shape and words together.
    void Show(bool shown);
};

// A box in the kitchen's world that a tap (a click in the window) reaches.
class TapTarget : public Engine::Behaviour {
public:
    Engine::Vector2 size = {10, 10};
    int order = 0;  // the higher is on top
    std::function<void()> onTap;

    void OnEnable() override;
    void OnDisable() override;
    bool Contains(Engine::Vector2 world) const;

    static const std::vector<TapTarget*>& All();
    // The top-most target under the world point; null when none.
    static TapTarget* At(Engine::Vector2 world);
};

// Turns the mouse's presses on the world (those the UI does not take) into taps on targets.
class KitchenTapRouter : public Engine::Behaviour {
public:
    void Update() override;
};

// What a person reads for a food: its title with its toppings.
std::string FoodWords(const FoodInstance& food);

// Draws the kitchen's parts as plain shapes with words and binds their taps.
void AttachKitchenViews(KitchenParts& parts);

}  // namespace Cooking
