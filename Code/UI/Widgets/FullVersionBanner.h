#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class ZUVManager;

// The banner of the build without payments that leads to the full version's store page.
class FullVersionBanner : public Engine::Behaviour {
public:
    static constexpr const char* BODY_KEY = "#DOWNLOAD_FULL_VERSION_DESCRIPTION";
    static constexpr const char* BUTTON_KEY = "#DOWNLOAD";

    Engine::Ref<Engine::Button> _yesButton;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _bodyText;
    Engine::Ref<Engine::Text> _yesText;
    // The page it sits on: "Layout wallet" or "Layout games".
    std::string type;

    void OnEnable() override;
    void OnDestroy() override;

    void Init();
    void Localize();
    void ClearListeners();
    void SetType(const std::string& pageType) { type = pageType; }
    void Download();

private:
    Engine::Ref<ZUVManager> _zuvManager;
};

}  // namespace VEDErire
