#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

// A picture or a plain shape in the 2D world: a box of `size` world units around its transform's
// position (times the transform's scale, turned only by flips), filled with the sprite's pixels
// under the colour, or with the colour as a circle or a rectangle when there is no picture.
class SpriteRenderer : public Renderer2D {
public:
    enum class Shape { Circle, Rectangle };

    // With pixels, the sprite is drawn; a sprite without pixels draws the shape.
    const std::optional<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::optional<Sprite> sprite) { m_sprite = std::move(sprite); }

    Shape shape = Shape::Circle;
    Color color = Color::White();
    Vector2 size = {1, 1};
    bool flipX = false;
    bool flipY = false;

    // The box it covers in world units.
    Rect worldBounds() const;

    bool Describe(const Camera& camera, UIDrawItem& item) const override;

private:
    std::optional<Sprite> m_sprite;
};

}  // namespace Engine
