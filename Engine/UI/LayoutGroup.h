#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/Layout.h"

namespace Engine {

// The base of the layout groups: padding, child alignment, the children it places (active, with a
// rectangle, not ignoring the layout) and its own layout input, calculated from theirs.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    void OnEnable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }
    void OnDisable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }

    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset p) { SetLayoutProperty(*this, m_padding, p); }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a) { SetLayoutProperty(*this, m_childAlignment, a); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }

protected:
    void CollectChildren();
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same with the space available on the axis already known (placing many children).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                           float scaleFactor);

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    // Counts the changes of the list above (what a group keeps per child is kept per version).
    std::uint32_t m_childrenVersion = 0;

private:
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
};

// Places children one after another along one axis, sizing them from their layout input when it
// controls their size, and stretching them into spare space when it force-expands.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float s) { SetLayoutProperty(*this, m_spacing, s); }
    bool childForceExpandWidth() const { return m_forceExpandWidth; }
    void SetChildForceExpandWidth(bool on) { SetLayoutProperty(*this, m_forceExpandWidth, on); }
    bool childForceExpandHeight() const { return m_forceExpandHeight; }
    void SetChildForceExpandHeight(bool on) { SetLayoutProperty(*this, m_forceExpandHeight, on); }
    bool childControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool on) { SetLayoutProperty(*this, m_controlWidth, on); }
    bool childControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool on) { SetLayoutProperty(*this, m_controlHeight, on); }
    bool childScaleWidth() const { return m_scaleWidth; }
    void SetChildScaleWidth(bool on) { SetLayoutProperty(*this, m_scaleWidth, on); }
    bool childScaleHeight() const { return m_scaleHeight; }
    void SetChildScaleHeight(bool on) { SetLayoutProperty(*this, m_scaleHeight, on); }
    bool reverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool on) { SetLayoutProperty(*this, m_reverse, on); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    // The children's sizes on one axis as the last calculation read them: a pass reads again only
    // the children whose input may have changed, and places the children from the same values.
    struct SizeCache {
        std::vector<ChildSizes> sizes;
        std::uint32_t childrenVersion = 0;
        bool valid = false, controlSize = false, forceExpand = false;
    };

    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float* min,
                       float* preferred, float* flexible) const;
    // The cached sizes of the children on an axis, or null when they no longer apply.
    const ChildSizes* CachedSizes(int axis, bool controlSize, bool forceExpand) const;

    SizeCache m_sizeCache[2];

    float m_spacing = 0;
    bool m_forceExpandWidth = true;
    bool m_forceExpandHeight = true;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
    bool m_scaleWidth = false;
    bool m_scaleHeight = false;
    bool m_reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Places children in cells of a fixed size, filling rows or columns from a start corner, with the
// column or row count free or fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner c) { SetLayoutProperty(*this, m_startCorner, c); }
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis a) { SetLayoutProperty(*this, m_startAxis, a); }
    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 s) { SetLayoutProperty(*this, m_cellSize, s); }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 s) { SetLayoutProperty(*this, m_spacing, s); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint c) { SetLayoutProperty(*this, m_constraint, c); }
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Vector2 m_cellSize = {100, 100};
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

// Overrides an object's layout sizes (negative leaves a value alone) or takes it out of its
// parent's layout.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    void OnEnable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }
    void OnDisable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }

    bool ignoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool on) { SetLayoutProperty(*this, m_ignoreLayout, on); }
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float v) { SetLayoutProperty(*this, m_minWidth, v); }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float v) { SetLayoutProperty(*this, m_minHeight, v); }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float v) { SetLayoutProperty(*this, m_preferredWidth, v); }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float v) { SetLayoutProperty(*this, m_preferredHeight, v); }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float v) { SetLayoutProperty(*this, m_flexibleWidth, v); }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float v) { SetLayoutProperty(*this, m_flexibleHeight, v); }
    int layoutPriority() const override { return m_priority; }
    void SetLayoutPriority(int p) { SetLayoutProperty(*this, m_priority, p); }

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
    int m_priority = 1;
};

// Sizes its own rectangle to its layout input (min or preferred) on either axis.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    void OnEnable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }
    void OnDisable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode m) { SetLayoutProperty(*this, m_horizontal, m); }
    FitMode verticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode m) { SetLayoutProperty(*this, m_vertical, m); }
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

// Keeps its rectangle at a width-to-height ratio: one side from the other, or fitted inside or
// around the parent.
class AspectRatioFitter : public Behaviour, public ILayoutSelfController {
public:
    void OnEnable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }
    void OnDisable() override { LayoutRebuilder::LayoutComponentsChanged(*this); }

    enum class AspectMode { None = 0, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode() const { return m_mode; }
    void SetAspectMode(AspectMode m) { SetLayoutProperty(*this, m_mode, m); }
    float aspectRatio() const { return m_ratio; }
    void SetAspectRatio(float r);
    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    void UpdateRect();

private:
    AspectMode m_mode = AspectMode::None;
    float m_ratio = 1;
};

}  // namespace Engine
