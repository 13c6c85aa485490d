#include "Code/UI/Widgets/SelectableButton.h"

#include <utility>

namespace VEDErire {

void SelectableButton::SetValues(const Engine::Sprite* spriteGame, std::string id) {
    if (Engine::Image* image = _image.Get()) image->SetSprite(spriteGame);
    _id = std::move(id);
}

}  // namespace VEDErire
