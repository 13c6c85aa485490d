/*
 * Ties a kept view to the life token of its engine object; a view that is no engine object, or
 * null, stays untracked.
 */
#include "Code/UI/Core/IView.h"

#include "Engine/Core/Object.h"

namespace VEDErire {

OwnerRef::OwnerRef(IView* view) : m_view(view) {
    if (auto* object = dynamic_cast<Engine::Object*>(view)) {
        m_tracked = true;
        m_life = object->LifeToken();
    }
}

}  // namespace VEDErire
