/*
 * Holds the state of sprite and texture images and works out their sizes. Setters ignore unchanged
 * values in many cases, mark the graphic for redrawing, and go through SizeInputChanged when the
 * preferred size may differ, which also asks for a layout rebuild. The size methods build on
 * pixelsPerUnit, which relates the sprite's density to the canvas's reference.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/Log.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

// Stores a sprite; whether it changed.
bool Store(std::optional<Sprite>& slot, const Sprite* sprite) {
    if (!sprite) {
        bool had = slot.has_value();
        slot.reset();
        return had;
    }
    if (slot && *slot == *sprite) return false;
    slot = *sprite;
    return true;
}

}  // namespace

void Image::OnEnable() {
    LayoutRebuilder::LayoutComponentsChanged(*this);
}

void Image::OnDisable() {
    LayoutRebuilder::LayoutComponentsChanged(*this);
}

void Image::SizeInputChanged() {
    SetDrawDirty();
    // An inactive image asks for no rebuild; OnEnable reports it to the layout when it comes back.
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Image::SetSprite(const Sprite* sprite) {
    if (Store(m_sprite, sprite)) SizeInputChanged();
}

void Image::SetOverrideSprite(const Sprite* sprite) {
    if (Store(m_override, sprite)) SizeInputChanged();
}

void Image::SetType(Type t) {
    if (t == m_type) return;
    m_type = t;
    SizeInputChanged();
}

void Image::SetPixelsPerUnitMultiplier(float m) {
    // The lower limit keeps the divisions in preferredWidth and preferredHeight away from zero.
    m = m > 0.01f ? m : 0.01f;
    if (m == m_ppuMultiplier) return;
    m_ppuMultiplier = m;
    SizeInputChanged();
}

// Filling changes what is drawn but not the preferred size, so no layout rebuild is requested.
void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetDrawDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == m_fillMethod) return;
    m_fillMethod = m;
    m_fillOrigin = 0;  // origins mean different edges per method
    SetDrawDirty();
}

// The range depends on the current method, so set the method first: origin 3 is accepted for
// Radial360 but refused for Horizontal, which has two. A refused value leaves the old origin in
// place.
void Image::SetFillOrigin(int origin) {
    int count = m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical ? 2 : 4;
    if (origin < 0 || origin >= count) {
        Debug::LogWarning("Image: fill origin " + std::to_string(origin) +
                          " is out of range for its fill method");
        return;
    }
    m_fillOrigin = origin;
    SetDrawDirty();
}

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels take
// 32 layout units. The sprite's part is read on each call, but a changed canvas reference is
// noticed only once the layout pass count moves on.
float Image::pixelsPerUnit() const {
    float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit : 100;
    // The canvas's reference is looked up once per layout pass: sizes are asked for many times.
    UISystem* running = UISystem::Running();
    UISystem& ui = running ? *running : UISystem::Get();
    int stamp = ui.layoutPasses();
    if (stamp != m_refPpuStamp) {
        Canvas* c = canvas();
        m_refPpu = c ? c->referencePixelsPerUnit() : 100;
        m_refPpuStamp = stamp;
    }
    float refPpu = m_refPpu;
    return refPpu > 0 ? spritePpu / refPpu : 1;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit();
    // With both anchors at the same point the size delta is the size itself; stretched anchors
    // would add the parent's extent to it.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
}

Rect Image::GetDrawingRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const Sprite* s = activeSprite();
    if (!m_preserveAspect || !s || s->rect.height <= 0 || r.height <= 0 || m_type == Type::Sliced ||
        m_type == Type::Tiled)
        return r;
    // Shrinks the side that is too long and shares out the spare room by the pivot. A square
    // sprite in a 200 by 100 rectangle becomes 100 wide, and with pivot 0.5 its x moves by 50.
    float spriteRatio = s->rect.width / s->rect.height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) return 0;
    // Sliced and tiled sprites can shrink to their borders, so only those count: borders of 10 and
    // 10 at one pixel per unit with multiplier 2 ask for 10 units.
    if (m_type == Type::Sliced || m_type == Type::Tiled)
        return (s->border.left + s->border.right) / (pixelsPerUnit() * m_ppuMultiplier);
    return s->rect.width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) return 0;
    if (m_type == Type::Sliced || m_type == Type::Tiled)
        return (s->border.bottom + s->border.top) / (pixelsPerUnit() * m_ppuMultiplier);
    return s->rect.height / pixelsPerUnit();
}

// ---------------------------------------------------------------- RawImage

void RawImage::SetTexture(std::string name, Vector2 size, Texture2D* texture) {
    m_texture = std::move(name);
    m_textureSize = size;
    // This pointer is not owned: the caller must keep the texture alive while the image refers to
    // it. Any texture held by the shared overload is released on the next line.
    m_textureObject = texture;
    m_sharedTexture.reset();
    SetDrawDirty();
}

void RawImage::SetTexture(std::string name, std::shared_ptr<Texture2D> texture) {
    const Vector2 size =
        texture ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                : Vector2{};
    // Must run before the shared pointer is stored, because this overload resets it. The by-value
    // parameter keeps the texture alive in between, even when it is the one already shown.
    SetTexture(std::move(name), size, texture.get());
    m_sharedTexture = std::move(texture);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || m_texture.empty()) return;
    rt->SetAnchorMax(rt->anchorMin());
    // Sized by the visible part: a texture 512 wide with a uv width of 0.5 becomes 256 wide.
    rt->SetSizeDelta({m_textureSize.x * m_uvRect.width, m_textureSize.y * m_uvRect.height});
}

}  // namespace Engine
