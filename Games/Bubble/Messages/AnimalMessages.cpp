/*
 * Celebrates freed animals in two ways: a queued world popup with picture, points and count, and a
 * side panel that fills with the pictures. Both presenters listen for AnimalsData::ACHIEVED_ANIMAL
 * and, when it fires, read the current animal from the shared AnimalsData model and pass display
 * values to their view. The popup view makes its queue from routines that wait on one flag, then
 * gives a fresh AnimalPopUp the values; that popup animates in, leaves and destroys itself. A
 * presenter whose view or model was not found keeps a null view, which turns its event handler
 * into a no-op.
 */
#include "Games/Bubble/Messages/AnimalMessages.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Messages/MatchMessages.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

constexpr Engine::Vector3 UP{0, 1, 0};
constexpr Engine::Color PICTURE{0.93f, 0.78f, 0.55f, 1};
constexpr Engine::Color PICTURE_TEXT{0.25f, 0.15f, 0.05f, 1};
constexpr float TEXT_SCALE = 100;

// A world label laid out a hundred times larger and scaled down.
Engine::Text* WorldLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 at, float fontSize, const std::string& placeholder = "",
                         Engine::Color color = {1, 1, 1, 1}) {
    // Size and font size are both multiplied, so a {5, 1} label with font 0.8 is laid out at 500 x
    // 100 with font 80, and the scale of 1/100 below brings it back to 5 x 1 world units.
    Engine::Text* text = WB::FitLabel(name, parent, {size.x * TEXT_SCALE, size.y * TEXT_SCALE}, {},
                                      static_cast<int>(fontSize * TEXT_SCALE), placeholder, color);
    text->transform()->SetLocalScale({1 / TEXT_SCALE, 1 / TEXT_SCALE, 1});
    // The position is not multiplied: it is measured in the parent's units, which the label's own
    // scale does not touch.
    if (Engine::RectTransform* rect = WB::RectOf(text->gameObject())) rect->SetAnchoredPosition(at);
    return text;
}

// Shared by the popup and the panel. Either pointer may be null. A sprite without a name leaves
// the present picture in place, while the tint and the caption are still set.
void ShowPicture(Engine::Image* picture, Engine::Text* caption, const Engine::Sprite& sprite, const std::string& name) {
    if (picture) {
        if (!sprite.name.empty()) picture->SetSprite(sprite);
        picture->SetColor(PICTURE);
    }
    if (caption) caption->SetText(name);
}

}  // namespace

// The switch has no default, so a new AnimalsId needs its own case here; until then it falls
// through to the empty string and the caption stays blank.
std::string AnimalName(AnimalsId animal) {
    switch (animal) {
        case AnimalsId::PandaBear:
            return "PANDA";
        case AnimalsId::Tiger:
            return "TIGER";
        case AnimalsId::PolarBear:
            return "POLAR BEAR";
        case AnimalsId::Frog:
            return "FROG";
        case AnimalsId::Turtle:
            return "TURTLE";
        case AnimalsId::Monkey:
            return "MONKEY";
        case AnimalsId::Whale:
            return "WHALE";
    }
    return "";
}

// Text and picture are filled in before the animation starts. Each part is optional: a reference
// that is not set is skipped and the rest still shows.
void AnimalPopUp::ShowPopUp(const std::string& textValue, const Engine::Sprite& spriteValue, const std::string& count,
                            const std::string& name) {
    if (Engine::Text* text = _text.Get()) text->SetText(textValue);
    ShowPicture(_sprite.Get(), _name.Get(), spriteValue, name);
    if (Engine::Text* text = _countText.Get()) text->SetText(count);
    DoAnimation();
}

