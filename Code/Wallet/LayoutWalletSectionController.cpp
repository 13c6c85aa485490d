/*
 * Rebuilds the wallet's scrolling list from scratch on each populate call. Old panels are cleaned
 * and dropped, then each template is tested through its shelved instance, and those that pass are
 * instantiated, placed below the previous one and filled. A running y position, lastY, carries the
 * layout from one section to the next and also gives the content height. Scrolling is settled
 * last, once that height is final.
 */
#include "Code/Wallet/LayoutWalletSectionController.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Wallet/DepositsPanel.h"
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

std::string LayoutWalletSectionController::VariantName() {
    DataManager* data = AppAccess::Data();
    if (!data) return DEFAULT_VARIANT;
    const std::string& variant = data->GetPlayerData().ABTestingConfig.bankView;
    // A player whose variant is empty is treated like one without data.
    return variant.empty() ? std::string(DEFAULT_VARIANT) : variant;
}

bool LayoutWalletSectionController::TakesPart(ABTestingType type, const std::string& variant) {
    switch (type) {
        case ABTestingType::DEFAULT:
            return true;
        case ABTestingType::v1:
            return variant == "v1";
        case ABTestingType::v2:
            return variant == "v2";
    }
    return false;
}

LayoutWalletSection* LayoutWalletSectionController::PrefabOf(std::size_t index) {
    return m_templates.Get(*this, m_layoutWalletSections, index, "LayoutWalletSectionController");
}

void LayoutWalletSectionController::Remove(std::size_t index) {
    if (index >= m_panels.size()) return;
    // The panel cleans itself up before its reference is dropped, since afterwards the slot can't
    // reach it.
    if (LayoutWalletSection* panel = m_panels[index].Get()) panel->CleanBeforeErasing();
    m_panels[index] = {};
}

void LayoutWalletSectionController::PopulateScrollSectionsView(const WalletData& walletData) {
    for (std::size_t i = 0; i < m_panels.size(); ++i) Remove(i);
    // Slots match the templates by index, with empty ones for sections left out. Resizing must
    // follow the removal loop, which needs the old references.
    m_panels.assign(m_layoutWalletSections.size(), {});
    m_depositPanelSection = {};

    cellHeight = 0;
    offset = OFFSET;
    lastY = OFFSET;
    m_contentHeight = 0;
    Engine::RectTransform* content = contentSV.Get();
    if (content) content->SetSizeDelta({content->sizeDelta().x, 0});

    const std::string variant = VariantName();
    for (std::size_t i = 0; i < m_layoutWalletSections.size(); ++i) {
        LayoutWalletSection* prefab = PrefabOf(i);
        if (!prefab || !TakesPart(prefab->type, variant) || !prefab->CheckSectionExistence(walletData)) {
            Remove(i);
            continue;
        }
        if (!m_panels[i].Get()) {
            Engine::GameObject* made =
                Engine::Instantiate(m_layoutWalletSections[i], content ? content : gameObject()->transform());
            m_panels[i] = made->GetComponent<LayoutWalletSection>();
            if (auto* deposits = dynamic_cast<DepositsPanel*>(m_panels[i].Get()))
                m_depositPanelSection = deposits;
        }
        LayoutWalletSection* panel = m_panels[i].Get();
        if (!panel) continue;
        if (Engine::RectTransform* rect = RectOf(panel)) {
            rect->SetAnchoredPosition({0, lastY});
            cellHeight = rect->rect().height;
        }
        // offset is negative, so adding it widens the gap. Heights 1000 and 420 put panels at -30
        // and -1060, and the content grows to 1060, then 1510. The height is read before the panel
        // is filled, so it has to come from the template.
        lastY = lastY - cellHeight + offset;
        m_contentHeight = -lastY;
        if (content) content->SetSizeDelta({content->sizeDelta().x, m_contentHeight});
        panel->SetUpPanelSection(walletData);
    }

    Engine::ScrollRect* scroll = scrollRect.Get();
    Engine::RectTransform* own = RectOf(this);
    if (!scroll) return;
    // Content shorter than this object's own rect doesn't scroll; equal or taller content does,
    // and starts at the top.
    if (own && m_contentHeight < own->rect().height) {
        scroll->SetVertical(false);
    } else {
        scroll->SetVertical(true);
        scroll->SetVerticalNormalizedPosition(1);
    }
}

}  // namespace VEDErire
