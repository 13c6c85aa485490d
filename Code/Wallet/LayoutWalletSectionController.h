#pragma once

#include <string>
#include <vector>

#include "Code/Wallet/LayoutWalletSection.h"
#include "Code/Wallet/TabSectionList.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

class DepositsPanel;

// The wallet tab's vertical list of section panels. The ordered section templates decide which
// sections may appear and where; each build places, 30 units apart and without gaps, those whose
// A/B variant matches the player's and whose own test of the wallet data passes.
class LayoutWalletSectionController : public Engine::Behaviour {
public:
    static constexpr float OFFSET = -30;
    // The bank-screen variant of a player without one.
    static constexpr const char* DEFAULT_VARIANT = "v1";

    Engine::Ref<Engine::RectTransform> contentSV;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // The section templates in their order on screen.
    std::vector<Engine::Template> m_layoutWalletSections;

    // Removes every live panel and builds the list again from the wallet data.
    virtual void PopulateScrollSectionsView(const WalletData& walletData);

    // The player's variant name: "v1" when the player has none.
    static std::string VariantName();
    // A section of that kind takes part in the variant.
    static bool TakesPart(ABTestingType type, const std::string& variant);

    DepositsPanel* DepositPanelSection() const { return m_depositPanelSection.Get(); }
    // The live panel of each template slot (empty where the section is not shown).
    const std::vector<Engine::Ref<LayoutWalletSection>>& Panels() const { return m_panels; }
    float ContentHeight() const { return m_contentHeight; }

    float offset = OFFSET;
    float lastY = OFFSET;
    float cellHeight = 0;

private:
    // Each template once, kept inactive, so that its kind and its test can be read before a panel
    // is made (as a prefab asset answers them).
    LayoutWalletSection* PrefabOf(std::size_t index);
    void Remove(std::size_t index);

    std::vector<Engine::Ref<LayoutWalletSection>> m_panels;
    SectionTemplateShelf m_templates;
    Engine::Ref<DepositsPanel> m_depositPanelSection;
    float m_contentHeight = 0;
};

}  // namespace VEDErire