// Drops the parts in from above at different speeds, then schedules the exit. The slowest drop
// takes 1 s, so everything rests before LeaveAnimation starts at SHOW_TIME, 1.5 s.
void AnimalPopUp::DoAnimation() {
    Engine::Transform* animal = _sprite ? _sprite->transform() : nullptr;
    Engine::Transform* points = _text ? _text->transform() : nullptr;
    Engine::Transform* ribbon = _image ? _image->transform() : nullptr;
    Engine::Transform* count = _countText ? _countText->transform() : nullptr;
    // The resting places must be stored before the lift below, because both the drop and the later
    // exit are computed from them. A part resting at y -1.4 is lifted to 2.6 and falls back to
    // -1.4.
    if (animal) _animalTargetPos1 = animal->position();
    if (points) _pointsTargetPos2 = points->position();
    if (ribbon) _awesomeTargetPos3 = ribbon->position();
    if (count) _countTargetPos = count->position();
    for (Engine::Transform* element : {animal, points, ribbon, count})
        if (element) element->SetPosition(element->position() + UP * LIFT);
    AnimElement(animal, _animalTargetPos1, 0.8f, Engine::Ease::OutBounce);
    AnimElement(points, _pointsTargetPos2, 1, Engine::Ease::OutBounce);
    AnimElement(ribbon, _awesomeTargetPos3, 0.5f, Engine::Ease::OutBounce);
    AnimElement(count, _countTargetPos, 1, Engine::Ease::OutBounce);
    // The ribbon starts fully transparent and fades in over 0.5 s, the same time as its drop.
    if (Engine::Image* image = _image.Get()) {
        image->SetColor({1, 1, 1, 0});
        Engine::Tween::Fade(
            image, [image] { return image->color(); }, [image](Engine::Color c) { image->SetColor(c); }, 1, 0.5f);
    }
    Engine::Tween::DelayedCall(AnimalMessagesView::SHOW_TIME, [this] { LeaveAnimation(); }, false).SetTarget(this);
}

// Sends the parts 10 units below their stored resting places, so it depends on DoAnimation having
// run first. A missing part is passed as null, which AnimElement ignores.
void AnimalPopUp::LeaveAnimation() {
    AnimElement(_sprite ? _sprite->transform() : nullptr, _animalTargetPos1 - UP * LEAVE, 0.3f, Engine::Ease::InOutCubic);
    AnimElement(_text ? _text->transform() : nullptr, _pointsTargetPos2 - UP * LEAVE, 0.3f, Engine::Ease::InOutCubic);
    AnimElement(_image ? _image->transform() : nullptr, _awesomeTargetPos3 - UP * LEAVE, 0.3f, Engine::Ease::InOutCubic);
    AnimElement(_countText ? _countText->transform() : nullptr, _countTargetPos - UP * LEAVE, 0.3f,
                Engine::Ease::InOutCubic);
    if (Engine::Image* image = _image.Get())
        Engine::Tween::Fade(
            image, [image] { return image->color(); }, [image](Engine::Color c) { image->SetColor(c); }, 0, 0.5f);
    // The delay matches the 0.5 s fade and outlasts the 0.3 s moves, so the popup is not removed
    // in the middle of its exit. Lengthening either animation means raising this too. Counted from
    // ShowPopUp, a popup lives about 2 s.
    Engine::Destroy(gameObject(), 0.5f);
}

void AnimalPopUp::AnimElement(Engine::Transform* element, Engine::Vector3 toPosition, float time, Engine::Ease ease) {
    if (element) Engine::Tween::Move(element, toPosition, time).SetEase(ease);
}

// Builds the plate and wires its parts into the popup's references, which is what ShowPopUp and
// DoAnimation work through.
Engine::Template AnimalPopUp::PlaceholderTemplate() {
    return Engine::Template(
        "AnimalPopUp",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WB::RectOf(&root)) rect->SetSizeDelta({6, 7});
            auto* canvas = root.AddComponent<Engine::Canvas>();
            canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
            // Higher than the 20 used by WorldMessageTemplate, so an animal popup sorts above
            // clock and combo messages.
            canvas->SetSortingOrder(30);
            auto* popup = root.AddComponent<AnimalPopUp>();
            Engine::Image* ribbon = WB::Picture("Ribbon", root.transform(), {5.6f, 5.2f}, {0, 0.6f});
            ribbon->SetColor({1, 1, 1, 1});
            ribbon->SetRaycastTarget(false);
            popup->_image = ribbon;
            // A child of the ribbon, so it travels with it and needs no reference or tween of its
            // own.
            WorldLabel("Freed", ribbon->transform(), {5, 0.8f}, {0, 2}, 0.6f, "FREED!", {0.85f, 0.2f, 0.35f, 1});
            Engine::Image* animal = WB::Picture("Animal", root.transform(), {2.6f, 2.6f}, {0, 0.6f});
            animal->SetColor(PICTURE);
            animal->SetRaycastTarget(false);
            popup->_sprite = animal;
            // Parented to the picture for the same reason: DoAnimation moves the picture and the
            // name follows.
            popup->_name = WorldLabel("Name", animal->transform(), {2.4f, 1.2f}, {}, 0.45f, "", PICTURE_TEXT);
            popup->_text = WorldLabel("Points", root.transform(), {5, 1}, {0, -1.4f}, 0.8f, "", {1, 0.85f, 0.2f, 1});
            popup->_countText = WorldLabel("Count", root.transform(), {3, 0.8f}, {0, -2.6f}, 0.6f);
        },
        true);
}

