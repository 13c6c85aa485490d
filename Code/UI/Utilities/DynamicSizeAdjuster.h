#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Engine

namespace VEDErire {

// Sizes its rectangle to its active children (with the insets and spacing of a layout group on the
// same object) and centres it in its parent, whenever its children come, go or switch on or off.
class DynamicSizeAdjuster : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    // The children are compared once a frame, after the updates that may have changed them.
    void LateUpdate() override;

    void AdjustSize();
    void AlignToCenterX();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::VerticalLayoutGroup> _verticalLayoutGroup;
    Engine::Ref<Engine::HorizontalLayoutGroup> _horizontalLayoutGroup;

private:
    struct Child {
        Engine::GameObject* object;
        bool active;
        bool operator==(const Child&) const = default;
    };
    std::vector<Child> Children() const;

    std::vector<Child> m_seen;
};

}  // namespace VEDErire
