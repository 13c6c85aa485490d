/*
 * Keeps a scroll view's horizontal position moving towards one of the points that PagePoints
 * spreads over the items. Init has to run first, since Go accepts only indexes into those points;
 * Go then sets the target, and Update eases towards it frame by frame until it is close enough to
 * snap.
 */
#include "Code/UI/Widgets/PromoScrollController.h"

#include <algorithm>
#include <cmath>

#include "Code/Core/Log.h"
#include "Code/UI/Widgets/PagePoints.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void PromoScrollController::Init() {
    scrollRect = GetComponent<Engine::ScrollRect>();
    if (Engine::ScrollRect* view = scrollRect.Get()) view->SetHorizontalNormalizedPosition(normalizedInitPos);
    m_position = normalizedInitPos;
    lerpH = false;
    PagePoints spread = PagePoints::For(static_cast<int>(items.size()));
    points = std::move(spread.points);
    stepSize = spread.stepSize;
}

void PromoScrollController::Go(int target) {
    if (target < 0 || target >= static_cast<int>(points.size())) {
        Log::Show("PromoScrollController: no page " + std::to_string(target), Log::LogType::WARNING);
        return;
    }
    targetH = points[static_cast<std::size_t>(target)];
    Engine::ScrollRect* view = scrollRect.Get();
    // A single page is already where it can be.
    if (points.size() < 2) {
        m_position = targetH;
        if (view) view->SetHorizontalNormalizedPosition(targetH);
        lerpH = false;
        return;
    }
    // A new glide starts from where the view stands now, while one already under way carries on
    // from m_position.
    if (view && !lerpH) m_position = view->horizontalNormalizedPosition();
    lerpH = true;
}

void PromoScrollController::Update() {
    if (!lerpH) return;
    // At speed 10 a frame of 0.02 s covers 0.2 of the remaining gap; the clamp keeps a long frame
    // from overshooting.
    m_position += (targetH - m_position) * std::clamp(snapSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    if (std::fabs(m_position - targetH) < SETTLE_DISTANCE) {
        m_position = targetH;
        lerpH = false;
    }
    if (Engine::ScrollRect* view = scrollRect.Get()) view->SetHorizontalNormalizedPosition(m_position);
}

}  // namespace VEDErire