// The count is turned into text now, not when the popup's turn comes, so a popup that waited still
// shows the count of its own moment, such as "2/4".
void AnimalMessagesView::ShowPopUp(const std::string& value, const Engine::Sprite& image, int collectedAnimals,
                                   int amountAnimals, const std::string& name) {
    StartRoutine(ShowQueued(value, image, std::to_string(collectedAnimals) + "/" + std::to_string(amountAnimals), name));
}

// Takes its arguments by value because the routine outlives the call that started it; references
// could dangle after the first wait. No wait lies between leaving the loop and setting the flag,
// so two waiting routines cannot both take the same turn.
Engine::Routine AnimalMessagesView::ShowQueued(std::string value, Engine::Sprite image, std::string count,
                                               std::string name) {
    while (_showingPopUp) co_await Engine::NextFrame{};
    _showingPopUp = true;
    // If no copy can be made, the confetti still plays and the turn still lasts its full 1.5 s.
    if (Engine::GameObject* copy = CreateWorldMessage(_animalPopUp, {0, 0, 0}))
        if (auto* popup = copy->GetComponent<AnimalPopUp>()) popup->ShowPopUp(value, image, count, name);
    if (Engine::ParticleSystem* confetti = _confeti.Get()) confetti->Play();
    co_await Engine::WaitSeconds(SHOW_TIME);
    // The next popup may start now, while the previous one is still in its 0.5 s exit.
    _showingPopUp = false;
}

Engine::Template AnimalMessagesView::PlaceholderTemplate() {
    return Engine::Template("AnimalMessages", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<AnimalMessagesView>();
        view->_animalPopUp = AnimalPopUp::PlaceholderTemplate();
        Engine::GameObject* confetti = Engine::GameObject::Create("Confetti", root.transform());
        auto* particles = confetti->AddComponent<Engine::ParticleSystem>();
        // Playing on awake and looping are both off, so the confetti waits for the Play call in
        // ShowQueued and does not repeat by itself.
        particles->main.playOnAwake = false;
        particles->main.loop = false;
        particles->Stop();
        view->_confeti = particles;
    });
}

// Value keeps the base score, so the doubling is done again here. It has to agree with the factor
// in AnimalsData::SetCollectedAnimal, or the popup would show other points than were awarded.
std::string AnimalMessagesPresenter::PointsText(const AnimalData& animal) {
    if (animal.HasX2) return std::to_string(animal.Value * 2) + X2_TAG;
    return std::to_string(animal.Value);
}

void AnimalMessagesPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<AnimalMessagesView>() : nullptr;
    _animalData = _DataModels ? _DataModels->GetModelAs<AnimalsData>(ModelsId::AnimalsData) : nullptr;
    if (!_view || !_animalData) {
        Engine::Debug::LogError("AnimalMessagesPresenter: the view or the animals are missing; no animal popup shows");
        // Clearing the view also covers a missing model: ShowPopUp tests the view alone before it
        // uses _animalData.
        _view = nullptr;
        return;
    }
    _viewObject->SetActive(true);
}

void AnimalMessagesPresenter::OnEnable() {
    Presenter::OnEnable();
    if (_Dispatcher) _Dispatcher->AddListener(AnimalsData::ACHIEVED_ANIMAL, this, &AnimalMessagesPresenter::ShowPopUp);
}

// Undoes OnEnable in reverse order. The event and method must be the same pair that was added.
void AnimalMessagesPresenter::OnDisable() {
    if (_Dispatcher)
        _Dispatcher->RemoveListener(AnimalsData::ACHIEVED_ANIMAL, this, &AnimalMessagesPresenter::ShowPopUp);
    Presenter::OnDisable();
}

// Events that arrive before Start has found the view are dropped, as are those with no current
// animal; neither plays the sound.
void AnimalMessagesPresenter::ShowPopUp() {
    if (!_view) return;
    const AnimalData* animal = _animalData->CurrentCollectedAnimal();
    if (!animal) return;
    if (_AudioController) _AudioController->PlaySoundEffect(GET_ANIMAL_SOUND);
    _view->ShowPopUp(PointsText(*animal), animal->Image, _animalData->TotalCollectedAnimals(),
                     static_cast<int>(_animalData->GameAnimals().size()), AnimalName(animal->Id));
}

Engine::Template AnimalMessagesPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<AnimalMessagesPresenter>("AnimalMessagesPresenter", AnimalMessagesView::PlaceholderTemplate(),
                                                      false);
}

void AnimalsView::ResetAnimalVisibility() {
    for (const Engine::Ref<Engine::Image>& slot : _animals)
        if (slot) slot->gameObject()->SetActive(false);
}

