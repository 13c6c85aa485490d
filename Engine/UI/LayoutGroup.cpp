/*
 * Arranges the active child rectangles of a group in a row, a column or a grid, and sizes a
 * rectangle to its own content or to an aspect ratio. A group works in four steps: horizontal
 * input, horizontal placement, vertical input, vertical placement. The horizontal input step
 * collects the child list that the other three reuse, so it has to come first, and the vertical
 * input may read the width that the horizontal placement produced. Rows and columns share one
 * implementation that caches the child sizes per axis, so the placement step normally uses the
 * numbers its input step read. Placement pins each child to the parent's top-left corner and
 * measures rightwards and downwards from there.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
// The scale comes from the child's local scale, so it converts the child's own units into those of
// the group.
float Scale(const RectTransform* rt, int axis) {
    Vector3 s = rt->localScale();
    return axis == 0 ? s.x : s.y;
}

}  // namespace

// ---------------------------------------------------------------- LayoutGroup

RectTransform* LayoutGroup::rectTransform() const {
    Transform* t = transform();
    return t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
}

// Rebuilds the list of children to lay out, in sibling order. Plain transforms and inactive
// objects are skipped, and a child without ignorers is kept.
void LayoutGroup::CollectChildren() {
    // Kept aside to tell whether the list changed (without a new allocation each pass).
    thread_local std::vector<RectTransform*> previous;
    // After the swap the old list is in the shared buffer and the member holds whatever an earlier
    // call left there, hence the clear. The buffer serves every group on the thread, so its
    // content means something only until the comparison below.
    previous.swap(m_rectChildren);
    m_rectChildren.clear();
    Transform* t = transform();
    int n = t->childCount();
    for (int i = 0; i < n; ++i) {
        Transform* ct = t->GetChild(i);
        if (!ct->IsRect() || !ct->gameObject()->activeInHierarchy()) continue;
        auto* rt = static_cast<RectTransform*>(ct);
        // A child is left out only when every enabled ignorer on it says so.
        const auto& ignorers = LayoutComponentsOf(rt).ignorers;
        if (ignorers.empty() || std::any_of(ignorers.begin(), ignorers.end(),
                                            [](const ILayoutIgnorer* ig) { return !ig->ignoreLayout(); }))
            m_rectChildren.push_back(rt);
    }
    // The comparison includes order, so swapping two siblings also raises the version. The size
    // caches are indexed in parallel with this list and rely on the version to notice that an
    // index now means another child.
    if (m_rectChildren != previous) ++m_childrenVersion;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

// Min and preferred arrive with the padding already included, so they can be compared directly
// with the full size of the rectangle. The flexible value is a weight and carries no padding.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

// The enum is a 3 by 3 table read row by row, so the remainder gives the column and the quotient
// the row. MiddleRight is 5: 5 % 3 = 2 gives 1.0 on x, and 5 / 3 = 1 gives 0.5 on y.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    Rect r = rectTransform()->rect();
    return GetStartOffset(axis, requiredSpaceWithoutPadding, axis == 0 ? r.width : r.height);
}

// Shares out the space left after content and padding by the alignment. With 200 available,
// paddings of 10 and 20 and content of 100, the surplus is 70, so centred content starts at 10 +
// 35 = 45. The surplus may be negative: content that is too large then starts before the leading
// padding unless it is aligned to the left or top.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1);
}

// Places the child on one axis and keeps its size; the overload with a size also resizes it.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    // With both anchors on the top-left corner, sizeDelta is the child's size and the anchored
    // position is the pivot's offset from that corner.
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 ap = rect->anchoredPosition();
    float size = Get(rect->sizeDelta(), axis), pivot = Get(rect->pivot(), axis);
    // The position passed in is that of the child's near edge, while the rectangle stores its
    // pivot, and y points up, hence the negated form. For position 10, size 40, pivot 0.5 and
    // scale 1, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30.
    Put(ap, axis, axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor);
    rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) {
    if (!rect) return;
    rect->SetAnchors({0, 1}, {0, 1});
    // The whole vector is read and one component replaced, so the size on the other axis survives.
    Vector2 sd = rect->sizeDelta();
    Put(sd, axis, size);
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    float pivot = Get(rect->pivot(), axis);
    Put(ap, axis, axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor);
    rect->SetAnchoredPosition(ap);
}

// ---------------------------------------------------------------- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float* min, float* preferred,
                                                    float* flexible) const {
    // A child whose size the group does not control counts with the size it has now, as both min
    // and preferred, and its layout elements are not asked.
    if (!controlSize) {
        *min = Get(child->sizeDelta(), axis);
        *preferred = *min;
        *flexible = 0;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    // Applies to uncontrolled children too: their slot then grows while the child itself keeps its
    // size.
    if (forceExpand) *flexible = std::max(*flexible, 1.f);
}

// Computes the group's own min, preferred and flexible size on one axis from its children, and
// refreshes the size cache that SetChildrenAlongAxis reads afterwards.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    bool controlSize = axis == 0 ? m_controlWidth : m_controlHeight;
    bool useScale = axis == 0 ? m_scaleWidth : m_scaleHeight;
    bool forceExpand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis is the one the children are not stacked along: axis 1 for a row (false ^
    // true), axis 0 for a column (true ^ false).
    bool alongOtherAxis = isVertical ^ (axis == 1);
    SizeCache& cache = m_sizeCache[axis];
    // The cached sizes depend on the child list and on these two flags, so a change in one of them
    // makes every entry stale. This has to be decided before the resize below, which would hide a
    // difference in length.
    bool readAll = !cache.valid || cache.childrenVersion != m_childrenVersion ||
                   cache.controlSize != controlSize || cache.forceExpand != forceExpand ||
                   cache.sizes.size() != m_rectChildren.size();
    cache.sizes.resize(m_rectChildren.size());
    for (std::size_t i = 0; i < m_rectChildren.size(); ++i) {
        RectTransform* child = m_rectChildren[i];
        ChildSizes& cached = cache.sizes[i];
        // With a valid cache only children that the running pass lays out are read again. Outside
        // a pass the test is true for every child.
        if (readAll || LayoutInputMayHaveChanged(child))
            GetChildSizes(child, axis, controlSize, forceExpand, &cached.min, &cached.preferred,
                          &cached.flexible);
        // Scaling is applied to copies: the cache holds unscaled sizes, and placement applies the
        // scale itself.
        float min = cached.min, preferred = cached.preferred, flexible = cached.flexible;
        if (useScale) {
            float s = Scale(child, axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Across the stacking direction the largest child decides, and each candidate includes
            // the padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Spacing is added after every child and the last one taken off below. Three children
            // of min 20 with spacing 5 and padding 10 give 10 + 75 - 5 = 80.
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !m_rectChildren.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Preferred must not be below min, since the placement step interpolates from one to the
    // other.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
    cache.valid = true;
    cache.childrenVersion = m_childrenVersion;
    cache.controlSize = controlSize;
    cache.forceExpand = forceExpand;
}

// Returns the cached sizes only if they were read for the present child list and flags. On null
// the caller reads the children directly.
const HorizontalOrVerticalLayoutGroup::ChildSizes* HorizontalOrVerticalLayoutGroup::CachedSizes(
    int axis, bool controlSize, bool forceExpand) const {
    const SizeCache& cache = m_sizeCache[axis];
    if (!cache.valid || cache.childrenVersion != m_childrenVersion || cache.controlSize != controlSize ||
        cache.forceExpand != forceExpand || cache.sizes.size() != m_rectChildren.size())
        return nullptr;
    return cache.sizes.data();
}

// Sets positions, and sizes where the group controls them, on one axis. It uses the totals stored
// by CalcAlongAxis, so that must have run for the same axis before.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? m_controlWidth : m_controlHeight;
    bool useScale = axis == 0 ? m_scaleWidth : m_scaleHeight;
    bool forceExpand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(m_rectChildren.size());
    // Reversal changes only the order in which children are visited. With three children, step 0
    // takes index 2, and the cached sizes go through the same mapping so that they stay with their
    // child.
    auto indexAt = [&](int i) { return static_cast<std::size_t>(m_reverse ? count - 1 - i : i); };
    auto childAt = [&](int i) { return m_rectChildren[indexAt(i)]; };
    // The sizes the last calculation read: had anything they come from changed since, the pass
    // would have calculated them again.
    const ChildSizes* cached = CachedSizes(axis, controlSize, forceExpand);
    auto sizesAt = [&](int i, float* min, float* preferred, float* flexible) {
        if (cached) {
            const ChildSizes& c = cached[indexAt(i)];
            *min = c.min;
            *preferred = c.preferred;
            *flexible = c.flexible;
        } else {
            GetChildSizes(childAt(i), axis, controlSize, forceExpand, min, preferred, flexible);
        }
    };

    if (alongOtherAxis) {
        float innerSize =
            size - static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            sizesAt(i, &min, &preferred, &flexible);
            float scaleFactor = useScale ? Scale(child, axis) : 1;
            // A flexible child may fill the inner size, another stops at its preferred size, and
            // neither goes below min. With size 100, inner size 80, min 20 and preferred 50, the
            // result is 50, or 80 if flexible. The inner max keeps the upper bound from falling
            // below the lower one, which std::clamp requires.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required * scaleFactor, size);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scaleFactor);
            } else {
                // The child keeps its size and is aligned inside its slot: a child of 50 in a slot
                // of 80 is shifted by 15 when centred.
                float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    float flexibleMultiplier = 0;
    // A surplus exists only beyond the preferred total. If no child is flexible, the children are
    // aligned as one block, and the padding is subtracted first because GetStartOffset adds it
    // again. Otherwise the surplus is shared by weight: 60 over weights 1 and 2 gives 20 per unit,
    // so 20 and 40.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis,
                GetTotalPreferredSize(axis) -
                    static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical()),
                size);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Tells how far the children get from min to preferred. With totals of 100 and 200 and a size
    // of 150 it is 0.5, so a child with min 20 and preferred 60 gets 40. Below the total min it
    // stays 0, and the children keep their min and overflow. The test for equal totals avoids a
    // division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        sizesAt(i, &min, &preferred, &flexible);
        float scaleFactor = useScale ? Scale(child, axis) : 1;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
        } else {
            float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
        }
        // The child size is in the child's own units, so it is scaled before it moves the
        // position. The flexible total was summed with the same scale, so the shares still add up
        // to the surplus.
        pos += childSize * scaleFactor + m_spacing;
    }
}

// The base call must come first, because it collects the children that CalcAlongAxis measures.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

// As in the row, children are collected before they are measured, but here x is the cross axis and
// y the stacking one.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// ---------------------------------------------------------------- GridLayoutGroup

void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor and in remainders when cells are assigned, so values below 1
    // are raised to 1.
    if (n < 1) {
        Debug::LogWarning("GridLayoutGroup: the constraint count must be at least 1");
        n = 1;
    }
    SetLayoutProperty(*this, m_constraintCount, n);
}

namespace {
// Rounds up, with a small allowance so that a quotient just above a whole number through rounding
// error does not add a line. 6 items at 3 per line give 2 and 7 give 3; no items give 0.
int CeilCount(int count, float per) {
    return static_cast<int>(std::ceil(static_cast<float>(count) / per - 0.001f));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(m_rectChildren.size());
    int minColumns, preferredColumns;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilCount(count, static_cast<float>(m_constraintCount));
    } else {
        // An unconstrained grid can shrink to a single column but prefers a roughly square shape:
        // 10 children give ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(m_padding.horizontal());
    // Each column is counted with its spacing and one spacing is taken off, as n columns have n -
    // 1 gaps. Three columns of 100 with spacing 10 need 330 - 10 = 320 plus padding. The flexible
    // size of -1 means no opinion.
    SetLayoutInputForAxis(
        pad + (m_cellSize.x + m_spacing.x) * static_cast<float>(minColumns) - m_spacing.x,
        pad + (m_cellSize.x + m_spacing.x) * static_cast<float>(preferredColumns) - m_spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(m_rectChildren.size());
    int minRows;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilCount(count, static_cast<float>(m_constraintCount));
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        // This is the width set by the horizontal step, which is why the number of rows can be
        // known only now.
        float width = rectTransform()->rect().width;
        int cellCountX = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(m_padding.horizontal()) + m_spacing.x + 0.001f) /
                              (m_cellSize.x + m_spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    float minSpace = static_cast<float>(m_padding.vertical()) +
                     (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    // Min and preferred are equal because cells have a fixed size and the row count is already
    // settled.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

// Resizes the cells when called for the horizontal axis, and places them on both axes when called
// for the vertical one.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(m_rectChildren.size());
    if (axis == 0) {
        // Sizes only on the horizontal pass; positions need the final height.
        for (RectTransform* rt : m_rectChildren) {
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetSizeDelta(m_cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    float width = r.width, height = r.height;
    int cellCountX = 1, cellCountY = 1;
    // The other count is the number of children divided by the fixed one, rounded up: 7 children
    // in 3 columns need 2 + 1 = 3 rows.
    if (m_constraint == Constraint::FixedColumnCount) {
        cellCountX = m_constraintCount;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellCountY = m_constraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less puts no limit on how many cells fit, so the count becomes INT_MAX
        // and is cut to what the children need further down. Otherwise one spacing is added to the
        // width because the last cell needs none after it: 320 without padding, with cells of 100
        // and spacing 10, gives 330 / 110 = 3. At least one cell is used even if it does not fit.
        if (m_cellSize.x + m_spacing.x <= 0)
            cellCountX = INT_MAX;
        else
            cellCountX =
                std::max(1, static_cast<int>(std::floor(
                                (width - static_cast<float>(m_padding.horizontal()) + m_spacing.x + 0.001f) /
                                (m_cellSize.x + m_spacing.x))));
        if (m_cellSize.y + m_spacing.y <= 0)
            cellCountY = INT_MAX;
        else
            cellCountY = std::max(
                1, static_cast<int>(
                       std::floor((height - static_cast<float>(m_padding.vertical()) + m_spacing.y + 0.001f) /
                                  (m_cellSize.y + m_spacing.y))));
    }
    // The remainder selects mirroring on x and the quotient mirroring on y.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // The actual counts cover only the cells in use, so that alignment works on the filled block:
    // 2 children in a row with room for 4 give a block 2 wide. The capacity of a line stays
    // unclamped, since it decides where the fill wraps.
    if (m_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY =
            std::clamp(cellCountY, 1, std::max(1, CeilCount(count, static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX =
            std::clamp(cellCountX, 1, std::max(1, CeilCount(count, static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required{
        static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
        static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y};
    Vector2 start{GetStartOffset(0, required.x, width), GetStartOffset(1, required.y, height)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 5 lands in column 2 of row 1. The other start axis swaps
            // the roles and fills column by column.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used block, so in a block 3 wide column 0 becomes column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* rt = m_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(rt, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(px),
                          m_cellSize.x);
        SetChildAlongAxis(rt, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(py),
                          m_cellSize.y);
    }
}

// ---------------------------------------------------------------- fitters

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void AspectRatioFitter::SetAspectRatio(float r) {
    // Written as a negation so that NaN is refused along with zero and negative values. The
    // earlier ratio is then kept.
    if (!(r > 0)) {
        Debug::LogWarning("AspectRatioFitter: the aspect ratio must be positive");
        return;
    }
    SetLayoutProperty(*this, m_ratio, r);
}

void AspectRatioFitter::UpdateRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !isActiveAndEnabled()) return;
    switch (m_mode) {
        case AspectMode::None:
            return;
        case AspectMode::HeightControlsWidth:
            // The ratio is width over height: at 1.5, a height of 100 gives a width of 150, and in
            // the next mode a width of 300 gives a height of 200.
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * m_ratio);
            return;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / m_ratio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // With the anchors stretched over the parent, sizeDelta is the difference from the
            // parent's size, so a delta of zero matches the parent exactly.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            Vector2 parent = rt->ParentSize();
            Vector2 delta{0, 0};
            // The comparison is true when the parent is wider than the ratio, and the xor flips
            // the choice between fitting inside and covering. For a parent of 200 by 100 and ratio
            // 1, FitInParent takes delta.x = 100 - 200 = -100, giving 100 by 100. EnvelopeParent
            // takes delta.y = 200 - 100 = 100, giving 200 by 200.
            if ((parent.y * m_ratio < parent.x) ^ (m_mode == AspectMode::FitInParent))
                delta.y = parent.x / m_ratio - parent.y;
            else
                delta.x = parent.y * m_ratio - parent.x;
            rt->SetSizeDelta(delta);
            return;
        }
    }
}

}  // namespace Engine
