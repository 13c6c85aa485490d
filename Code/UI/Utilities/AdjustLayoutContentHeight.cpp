#include "Code/UI/Utilities/AdjustLayoutContentHeight.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"

namespace VEDErire {

void AdjustLayoutContentHeight::OnEnable() {
    m_verticalLayout = GetComponent<Engine::VerticalLayoutGroup>();
    m_rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    Engine::Canvas* canvas = gameObject()->GetComponentInParent<Engine::Canvas>();
    m_parentCanvas = canvas ? canvas->rectTransform() : nullptr;
    Engine::VerticalLayoutGroup* layout = m_verticalLayout.Get();
    Engine::RectTransform* rect = m_rectTransform.Get();
    Engine::RectTransform* canvasRect = m_parentCanvas.Get();
    if (!layout || !rect || !canvasRect) return;

    int n = 0;
    float childrenHeight = 0;
    for (int i = 0; i < rect->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(rect->GetChild(i));
        // While this object is being enabled, a child of its own that is active is active in the scene.
        if (!child || !child->gameObject()->activeSelf()) continue;
        ++n;
        childrenHeight += child->rect().height;
    }
    // Without children the content does not depend on the spacing: there is nothing to tune.
    if (n == 0) return;

    const float available = canvasRect->rect().height - m_offset;
    float spacing = layout->spacing();
    int changes = 0;
    int lastStep = 0;  // +1 grew, -1 shrank
    while (changes < 3) {
        const float content = childrenHeight + spacing * static_cast<float>(n);
        int step;
        if (content < available) {
            step = +1;
        } else if (content > available) {
            if (spacing < m_minimumSpacing) {
                spacing = m_minimumSpacing;
                break;
            }
            step = -1;
        } else {
            break;
        }
        if (step != lastStep && (lastStep != 0 || step < 0)) ++changes;
        const float next = spacing + static_cast<float>(step);
        if (next == spacing) break;  // a spacing too large for a unit step to move
        spacing = next;
        lastStep = step;
    }
    layout->SetSpacing(spacing);
}

}  // namespace VEDErire
