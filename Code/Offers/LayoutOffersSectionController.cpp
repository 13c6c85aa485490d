/*
 * Lays out the offers sections as one column and sizes the scroll content around it. A pass asks
 * each template's kept instance whether its section exists for the wallet data, then makes or
 * reuses that slot's panel, places it and hands it the data. lastY is the cursor shared by these
 * steps: it starts at -30 and moves down past each placed panel. PopulateScrollSectionsView has to
 * run first, because it creates the slots that later passes walk.
 */
#include "Code/Offers/LayoutOffersSectionController.h"

#include "Code/Core/WalletRecords.h"
#include "Code/Offers/MissionsPanel.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/Offers/SharePanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? dynamic_cast<Engine::RectTransform*>(component->gameObject()->transform()) : nullptr;
}

}  // namespace

LayoutWalletSection* LayoutOffersSectionController::PrefabOf(std::size_t index) {
    return m_templates.Get(*this, m_layoutWalletSections, index, "LayoutOffersSectionController");
}

void LayoutOffersSectionController::PopulateScrollSectionsView(const WalletData& walletData) {
    // The slots are sized once, so later calls keep the panels already made and just run another
    // layout pass.
    if (!m_panelsMade) {
        m_panels.assign(m_layoutWalletSections.size(), {});
        m_panelsMade = true;
    }
    UpdateWalletSections(walletData);
}

float LayoutOffersSectionController::ContentHeight() const {
    return m_contentHeight;
}

void LayoutOffersSectionController::SetContentHeight(float height) {
    m_contentHeight = height;
    if (Engine::RectTransform* content = contentSV.Get())
        content->SetSizeDelta({content->sizeDelta().x, height});
}

void LayoutOffersSectionController::UpdateWalletSections(const WalletData& walletData) {
    cellHeight = 0;
    offset = OFFSET;
    lastY = OFFSET;
    SetContentHeight(0);
    // The list keeps its length; a template added later has no slot.
    const std::size_t count = std::min(m_layoutWalletSections.size(), m_panels.size());
    for (std::size_t i = 0; i < count; ++i) {
        LayoutWalletSection* prefab = PrefabOf(i);
        if (prefab && prefab->CheckSectionExistence(walletData)) {
            CreatePanelSection(i, walletData);
        } else if (LayoutWalletSection* panel = m_panels[i].Get()) {
            DestroySectionPanel(panel);
        }
    }
    // Two panels 200 and 300 high sit at -30 and -260 and leave lastY at -590, so the content
    // becomes 590 + 60 = 650 high; with no panel it is 30 + 60 = 90.
    SetContentHeight(-lastY - 2 * offset);
    SetVerticalScrolling();
}

void LayoutOffersSectionController::CreatePanelSection(std::size_t slot, const WalletData& walletData) {
    // Positioning goes first because it may be what fills the slot read on the next line.
    PositionPanel(slot);
    SetUpPanelSection(slot < m_panels.size() ? m_panels[slot].Get() : nullptr, walletData);
}

void LayoutOffersSectionController::PositionPanel(std::size_t slot) {
    if (slot >= m_panels.size() || slot >= m_layoutWalletSections.size()) return;
    // An empty slot gets its panel here, so a panel destroyed between passes is made again when
    // its section next exists.
    if (!m_panels[slot].Get() && m_layoutWalletSections[slot]) {
        Engine::Transform* parent =
            contentSV.Get() ? static_cast<Engine::Transform*>(contentSV.Get()) : gameObject()->transform();
        Engine::GameObject* made = Engine::Instantiate(m_layoutWalletSections[slot], parent);
        m_panels[slot] = made ? made->GetComponent<LayoutWalletSection>() : nullptr;
        SaveWalletSection(m_panels[slot].Get());
    }
    LayoutWalletSection* panel = m_panels[slot].Get();
    if (!panel) return;
    if (Engine::RectTransform* rect = RectOf(panel)) {
        rect->SetAnchoredPosition({0, lastY});
        cellHeight = rect->rect().height;
    }
    // offset is negative, so adding it moves the cursor further down.
    lastY = lastY - cellHeight + offset;
    SetContentHeight(-lastY);
}

void LayoutOffersSectionController::DestroySectionPanel(LayoutWalletSection* panel) {
    if (panel) panel->CleanBeforeErasing();
}

void LayoutOffersSectionController::SetUpPanelSection(LayoutWalletSection* panel,
                                                      const WalletData& walletData) {
    if (panel) panel->SetUpPanelSection(walletData);
}

void LayoutOffersSectionController::SaveWalletSection(LayoutWalletSection* section) {
    if (!section) return;
    // The typed references feed the getters; a second panel of the same type replaces the first
    // one, and a panel of another type is kept in its slot alone.
    if (auto* missions = dynamic_cast<MissionsPanel*>(section))
        _missionPanel = missions;
    else if (auto* share = dynamic_cast<SharePanel*>(section))
        _sharePanel = share;
    else if (auto* videos = dynamic_cast<VEDErire::RewardsGGPanel*>(section))
        _rewardsGGPanel = videos;
    else if (auto* prizes = dynamic_cast<VEDErire::RewardsPrizesPanel*>(section))
        _rewardsPrizesPanel = prizes;
}

void LayoutOffersSectionController::SetVerticalScrolling() {
    Engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    Engine::RectTransform* own = RectOf(this);
    // Content shorter than this controller's own rect does not scroll; without a rect to compare,
    // scrolling stays on.
    scroll->SetVertical(!own || m_contentHeight >= own->rect().height);
    scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace VEDErire
