#pragma once

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace Bubble {

// A presenter over its view, as the composition root creates it: the view is made first, under the
// presenter's object, so that the presenter finds it when it wakes. A UI presenter covers its parent.
template <class P>
Engine::Template PresenterTemplate(const char* name, Engine::Template view, bool ui) {
    return Engine::Template(
        name,
        [view](Engine::GameObject& root) {
            VEDErire::WidgetBuild::Stretch(&root);
            Engine::GameObject* viewObject = Engine::Instantiate(view, root.transform());
            root.SetActive(false);
            auto* presenter = root.AddComponent<P>();
            presenter->_viewObject = viewObject;
            root.SetActive(true);
        },
        ui);
}

}  // namespace Bubble
