#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// Position, rotation and scale in the parent-child tree. Sibling order is the order of the
// parent's children (or of the scene's roots).
class Transform : public Component {
public:
    Transform* parent() const;
    // Re-parenting keeps the world position unless told otherwise. A null parent makes a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by "/"; inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion r) { m_localRotation = r; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion r);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    virtual bool IsRect() const { return false; }

protected:
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
};

// The transform of a user-interface element: a rectangle placed by anchors and pivot inside its
// parent's rectangle.
class RectTransform : public Transform {
public:
    bool IsRect() const override { return true; }

    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 p);
    Vector2 sizeDelta = {100, 100};

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The size of the parent's rectangle (the screen for a root).
    Vector2 ParentSize() const;

private:
    Vector2 m_anchoredPosition;
};

}  // namespace Engine
