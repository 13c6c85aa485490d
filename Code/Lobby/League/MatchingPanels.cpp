/*
 * Puts a colour's matching sprites on a panel, and a name and flag on a player's box, skipping
 * widgets whose reference is empty.
 */
#include "Code/Lobby/League/MatchingPanels.h"

#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void InfoPanelMatch::ConfiguratePanelItems(const PlayColor& color) {
    if (Engine::Image* background = _backgroundPanel.Get()) background->SetSprite(color.BgMatching);
    if (Engine::Image* band = _timerBackground.Get()) band->SetSprite(color.LongBandMatching);
}

// The avatar is left as it was; only name and flag change.
void PlayerMatchItem::SetPlayerLiveInfo(const std::string& playerName, const Engine::Sprite& flag) {
    if (Engine::Text* name = _playerName.Get()) name->SetText(playerName);
    if (Engine::Image* image = _flagImage.Get()) image->SetSprite(flag);
}

}  // namespace VEDErire
