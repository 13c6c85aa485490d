#pragma once

#include "Engine/Core/Component.h"

namespace Kits::Presenter {

// A plain model carried by a scene object, so that the registry finds it among the model objects
// as it finds the models that are components themselves.
template <class M>
class ModelObject final : public Engine::Behaviour, public M {
public:
    using M::M;
};

}  // namespace Kits::Presenter
