/*
 * Switches a deposit tile between its plain and its bonus look, and the free amount between its
 * layouts with and without the bonus-cash panel. Both methods write the texts they are given
 * straight to their widgets and keep no state, so a later call replaces what an earlier one
 * showed.
 */
#include "Code/Wallet/DepositsPanelItems.h"

#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Gives the object behind a widget reference, or null when the reference is empty, so that a
// missing widget is not dereferenced on the way to Show.
template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& ref) {
    T* target = ref.Get();
    return target ? target->gameObject() : nullptr;
}

}  // namespace

void DepositItem::Configurate(const std::string& depositAmountText, const std::string& bonusDepositAmountText,
                              const std::string& bonusDepositText, bool useBonus) {
    WalletTab::Show(ObjectOf(m_depositText), useBonus);
    WalletTab::Show(ObjectOf(m_bonusDepositAmountText), useBonus);
    WalletTab::Show(ObjectOf(m_bonusDepositText), useBonus);
    WalletTab::Show(ObjectOf(m_bonusBackground), useBonus);
    WalletTab::Show(ObjectOf(m_depositFullText), !useBonus);
    WalletTab::Write(m_depositText.Get(), depositAmountText);
    WalletTab::Write(m_depositFullText.Get(), depositAmountText);
    WalletTab::Write(m_bonusDepositAmountText.Get(), bonusDepositAmountText);
    WalletTab::Write(m_bonusDepositText.Get(), bonusDepositText);
}

void FreeDepositItem::ActivateBonusCashPanel(const std::string& bonusCashAmount,
                                             const std::string& bonusCashMessage) {
    WalletTab::Write(m_bonusCashAmountText.Get(), bonusCashAmount);
    WalletTab::Write(m_bonusCashMessageText.Get(), bonusCashMessage);
    // The message alone decides: an amount of "5" with an empty message still hides the panel.
    const bool withBonus = !bonusCashMessage.empty();
    WalletTab::Show(m_bonusCashPanel.Get(), withBonus);
    if (Engine::RectTransform* area = m_textArea.Get()) {
        const TextAreaLayout& layout = withBonus ? m_layoutWithBonus : m_layoutWithoutBonus;
        area->SetAnchoredPosition(layout.anchoredPosition);
        area->SetSizeDelta(layout.sizeDelta);
    }
}

}  // namespace VEDErire
