#pragma once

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

class MissionsPanel;
class RewardsGGPanel;
class RewardsPrizesPanel;
class SharePanel;

// The offers tab's vertical list of section panels. A panel is made from its template the first
// time its section exists and is kept across passes; each pass places the existing ones 30 units
// apart from the top and lets an absent one clean itself, keeping no space for it.
class LayoutOffersSectionController : public Engine::Behaviour {
public:
    static constexpr float OFFSET = -30;

    Engine::Ref<Engine::RectTransform> contentSV;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // The section templates in their order on screen.
    std::vector<Engine::Template> m_layoutWalletSections;

    float offset = -100;
    float lastY = 0;
    float cellHeight = 0;

    virtual void PopulateScrollSectionsView(const WalletData& walletData);
    void UpdateWalletSections(const WalletData& walletData);
    void CreatePanelSection(std::size_t slot, const WalletData& walletData);
    void PositionPanel(std::size_t slot);
    void DestroySectionPanel(LayoutWalletSection* panel);
    void SetUpPanelSection(LayoutWalletSection* panel, const WalletData& walletData);
    void SaveWalletSection(LayoutWalletSection* section);
    void SetVerticalScrolling();

    VEDErire::RewardsPrizesPanel* RewardsPrizesPanel() const { return _rewardsPrizesPanel.Get(); }
    VEDErire::RewardsGGPanel* RewardsGGPanel() const { return _rewardsGGPanel.Get(); }
    VEDErire::SharePanel* SharePanelSection() const { return _sharePanel.Get(); }
    VEDErire::MissionsPanel* MissionPanel() const { return _missionPanel.Get(); }

    // The panel of each template slot (empty where none is made or it was destroyed).
    const std::vector<Engine::Ref<LayoutWalletSection>>& Panels() const { return m_panels; }
    bool HasPanels() const { return m_panelsMade; }
    float ContentHeight() const;

private:
    // Each template once, kept inactive, so that its test can be asked before a panel is made.
    LayoutWalletSection* PrefabOf(std::size_t index);
    void SetContentHeight(float height);

    Engine::Ref<VEDErire::RewardsPrizesPanel> _rewardsPrizesPanel;
    Engine::Ref<VEDErire::RewardsGGPanel> _rewardsGGPanel;
    Engine::Ref<VEDErire::SharePanel> _sharePanel;
    Engine::Ref<VEDErire::MissionsPanel> _missionPanel;
    std::vector<Engine::Ref<LayoutWalletSection>> m_panels;
    bool m_panelsMade = false;
    SectionTemplateShelf m_templates;
    float m_contentHeight = 0;
};

}  // namespace VEDErire
