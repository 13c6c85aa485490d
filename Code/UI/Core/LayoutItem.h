#pragma once

#include <string>

#include "Code/UI/Core/IView.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

class DataManager;
class ErrorManager;
class LocalizationManager;
class PopsManager;
class SideMenuManager;
class Validator;
class ViewsManager;
class ZUVManager;

// The base of every persistent layout item (background, top bar, bottom bar, animator).
class LayoutItem : public Engine::Behaviour, public ILocalizable {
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

    ZUVManager* zUVManager = nullptr;
    UIManager* uiManager = nullptr;
    ViewsManager* viewsManager = nullptr;
    LocalizationManager* localizationManager = nullptr;
    LayoutManager* layoutManager = nullptr;
    DataManager* dataManager = nullptr;
    ErrorManager* errorManger = nullptr;
    PopsManager* popupsManager = nullptr;
    SideMenuManager* sideMenuManager = nullptr;
    Validator* validator = nullptr;

private:
    void StopListening();

    bool m_cached = false;
    bool m_subscribed = false;
};

}  // namespace VEDErire
