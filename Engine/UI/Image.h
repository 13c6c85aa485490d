#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

// A sprite drawn in the rectangle: whole, nine-sliced, tiled, or partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins by method, as the engine numbers them.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    void OnEnable() override;
    void OnDisable() override;

    // Null when no sprite is set (the image is then a plain coloured rectangle).
    const Sprite* sprite() const { return m_sprite ? &*m_sprite : nullptr; }
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }
    void SetSprite(std::nullptr_t) { SetSprite(static_cast<const Sprite*>(nullptr)); }
    void SetSprite(const Sprite* sprite);
    // A sprite shown instead of the sprite while set (sprite-swap transitions use it).
    const Sprite* overrideSprite() const { return m_override ? &*m_override : sprite(); }
    void SetOverrideSprite(const Sprite* sprite);
    const Sprite* activeSprite() const { return overrideSprite(); }

    Type type() const { return m_type; }
    void SetType(Type t);
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool on) {
        m_fillClockwise = on;
        SetDrawDirty();
    }
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool on) {
        m_fillCenter = on;
        SetDrawDirty();
    }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) {
        m_preserveAspect = on;
        SetDrawDirty();
    }
    float pixelsPerUnitMultiplier() const { return m_ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float m);
    float alphaHitTestMinimumThreshold() const { return m_alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t) { m_alphaThreshold = t; }

    // Sprite pixels per layout unit (the sprite's against the canvas's reference).
    float pixelsPerUnit() const;
    void SetNativeSize() override;
    // Where the sprite is drawn inside the rectangle (local space), after preserveAspect.
    Rect GetDrawingRect() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

private:
    // The preferred size may have changed.
    void SizeInputChanged();

    std::optional<Sprite> m_sprite;
    std::optional<Sprite> m_override;
    Type m_type = Type::Simple;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_ppuMultiplier = 1;
    float m_alphaThreshold = 0;
    mutable float m_refPpu = 100;
    mutable int m_refPpuStamp = -1;
};

// A texture drawn in the rectangle through a rectangle of its coordinates.
class RawImage : public Graphic {
public:
    const std::string& texture() const { return m_texture; }
    // The texture by name with its size in pixels (for SetNativeSize).
    void SetTexture(std::string name, Vector2 size = {}, Texture2D* texture = nullptr);
    // A texture the image keeps alive while it shows it (a video player's render target), at its
    // own size.
    void SetTexture(std::string name, std::shared_ptr<Texture2D> texture);
    Texture2D* textureObject() const { return m_textureObject; }
    Vector2 textureSize() const { return m_textureSize; }
    Rect uvRect() const { return m_uvRect; }
    void SetUvRect(Rect r) {
        m_uvRect = r;
        SetDrawDirty();
    }
    void SetNativeSize() override;

private:
    std::string m_texture;
    Vector2 m_textureSize;
    Texture2D* m_textureObject = nullptr;
    std::shared_ptr<Texture2D> m_sharedTexture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
