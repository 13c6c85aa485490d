/*
 * Snaps a scroll view to whole rows and tells which number the chosen row stands for. SetLength
 * comes first: it finds the scroll view and builds the row positions and their numbers.
 * PerformNormalSwitch then picks a row and sets the target, and Update glides there frame by
 * frame.
 */
#include "Code/UI/Widgets/DateBirthItemScrollController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

// Closer than this to its target, the glide lands on it.
constexpr float GLIDE_DONE = 0.001f;

}  // namespace

void DateBirthItemScrollController::SetLength(int numberItems) {
    scrollRect = GetComponent<Engine::ScrollRect>();
    const int n = std::max(0, numberItems);
    // One row has nowhere to step to: it rests at 0 instead of dividing by zero.
    stepSize = n > 1 ? 1.f / static_cast<float>(n - 1) : 0.f;
    points.assign(static_cast<std::size_t>(n), 0.f);
    invertedArray.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        points[static_cast<std::size_t>(i)] = static_cast<float>(i) * stepSize;
        // Numbers run against the positions: 5 rows give points 0, 0.25, 0.5, 0.75, 1 and numbers
        // 5, 4, 3, 2, 1.
        invertedArray[static_cast<std::size_t>(i)] = n - i;
    }
}

int DateBirthItemScrollController::GetIndexValue() const {
    if (index < 0 || index >= static_cast<int>(invertedArray.size())) return 0;
    return invertedArray[static_cast<std::size_t>(index)];
}

// On a tie the lower index wins, as only a strictly smaller distance replaces the best; an empty
// list gives 0.
int DateBirthItemScrollController::FindNearest(float f, const std::vector<float>& points) {
    int nearest = 0;
    float best = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = std::fabs(points[i] - f);
        if (i == 0 || distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void DateBirthItemScrollController::PerformNormalSwitch() {
    Engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    const float position = view->verticalNormalizedPosition();
    int nearest = FindNearest(position, points);
    const Engine::Vector2 velocity = view->velocity();
    const float speedSquared = velocity.x * velocity.x + velocity.y * velocity.y;
    // A quick flick that ends nearest to the row in dragStartNearest still moves one row on. Both
    // sides are squared, which spares a square root.
    if (nearest == dragStartNearest && speedSquared > inertiaCutoffMagnitude * inertiaCutoffMagnitude) {
        if (velocity.y < 0)
            ++nearest;
        else if (velocity.y > 1)
            --nearest;
        // The inner max keeps the upper bound from falling to -1 with no rows, as clamp needs
        // ordered bounds.
        nearest = std::clamp(nearest, 0, std::max(0, static_cast<int>(points.size()) - 1));
    }
    // At or beyond either end no new glide starts, but the index is still updated.
    if (view->vertical() && position > 0 && position < 1 && !points.empty()) {
        lerpH = true;
        targetV = points[static_cast<std::size_t>(nearest)];
    }
    index = nearest;
}

void DateBirthItemScrollController::Update() {
    if (!lerpH) return;
    Engine::ScrollRect* view = scrollRect.Get();
    if (!view) {
        lerpH = false;
        return;
    }
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float t = std::clamp(snapSpeed * Engine::Time::deltaTime(), 0.f, 1.f);
    float position = view->verticalNormalizedPosition();
    position += (targetV - position) * t;
    if (std::fabs(position - targetV) < GLIDE_DONE) {
        position = targetV;
        lerpH = false;
    }
    view->SetVerticalNormalizedPosition(position);
}

}  // namespace VEDErire
