/*
 * Switches the label's object with the lock state and fills its text when a text component is set.
 */
#include "Code/Lobby/Play/UnlockItem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void UnlockItem::ConfigurateItem(bool blockCell, const std::string& progressSummary) {
    gameObject()->SetActive(blockCell);
    if (Engine::Text* text = _unlockInfoText.Get()) text->SetText(progressSummary);
}

}  // namespace VEDErire
