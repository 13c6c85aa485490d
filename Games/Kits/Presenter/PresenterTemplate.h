#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace Kits::Presenter {

// A presenter of type P over a copy of its view, as the composition root creates it: the view is
// made first, under the presenter's object, so that the presenter finds it when it wakes. A UI
// presenter (rect) covers its parent. `prepare` sets what the presenter reads of its view before it
// wakes.
template <class P>
Engine::Template PresenterOver(std::string name, Engine::Template view, bool rect = true,
                               std::function<void(P&, Engine::GameObject& view)> prepare = {}) {
    return Engine::Template(
        std::move(name),
        [view, prepare](Engine::GameObject& root) {
            VEDErire::WidgetBuild::Stretch(&root);
            Engine::GameObject* viewObject = Engine::Instantiate(view, root.transform());
            root.SetActive(false);
            auto* presenter = root.AddComponent<P>();
            presenter->_viewObject = viewObject;
            if (prepare && viewObject) prepare(*presenter, *viewObject);
            root.SetActive(true);
        },
        rect);
}

}  // namespace Kits::Presenter
