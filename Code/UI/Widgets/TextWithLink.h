#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Camera;
class Canvas;
class Text;
}  // namespace Engine

namespace VEDErire {

// Beside a rich-text label: a tapped <link="id"> is looked up in the app's link list and opened at
// once, after a confirmation, or handed to the owner's callback.
class TextWithLink : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // From now on a tapped link is only stored in _actualUrl and the callback runs.
    void SetCallback(std::function<void()> callback);
    // Stops waiting for the confirmation, then opens _actualUrl when there is one.
    void OpenLink();

    Engine::Ref<Engine::Text> _richTextLabel;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Camera> _camera;
    bool OpenByDefault = true;
    bool OpenWithConfirmationPopUp = false;
    std::function<void()> _callback;
    std::string _actualUrl;

    // Whether OpenLink waits on the confirmation event (for the tests).
    bool WaitsForConfirmation() const { return m_confirmId != 0; }

private:
    void AskToLeave();
    void StopWaiting();

    Engine::Event<>::Id m_confirmId = 0;
};

}  // namespace VEDErire
