#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Code/Core/InfoCardChild.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The season's news: the children of a news card, a back button, and a link opened over https.
// A small stand-in until the offers' news panel exists.
class NewsPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Text> _contentText;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(const std::vector<InfoCardChild>& children, std::function<void()> goBack);
    // Opens the link; a link that is not https opens nothing, with a log line.
    bool OpenWebviewProcess(const std::string& url);
    void GoBack();

    const std::vector<InfoCardChild>& Children() const { return _children; }
    const std::string& LastOpened() const { return _lastOpened; }

private:
    std::vector<InfoCardChild> _children;
    std::function<void()> _goBack;
    std::string _lastOpened;
    std::uint64_t m_backId = 0;
};

}  // namespace VEDErire