// An index outside the panel or an empty slot is ignored. The slot is switched on here because
// ResetAnimalVisibility hid it at the start.
void AnimalsView::SetAnimalSprite(int animalIndex, const Engine::Sprite& sprite, const std::string& name) {
    if (animalIndex < 0 || animalIndex >= GetAnimalsLength()) return;
    Engine::Image* slot = _animals[static_cast<std::size_t>(animalIndex)].Get();
    if (!slot) return;
    slot->gameObject()->SetActive(true);
    ShowPicture(slot, slot->GetComponentInChildren<Engine::Text>(), sprite, name);
    Engine::Tween::PunchScale(slot->transform(), {1, 1, 1}, SHOW_ANIMAL_ANIMATION_TIME, 10, 1);
}

Engine::Template AnimalsView::PlaceholderTemplate() {
    return Engine::Template(
        "AnimalsPanel",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<AnimalsView>();
            constexpr int SLOTS = 4;
            constexpr float SIDE = 120, STEP = 135;
            // A column on the left, under the HUD, beside the grid's left wall and above the boosters.
            Engine::GameObject* row = WB::Element("Animals", root.transform(), {SIDE + 20, SLOTS * STEP}, {});
            // Anchored to the top left corner. Half the column's size is added to the margins, as
            // the position is that of its centre: x is 140 / 2 + 10 = 80 and y is -(220 + 540 / 2)
            // = -490.
            if (Engine::RectTransform* rect = WB::RectOf(row)) {
                rect->SetAnchors({0, 1}, {0, 1});
                rect->SetAnchoredPosition({(SIDE + 20) / 2 + 10, -(220 + SLOTS * STEP / 2)});
            }
            row->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.35f});
            for (int i = 0; i < SLOTS; ++i) {
                // Centres the column on its parent: slot 0 sits at 1.5 * 135 = 202.5, slot 3 at
                // -202.5. Adding from top to bottom makes the list index match the order on
                // screen.
                const Engine::Vector2 at{0, ((SLOTS - 1) / 2.f - static_cast<float>(i)) * STEP};
                Engine::GameObject* frame =
                    WB::TintedBox("Frame " + std::to_string(i + 1), row->transform(), {SIDE, SIDE}, at,
                                  {0.15f, 0.18f, 0.3f, 1});
                Engine::Image* slot = WB::Picture("Freed animal", frame->transform(), {SIDE - 10, SIDE - 10});
                slot->SetRaycastTarget(false);
                WB::Caption("Name", slot->transform(), {SIDE - 16, SIDE - 30}, {}, 28, "", PICTURE_TEXT, 16);
                view->_animals.emplace_back(slot);
            }
        },
        true);
}

// Looks up view and model, hides the slots and restarts filling at slot 0. On failure the view is
// left null, and SetAnimal then does nothing.
void AnimalsPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<AnimalsView>() : nullptr;
    _animalData = _DataModels ? _DataModels->GetModelAs<AnimalsData>(ModelsId::AnimalsData) : nullptr;
    if (!_view || !_animalData) {
        Engine::Debug::LogError("AnimalsPresenter: the view or the animals are missing; the freed animals do not show");
        _view = nullptr;
        return;
    }
    _viewObject->SetActive(true);
    _view->ResetAnimalVisibility();
    _animalIndex = 0;
}

void AnimalsPresenter::OnEnable() {
    Presenter::OnEnable();
    if (_Dispatcher) _Dispatcher->AddListener(AnimalsData::ACHIEVED_ANIMAL, this, &AnimalsPresenter::SetAnimal);
}

void AnimalsPresenter::OnDisable() {
    if (_Dispatcher) _Dispatcher->RemoveListener(AnimalsData::ACHIEVED_ANIMAL, this, &AnimalsPresenter::SetAnimal);
    Presenter::OnDisable();
}

void AnimalsPresenter::SetAnimal() {
    if (!_view) return;
    const AnimalData* animal = _animalData->CurrentCollectedAnimal();
    if (!animal) return;
    _view->SetAnimalSprite(_animalIndex, animal->Image, AnimalName(animal->Id));
    // The index stops at the last slot. With four slots the fourth animal goes to index 3, and a
    // further one would replace it there instead of running past the end.
    if (_animalIndex < _view->GetAnimalsLength() - 1) ++_animalIndex;
}

Engine::Template AnimalsPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<AnimalsPresenter>("AnimalsPresenter", AnimalsView::PlaceholderTemplate(), true);
}

}  // namespace Bubble
