/*
 * Fills an entry's icon, caption and id; the id is kept even when no image or caption label is
 * bound.
 */
#include "Code/UI/Widgets/SelectableButton.h"

#include <utility>

namespace VEDErire {

void SelectableButton::SetValues(const Engine::Sprite* spriteGame, std::string id) {
    if (Engine::Image* image = _image.Get()) image->SetSprite(spriteGame);
    _id = std::move(id);
}

void SelectableButton::SetCaption(const std::string& caption) {
    if (Engine::Text* text = _caption.Get()) text->SetText(caption);
}

}  // namespace VEDErire
