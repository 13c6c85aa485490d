#pragma once

#include <functional>
#include <string>

#include "Code/Core/InfoCardChild.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace VEDErire {

class PopsManager;

enum class StreamingButtonType { REDIRECTION = 0, FORM = 1 };

// One live-event button of a news card: its picture, and what a tap does (a web page, or the
// subscription to the live event). The item stays hidden until its picture has arrived.
class StreamingItem : public Engine::Behaviour {
public:
    using WebviewCallback = std::function<void(const std::string& url)>;

    static constexpr const char* ANALYTICS_EVENT = "LeaguesScreen";
    static constexpr const char* ANALYTICS_PROPERTY = "liveEvents";
    static constexpr const char* OK_ANSWER = "OK";

    // Keeps the card's button, its index and the web-view action, takes its kind from the card
    // ("register" a form, "link" a redirection, anything else keeps the kind it had), wires the
    // button and loads the picture.
    void SetButton(const InfoCardChild& newsData, int indexButton, WebviewCallback webviewCallback);
    // The button wired by SetButton: the analytics event, then the card's address to the web view.
    void StreamingButtonClickAction();
    // The button bound on the template: the analytics event, then the form or the redirection.
    void OnClick();
    // Subscribes to the live event whose id is the card's picture.
    void SendInfo();
    void GoToRegister();

    void OnDestroy() override;

    StreamingButtonType Type() const { return _type; }
    const InfoCardChild& NewsData() const { return _newsData; }

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;

private:
    void SendAnalytics() const;
    void ShowAlert(const std::string& title, const std::string& description) const;

    StreamingButtonType _type = StreamingButtonType::REDIRECTION;
    PopsManager* _popsManager = nullptr;
    Engine::RoutineHandle _imageLoader;
    InfoCardChild _newsData;
    int _indexButton = 0;
    WebviewCallback _webviewCallback;
};

}  // namespace VEDErire
