#pragma once

#include <string>

#include "Code/UI/Core/IView.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// The base of every persistent layout item (background, top bar, bottom bar, animator).
class LayoutItem : public Engine::Behaviour, public ILocalizable, public ScreenReferences {
public:
    void Localize() override {}
    // Once per lobby entry: listens for the platform UI being left, caches the managers and the
    // language. Later calls return at once until the references are dropped.
    virtual void Init();
    // The platform UI was left: drops the handler, the language and the references.
    virtual void UnSuscribe();
    virtual void Hidden(LayoutManager::Type /*type*/) {}
    virtual void ClearListeners() {}
    virtual void UpdateLanguage() { SetLanguage(); }
    void SetLanguage();

    void OnDestroy() override;
    ~LayoutItem() override;

    LayoutManager::Type itemType = LayoutManager::Type::SCROLLER;
    std::string playerLanguage;

private:
    void StopListening();

    UnSubscribeListener m_unSubscribe;
    bool m_cached = false;
};

}  // namespace VEDErire
