#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// One entry of a SelectableScroller: an icon toggle that carries an id (a game's id in the game
// selectors). Subclasses that show more (a notification counter) override both hooks.
class SelectableButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _image;
    // The entry's name under or over its icon (a game's name); may be absent.
    Engine::Ref<Engine::Text> _caption;
    std::string _id;

    // Shows the icon (none: a plain image) and keeps the id.
    virtual void SetValues(const Engine::Sprite* spriteGame, std::string id);
    void SetCaption(const std::string& caption);
    // Runs after the entry was turned on.
    virtual void UpdateSelectableButton() {}

    const std::string& GetId() const { return _id; }
};

}  // namespace VEDErire
