/*
 * Turns a sprite or a plain shape into one draw item. Describe takes the box from worldBounds,
 * projects two opposite corners to screen pixels, then picks the texture or the shape to fill it.
 * Nothing is kept between calls, so a changed field shows at the next Describe.
 */
#include "Engine/Render2D/SpriteRenderer.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

Rect SpriteRenderer::worldBounds() const {
    const Vector3 at = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    // A negative scale or size still gives a positive box; it does not mirror the picture.
    const float w = std::abs(size.x * scale.x), h = std::abs(size.y * scale.y);
    return {at.x - w / 2, at.y - h / 2, w, h};
}

bool SpriteRenderer::Describe(const Camera& camera, UIDrawItem& item) const {
    if (color.a <= 0) return false;
    const Rect world = worldBounds();
    const Vector3 a = camera.WorldToScreenPoint({world.x, world.y, 0});
    const Vector3 b = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    item.screenRect = {a.x, a.y, b.x - a.x, b.y - a.y};
    item.color = color;
    const Texture2D* texture = m_sprite ? m_sprite->texture : nullptr;
    if (texture && !texture->empty()) {
        item.shape = WorldShape::Picture;
        item.texture = texture;
        Rect uv = m_sprite->rect;
        // A sprite rect without area means the whole texture.
        if (uv.width <= 0 || uv.height <= 0)
            uv = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        // A flip starts at the far edge and runs backwards: {0, 0, 32, 16} becomes {32, 0, -32,
        // 16}.
        if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
        if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
        item.uv = uv;
        // Another picture or flip in the same box.
        item.stamp = (reinterpret_cast<std::uintptr_t>(texture) << 2) ^ (flipX ? 1u : 0u) ^ (flipY ? 2u : 0u) ^
                     static_cast<std::uint64_t>(std::lround(uv.x * 7 + uv.y * 131 + uv.width * 1031 + uv.height * 8191));
    } else {
        item.shape = shape == Shape::Circle ? WorldShape::Ellipse : WorldShape::Box;
        item.stamp = static_cast<std::uint64_t>(item.shape);
    }
    return true;
}

}  // namespace Engine
