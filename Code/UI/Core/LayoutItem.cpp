/*
 * Takes a layout item through set-up and tear-down, with m_cached making Init run once until
 * UnSuscribe clears it. The listener is stopped on every way out, OnDestroy and the destructor
 * included, because its callback captures this.
 */
#include "Code/UI/Core/LayoutItem.h"

#include "Code/UI/Core/ScreenLanguage.h"

namespace VEDErire {

void LayoutItem::Init() {
    if (m_cached) return;
    m_cached = true;
    m_unSubscribe.Listen([this] { UnSuscribe(); });
    // Must precede SetLanguage, which reads dataManager.
    TakeReferences();
    SetLanguage();
}

void LayoutItem::UnSuscribe() {
    StopListening();
    playerLanguage.clear();
    ClearReferences();
    m_cached = false;
}

void LayoutItem::SetLanguage() {
    playerLanguage = ScreenLanguage(dataManager);
}

void LayoutItem::OnDestroy() {
    StopListening();
}

LayoutItem::~LayoutItem() {
    StopListening();
}

void LayoutItem::StopListening() {
    m_unSubscribe.Stop();
}

}  // namespace VEDErire
