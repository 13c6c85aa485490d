#pragma once

#include <string>
#include <vector>

#include "Code/UI/Core/ConstantDataAsset.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// A view template under its name; the template's root carries a View.
struct ViewId : IConstant {
    ViewId() = default;
    ViewId(std::string name, Engine::Template view) : Name(std::move(name)), View(std::move(view)) {}
    std::string GetConstantValue() const override { return Name; }
    bool CompareConstant(const std::string& value) const override { return Name == value; }

    std::string Name;
    Engine::Template View;
};

// The views of the lobby, by name (ClassName "ViewTypes"). The pool keeps this order.
class ViewsDatabase : public ConstantDataAsset {
public:
    std::vector<const IConstant*> GetConstants() const override;
    int TotalItems() const { return static_cast<int>(ViewIds.size()); }

    std::vector<ViewId> ViewIds;
};

// A popup template under its name; the template's root carries a PopUp.
struct PopupId : IConstant {
    PopupId() = default;
    PopupId(std::string name, Engine::Template popup) : Name(std::move(name)), Popup(std::move(popup)) {}
    std::string GetConstantValue() const override { return Name; }
    bool CompareConstant(const std::string& value) const override { return Name == value; }

    std::string Name;
    Engine::Template Popup;
};

// The popups of the lobby, by name (ClassName "PopupTypes"). The pool keeps this order.
class PopupsDatabase : public ConstantDataAsset {
public:
    std::vector<const IConstant*> GetConstants() const override;
    int TotalItems() const { return static_cast<int>(PopupIds.size()); }

    std::vector<PopupId> PopupIds;
};

// The side-menu templates; each menu's kind is its own `type` field, not an entry here.
class SideMenuDatabase {
public:
    int totalItems() const { return static_cast<int>(items.size()); }

    std::vector<Engine::Template> items;
};

// The persistent layout items; each item's kind is its own `itemType`. The scroll items are
// listed for counting only: the layout manager does not build them.
class LayoutDatabase {
public:
    int totalItems() const { return static_cast<int>(items.size() + scrollItems.size()); }

    std::vector<Engine::Template> items;
    std::vector<Engine::Template> scrollItems;
};

}  // namespace VEDErire
