#pragma once

#include <any>
#include <optional>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Image;
}

namespace VEDErire {

// The popup "Referral": a picture and a link about the referral programme, both configured by the
// server. Its confirm button closes it and opens the link; its close button only closes it.
class ReferralPopup : public AlertPopup {
public:
    Engine::Ref<Engine::Image> _background;
    ReferallInfo _referralInfo;

    static Engine::Template PlaceholderTemplate();

    void Localize() override;
    void Populate(const std::vector<std::any>&) override;
    void OnDestroy() override;

private:
    std::optional<ImageLoader> m_imageLoader;
};

}  // namespace VEDErire
