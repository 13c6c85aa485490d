#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

namespace Kits::Presenter {

// The templates a game scene is built from: one pool template per pool id, in id order (each a
// pool object carrying an ObjectPooling), and the three groups of the game's scene objects, its
// game views and the shared popups.
struct TemplateContainers {
    std::vector<Engine::Template> Pools;
    std::vector<Engine::Template> GameTemplates;
    std::vector<Engine::Template> GameUITemplates;
    std::vector<Engine::Template> CommonUITemplates;

    // A copy of each non-empty template, in array order, as a child of the parent.
    static void SetChildrenToParent(Engine::GameObject* parent, const std::vector<Engine::Template>& templates) {
        for (const Engine::Template& templ : templates)
            if (templ) Engine::Instantiate(templ, parent ? parent->transform() : nullptr);
    }
};

}  // namespace Kits::Presenter
