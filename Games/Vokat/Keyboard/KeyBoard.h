#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Vokat/Main.h"
#include "Games/Vokat/Models/Word.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VOKAT {

// A key: its label, and the colour of the best state its letter reached in the panel.
class LetterButtonView : public Engine::Behaviour {
public:
    static constexpr float FADE_ANIMATION_DURATION = 0.15f;
    Engine::Color _defaultColor{1, 1, 1, 1};
    Engine::Color _correctColor{0, 1, 0, 1};
    Engine::Color _presentColor{0, 1, 1, 1};
    Engine::Color _absentColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _buttonImage;
    LetterState _state = LetterState::None;

    // Finds its label, button and image on the key and shows the key's character.
    void Setup(char16_t letter);
    void UpdateKeyColor(LetterState state);
    void ResetColor();
    LetterState State() const { return _state; }

private:
    Engine::Tween _fade;
};

class LetterButtonPresenter : public Presenter {
public:
    char16_t _letter = 0;

    void Awake() override;
    void ChangedState(State) override {}
    char16_t Letter() const { return _letter; }
    void OnButtonClick();
    void UpdateKeyColor(LetterState state);
    void ResetColor();
    LetterButtonView* View() const { return _view; }

private:
    LetterButtonView* _view = nullptr;
};

class KeyBoardView : public Engine::Behaviour {
public:
    // Collects the keys below it; two keys of one character keep the first.
    void Collect();
    void UpdateKeyColor(char16_t letter, LetterState state);
    void ResetKeyColors();
    LetterButtonPresenter* Key(char16_t letter) const;

    std::vector<LetterButtonPresenter*> _letterButtons;
    std::map<char16_t, LetterButtonPresenter*> _letterButtonMap;

    static Engine::Template PlaceholderTemplate();
};

class KeyBoardPresenter : public Presenter {
public:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void UpdateKeyboardColors();
    void UpdateOneKeyColor(int letterPosition);
    void ResetKeyboard();
    KeyBoardView* View() const { return _keyBoardView; }

    static Engine::Template PlaceholderTemplate();

private:
    KeyBoardView* _keyBoardView = nullptr;
};

}  // namespace VOKAT
