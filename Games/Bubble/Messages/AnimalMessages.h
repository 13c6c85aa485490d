#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Ease.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/AnimalsData.h"

namespace Engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Bubble {

// The animal's name as a player reads it.
std::string AnimalName(AnimalsId animal);

// The popup that celebrates one freed animal: its picture, its points and the count freed so far.
class AnimalPopUp : public Engine::Behaviour {
public:
    static constexpr float LIFT = 4;
    static constexpr float LEAVE = 10;

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _sprite;
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Image> _image;
    Engine::Vector3 _animalTargetPos1{};
    Engine::Vector3 _pointsTargetPos2{};
    Engine::Vector3 _awesomeTargetPos3{};
    Engine::Vector3 _countTargetPos{};

    void ShowPopUp(const std::string& textValue, const Engine::Sprite& spriteValue, const std::string& count,
                   const std::string& name = "");
    void DoAnimation();
    void LeaveAnimation();
    static void AnimElement(Engine::Transform* element, Engine::Vector3 toPosition, float time, Engine::Ease ease);

    // A world plate with the animal's picture, its points, a ribbon and the count.
    static Engine::Template PlaceholderTemplate();
};

class AnimalMessagesView : public Engine::Behaviour {
public:
    static constexpr float SHOW_TIME = 1.5f;

    Engine::Template _animalPopUp;
    Engine::Ref<Engine::ParticleSystem> _confeti;

    // Queued: popups appear one at a time, 1.5 s apart.
    void ShowPopUp(const std::string& value, const Engine::Sprite& image, int collectedAnimals, int amountAnimals,
                   const std::string& name = "");
    bool IsShowingPopUp() const { return _showingPopUp; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine ShowQueued(std::string value, Engine::Sprite image, std::string count, std::string name);

    bool _showingPopUp = false;
};

// Celebrates each freed animal with its points and the count freed.
class AnimalMessagesPresenter : public Presenter {
public:
    static constexpr const char* GET_ANIMAL_SOUND = "Get Animal";
    static constexpr const char* X2_TAG = "<color=#FB2751> X2</color>";

    // "500", or "1000" and the coloured X2 tag for an animal freed under double score.
    static std::string PointsText(const AnimalData& animal);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State) override {}

    void ShowPopUp();

    AnimalMessagesView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    AnimalMessagesView* _view = nullptr;
    AnimalsData* _animalData = nullptr;
};

// The panel of the freed animals' pictures.
class AnimalsView : public Engine::Behaviour {
public:
    static constexpr float SHOW_ANIMAL_ANIMATION_TIME = 0.5f;

    std::vector<Engine::Ref<Engine::Image>> _animals;

    void ResetAnimalVisibility();
    void SetAnimalSprite(int animalIndex, const Engine::Sprite& sprite, const std::string& name = "");
    int GetAnimalsLength() const { return static_cast<int>(_animals.size()); }

    // A row of four frames under the top bar.
    static Engine::Template PlaceholderTemplate();
};

class AnimalsPresenter : public Presenter {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State) override {}

    void SetAnimal();

    AnimalsView* View() const { return _view; }
    int AnimalIndex() const { return _animalIndex; }

    static Engine::Template PlaceholderTemplate();

private:
    AnimalsView* _view = nullptr;
    AnimalsData* _animalData = nullptr;
    int _animalIndex = 0;
};

}  // namespace Bubble
