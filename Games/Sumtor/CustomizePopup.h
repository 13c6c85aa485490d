#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Sumtor {

// The table's look: a background and a card back, each chosen by its button over a preview and
// kept for the player when saved.
class CustomizePopup : public Engine::Behaviour {
public:
    // Both with the player's nickname appended.
    static constexpr const char* PLAYER_PREFS_BACKGROUND_SPRITE_STRING = "zUvsumtor_customization_background_selected";
    static constexpr const char* PLAYER_PREFS_CARD_SPRITE_STRING = "zUvsumtor_customization_card_selected";

    Engine::Ref<Engine::Image> _backgroundImage;
    std::vector<Engine::Ref<Engine::Image>> _reverseCards;
    Engine::Ref<Engine::Image> _selectedImage;
    // Button i selects image i.
    std::vector<Engine::Ref<Engine::Button>> _backgroundButtons;
    std::vector<Engine::Sprite> _backgroundSprites;
    std::vector<Engine::Ref<Engine::Button>> _cardButtons;
    std::vector<Engine::Sprite> _cardSprites;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _sceneOnButtonText;
    Engine::Ref<Engine::Text> _sceneOffButtonText;
    Engine::Ref<Engine::Text> _cardsOnButtonText;
    Engine::Ref<Engine::Text> _cardsOffButtonText;
    Engine::Ref<Engine::Text> _cancelButtonText;
    Engine::Ref<Engine::Text> _saveButtonText;
    // The two tabs, each a chosen (on) and a choosable (off) look, and the choices they show.
    Engine::Ref<Engine::GameObject> _sceneOnButton;
    Engine::Ref<Engine::GameObject> _sceneOffButton;
    Engine::Ref<Engine::GameObject> _cardsOnButton;
    Engine::Ref<Engine::GameObject> _cardsOffButton;
    Engine::Ref<Engine::GameObject> _sceneChoices;
    Engine::Ref<Engine::GameObject> _cardChoices;
    int _backgroundSelected = 0;
    int _cardSelected = 0;

    static std::string BackgroundKey();
    static std::string CardKey();

    void OnEnable() override;

    void OnBackgroundButtonSelected(Engine::Button* bgButton);
    void OnCardButtonSelected(Engine::Button* cardButton);
    void ShowSelectedBackground();
    void ShowSelectedReverse();
    void ShowSceneTab(bool scene);
    void SaveAndUpdateGameplay();
    void Cancel();
    // The stored entry; entry 0 when the stored index is out of range; none without entries.
    const Engine::Sprite* GetStoredBackgroundSprite() const;
    const Engine::Sprite* GetStoredCardReverseSprite() const;

    // Plain colours stand for the backgrounds and card backs. For a 1920 x 1080 canvas; built hidden.
    static Engine::Template PlaceholderTemplate();
    // A picture of one plain colour: how the placeholder's choices look.
    static Engine::Sprite PlainChoice(const std::string& name, Engine::Color color);
};

}  // namespace Sumtor
