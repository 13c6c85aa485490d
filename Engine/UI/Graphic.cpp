/*
 * Implements what drawn UI elements share: their tint fades, final colour and clipping. A fade is
 * stored by CrossFadeColor, handed to UISystem, and moved on by AdvanceFade until it reaches its
 * target or SetTintColor cancels it. Colour and tint stay separate until drawColor multiplies them
 * with the alpha of the canvas groups.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

float Graphic::GetMaterialFloat(const std::string& name, float fallback) const {
    auto it = m_materialFloats.find(name);
    return it == m_materialFloats.end() ? fallback : it->second;
}

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
}

Canvas* Graphic::canvas() const {
    return UISystem::Get().NearestCanvas(gameObject());
}

// Cancels a running fade even when the colour is unchanged; otherwise the next AdvanceFade would
// overwrite the value set here.
void Graphic::SetTintColor(Color c) {
    if (c != m_tint) SetDrawDirty();
    m_tint = c;
    m_fade.active = false;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = target;
    // Channels that are not used keep their present tint, so an alpha fade ends with the same red,
    // green and blue.
    if (!useRGB) to = {m_tint.r, m_tint.g, m_tint.b, target.a};
    if (!useAlpha) to.a = m_tint.a;
    if (to == m_tint) {
        m_fade.active = false;
        return;
    }
    // An inactive graphic cannot run a fade; it takes the target at once, as does a zero duration.
    if (duration <= 0 || !isActiveAndEnabled()) {
        SetTintColor(to);
        return;
    }
    // The fade starts from the present tint, so replacing one halfway causes no jump. AdvanceFade
    // divides by the duration, which the check above keeps positive.
    m_fade = {true, m_tint, to, 0, duration, ignoreTimeScale, useAlpha, useRGB};
    UISystem::Get().StartFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({m_tint.r, m_tint.g, m_tint.b, alpha}, duration, ignoreTimeScale, true, false);
}

// Returns whether the fade still runs. With a duration of 0.2 and 0.05 elapsed, t is 0.25, so an
// alpha going from 1 to 0 stands at 0.75. Clamping makes a long frame end exactly on the target.
bool Graphic::AdvanceFade(float scaledDelta, float unscaledDelta) {
    if (!m_fade.active) return false;
    m_fade.elapsed += m_fade.ignoreTimeScale ? unscaledDelta : scaledDelta;
    float t = std::clamp(m_fade.elapsed / m_fade.duration, 0.f, 1.f);
    m_tint = Lerp(m_fade.from, m_fade.to, t);
    SetDrawDirty();
    if (t >= 1) m_fade.active = false;
    return m_fade.active;
}

Color Graphic::drawColor() const {
    float groupAlpha = CanvasGroup::EffectiveAlpha(gameObject());
    return {m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b,
            m_color.a * m_tint.a * groupAlpha};
}

Rect Graphic::screenRect() const {
    const Canvas* c = canvas();
    return RectTransformUtility::ScreenRect(rectTransform(), c ? c->projectionCamera() : nullptr);
}

bool Graphic::GetClipRect(Rect* clip) const {
    bool clipped = false;
    Rect result;
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (GameObject* go = gameObject()->ParentObject(); go; go = go->ParentObject()) {
        Rect r;
        bool has = false;
        if (auto* m = go->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) {
            r = m->screenClipRect();
            has = true;
        } else if (auto* mk = go->GetComponent<Mask>(); mk && mk->MaskEnabled()) {
            r = RectTransformUtility::ScreenRect(mk->rectTransform());
            has = true;
        }
        if (!has) continue;
        if (!clipped) {
            result = r;
            clipped = true;
        } else {
            float x0 = std::max(result.x, r.x), y0 = std::max(result.y, r.y);
            float x1 = std::min(result.xMax(), r.xMax()), y1 = std::min(result.yMax(), r.yMax());
            // Nested masks intersect: spans 0 to 100 and 60 to 160 leave x 60 with width 40. Masks
            // that do not overlap give a zero size, and the method still returns true, since the
            // graphic is clipped to nothing.
            result = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
    }
    if (clipped && clip) *clip = result;
    return clipped;
}

}  // namespace Engine
