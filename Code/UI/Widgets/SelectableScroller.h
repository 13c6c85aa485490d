#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Widgets/SelectableButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class ScrollRect;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace VEDErire {

// A horizontal strip of icon toggles of which at most one is on (the game selector of the my-games
// tab and of the player profile); turning an entry on tells the owner its id.
class SelectableScroller : public Engine::Behaviour {
public:
    // --- set in the layout
    // The group that keeps at most one entry on; this object's group when unset.
    Engine::Ref<Engine::ToggleGroup> _toggleGroup;
    // One entry: a toggle with a SelectableButton on its root.
    Engine::Template _customSelectableButton;
    Engine::Ref<Engine::ScrollRect> _scrollRect;

    // Destroys every child of the strip's content and forgets the entries.
    void ResetScroll();
    // Adds an entry at the end of the strip, on or off; its initial state is not reported.
    void AddItem(const Engine::Sprite* spriteGame, std::string id, bool select,
                 const std::string& caption = "");
    void AddOnValueChangeAction(std::function<void(const std::string&)> action) {
        _actionOnValueChange = std::move(action);
    }
    // An entry's toggle changed: one turned on reports its id, then runs its UpdateSelectableButton.
    void OnToggleChange(Engine::Toggle* toggle);
    // Lets the group have none on, and turns every entry off (the changes are sent).
    void SetAllGroupTogglesOff();
    void SetAllowToggleOff(bool allow);
    void EnableToggles(bool enable);
    SelectableButton* GetButtonById(const std::string& id) const;
    // At the end of the frame, scrolls the strip at once so that the entry with that id (the first
    // entry when none has it) sits as near the middle of the view as the content allows.
    void CenterOnItem(const std::string& id);

    std::vector<SelectableButton*> Buttons() const;

private:
    Engine::ToggleGroup* Group() const;
    Engine::RectTransform* Content() const;
    static Engine::Routine CenterAtEndOfFrame(Engine::Ref<Engine::ScrollRect> scrollRect,
                                              Engine::Ref<SelectableButton> entry);

    std::function<void(const std::string&)> _actionOnValueChange;
    std::vector<Engine::Ref<SelectableButton>> _selectableButtons;
};

}  // namespace VEDErire
