#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Bubble {

// Shows a switch's on or off face on an image. The faces carry a colour as well as a sprite, so
// that a switch drawn as a plain shape still reads on or off.
class SpritesSwapper : public Engine::Behaviour {
public:
    Engine::Sprite _enabledSprite;
    Engine::Sprite _disabledSprite;
    Engine::Color _enabledColor{1, 1, 1, 1};
    Engine::Color _disabledColor{1, 1, 1, 1};
    // Looked up on the swapper's own object when not set.
    Engine::Ref<Engine::Image> image;

    void SetEnabled(bool spriteEnabled);
    // The other face from the one shown.
    void SwapSprite();
    bool ShowsEnabled() const;

private:
    Engine::Image* Target();
};

// Switches music and sounds on and off.
class SettingsView : public GamePopup {
public:
    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<Engine::Text> _selectTrackText;
    Engine::Ref<Engine::Button> _musicButton;
    Engine::Ref<Engine::Button> _soundButton;
    Engine::Ref<Engine::Button> _closeButton;
    // Looked up on their buttons at first use when not set.
    Engine::Ref<SpritesSwapper> _swapperMusic;
    Engine::Ref<SpritesSwapper> _swapperSounds;

    void OnEnable() override;
    void OnDisable() override;

    void SetTitles(const std::string& title, const std::string& selectTrack);
    void EnableMusic(bool enabled);
    void EnableSounds(bool enabled);
    void SetActions(std::function<void()> clickMusic, std::function<void()> clickSound,
                    std::function<void()> clickClose);

    static Engine::Template PlaceholderTemplate();

private:
    SpritesSwapper* Swapper(Engine::Ref<SpritesSwapper>& swapper, const Engine::Ref<Engine::Button>& button);
    void PressedMusic();
    void PressedSound();
    void PressedClose();

    std::function<void()> _clickMusic;
    std::function<void()> _clickSound;
    std::function<void()> _clickClose;
};

// Opens on the Settings state with the stored switches, and flips them.
class SettingsPresenter : public Presenter {
public:
    static constexpr float MUSIC_FADE_IN = 3;

    void Start() override;
    void ChangedState(State state) override;
    void SetButtonsState();
    void ClickedMusic();
    void ClickedSound();
    void ClickedClose();

    SettingsView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    SettingsView* _view = nullptr;
};

}  // namespace Bubble
