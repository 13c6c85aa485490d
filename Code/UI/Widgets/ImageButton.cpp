/*
 * Loads a button's picture and, when there is a detail address, opens that address in a popup on a
 * tap. Configurate may be called again for new content: it hides the old picture, starts the load
 * and replaces the listener, address and banner data. A tap passes the stored values to
 * OpenExpandedPagePopup, which needs the popup manager and otherwise only logs.
 */
#include "Code/UI/Widgets/ImageButton.h"

#include <any>
#include <utility>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void ImageButton::Configurate(const std::string& imageURL, const std::string& detailUrl,
                              std::optional<CTABannerConfig> ctaConfig) {
    // Alpha 0 keeps the previous or blank picture out of sight while the new one loads.
    if (_buttonImage) _buttonImage->SetColor({1, 1, 1, 0});
    if (_loadingObj) _loadingObj->SetActive(true);
    // The callback holds its own reference to the loading object and checks it when it runs, so it
    // doesn't need this button.
    Engine::Ref<Engine::GameObject> loading = _loadingObj;
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // With nothing to load the picture the blocker would spin for ever.
    if (!data || !data->GetImageService()) {
        if (_loadingObj) _loadingObj->SetActive(false);
    } else
        m_loader.LoadImage(_buttonImage.Get(), imageURL, false, "", this, [loading] {
            if (Engine::GameObject* go = loading.Get()) go->SetActive(false);
        });
    // The old listener goes even if the new detail address is empty, which leaves the button
    // without a reaction to taps.
    StopListening();
    m_detailUrl = detailUrl;
    m_ctaConfig = std::move(ctaConfig);
    if (!m_detailUrl.empty() && _button) {
        // The id belongs to this very button; _button is public and could point elsewhere by the
        // time the listener is removed.
        m_listened = _button;
        m_clickId = _button->onClick.Add([this] { OnClick(); });
    }
}

void ImageButton::OnClick() {
    OpenExpandedPagePopup(m_detailUrl, m_ctaConfig);
}

void ImageButton::OpenExpandedPagePopup(const std::string& urlImage,
                                        const std::optional<CTABannerConfig>& ctaConfig) {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops) {
        Log::Show("ImageButton: no popups to show the picture", Log::LogType::WARNING);
        return;
    }
    pops->OpenPopup(PopupTypes::IMAGE, true, true);
    pops->Populate({urlImage, ctaConfig});
}

void ImageButton::StopListening() {
    // An id of 0 stands for no listener, so this can be called repeatedly.
    if (m_clickId != 0)
        if (Engine::Button* button = m_listened.Get()) button->onClick.Remove(m_clickId);
    m_clickId = 0;
    m_listened = nullptr;
}

void ImageButton::OnDestroy() {
    StopListening();
    m_loader.StopImageLoader();
}

}  // namespace VEDErire
