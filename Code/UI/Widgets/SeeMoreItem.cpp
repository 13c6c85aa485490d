/*
 * Switches the arrow and text pairs so that one state shows at a time, and fills both texts from
 * the localization manager.
 */
#include "Code/UI/Widgets/SeeMoreItem.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SeeMoreItem::Init(bool showAllItems) {
    // With all items listed, the up arrow and the "less" text show; otherwise the down arrow and
    // "more" do.
    if (Engine::GameObject* up = upPanelArrow.Get()) up->SetActive(showAllItems);
    if (Engine::Text* less = m_seeLess.Get()) less->gameObject()->SetActive(showAllItems);
    if (Engine::GameObject* down = downPanelArrow.Get()) down->SetActive(!showAllItems);
    if (Engine::Text* more = m_seeMore.Get()) more->gameObject()->SetActive(!showAllItems);
}

void SeeMoreItem::Localize(const std::string& /*language*/) {
    // The manager is looked up on first need and kept; while none is found, the texts stay
    // unchanged and the next call tries again.
    if (!localizationManager)
        if (ZUVManager* manager = ZUVManager::Instance())
            localizationManager = manager->GetLocalizationManager();
    if (!localizationManager) return;
    if (Engine::Text* more = m_seeMore.Get())
        more->SetText(localizationManager->GetLocalizedText(SEE_MORE_KEY));
    if (Engine::Text* less = m_seeLess.Get())
        less->SetText(localizationManager->GetLocalizedText(SEE_LESS_KEY));
}

}  // namespace VEDErire
