#pragma once

#include "Engine/Core/Event.h"

namespace VEDErire {

// A data asset holding one value and a change notice.
template <class T>
class CustomDataAsset {
public:
    T Value{};
    Engine::Event<const T&> OnValueChanged;

    virtual ~CustomDataAsset() = default;
    virtual void SetValue(const T& value) {
        Value = value;
        OnValueChanged.Invoke(Value);
    }
};

}  // namespace VEDErire
