#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace VEDErire {

class AudioController;

enum class ButtonSoundType { Common = 0 };

// Gives a button the platform's click sound, on press or on click, and only when the button
// could be used at the moment it was pressed.
class ButtonSound : public Engine::Behaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerClickHandler {
public:
    static constexpr const char* CLICK_SOUND = "Button";

    ButtonSoundType _soundType = ButtonSoundType::Common;
    bool _soundOnClickDown = false;
    Engine::Ref<Engine::Button> _button;

    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // The platform's sound player; a game's buttons answer with the game's own.
    virtual AudioController* GetAudioController();

private:
    void Play();

    bool _isInteractableAtBeginning = false;
};

}  // namespace VEDErire
