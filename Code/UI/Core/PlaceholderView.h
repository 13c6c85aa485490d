#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// A view whose screen is not built yet: it shows its name in a labelled box, keeps its arguments
// and steps back through the views manager.
class PlaceholderView : public View {
public:
    void Init() override;
    void FastInit() override { Draw(); }
    void Populate(const std::vector<std::any>& args) override { populateInfo = args; }
    void GoBack() override;
    void Localize() override { Draw(); }
    void ClearListeners() override {}
    void Hidden(const std::string& /*type*/) override {}

    // A full-screen template carrying a view of class T.
    template <class T>
    static Engine::Template MakeTemplate(const std::string& name) {
        return Engine::Template(
            name, [](Engine::GameObject& root) { Stretch(root).AddComponent<T>(); }, true);
    }

protected:
    void Draw();

private:
    static Engine::GameObject& Stretch(Engine::GameObject& root);
};

}  // namespace VEDErire
