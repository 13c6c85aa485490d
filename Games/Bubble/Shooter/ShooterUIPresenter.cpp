/*
 * Shows the shooter's two balls and keeps their pictures in step with the game's models. A click
 * runs through the view's Tap into ExchangeBubbles, while dispatcher events bring the first
 * colours, each shot and a loaded booster. Exchanges and new balls run on two countdown timers: a
 * start method records the end points, Update lowers the timers, StepAnimations places the parts,
 * and EndExchange or EndGeneration settles the result. _wasSwapped tells which slot image is at
 * the shooter, and GameData's IsExchangingBubbles blocks a further exchange. A null _view means
 * that setup failed, and it stops the work everywhere.
 */
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

// Turns about z relative to the parent, and skips a holder that is not assigned.
void SetLocalAngle(Engine::Transform* t, float degrees) {
    if (t) t->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
}

// Gives the world position, or the origin for a missing part, so callers need no check of their
// own.
Engine::Vector3 PositionOf(const Engine::Component* part) {
    return part ? part->transform()->position() : Engine::Vector3{};
}

}  // namespace

// ---- ShooterUIView

void ShooterUIView::OnEnable() {
    if (Engine::Button* button = _exchangeButton.Get()) button->onClick.Add(this, &ShooterUIView::PressedExchange);
}

// Takes back the listener OnEnable added, so that turning the object off and on does not leave a
// second one.
void ShooterUIView::OnDisable() {
    if (Engine::Button* button = _exchangeButton.Get()) button->onClick.Remove(this, &ShooterUIView::PressedExchange);
}

void ShooterUIView::InitializeView() {
    gameObject()->SetActive(true);
    SetVisible(_generatedBubble.Get(), false);
}

// The flag is kept beside the button's own state because Tap tests it: a call to Tap that does not
// come from the button is refused as well.
void ShooterUIView::SetButtonInteractable(bool interactable) {
    _interactable = interactable;
    if (Engine::Button* button = _exchangeButton.Get()) button->SetInteractable(interactable);
}

// A missing panel gives a default rectangle; PlaceShooter tests the panel first and then leaves
// the stored area as it was.
Engine::Rect ShooterUIView::GetShooterUiPanelRect() const {
    const Engine::RectTransform* panel = _shooterUIPanel.Get();
    // The controls are on a screen canvas: its units are the screen's pixels, whatever the world's camera.
    return panel ? Engine::RectTransformUtility::ScreenRect(panel) : Engine::Rect{};
}

// Without a main camera the pivot's screen position is returned unconverted.
Engine::Vector3 ShooterUIView::ShootGenerationPoint() const {
    const Engine::Vector3 screen = PositionOf(_shootGenerationPivot.Get());
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return screen;
    // The controls are drawn in screen pixels; the ball lives in the world the camera shows.
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The ball belongs in the plane z = 0, so the depth that comes out of the conversion is
    // dropped.
    world.z = 0;
    return world;
}

// Gives the cannon a short punch in scale, one twentieth of its present size for half a second.
void ShooterUIView::DoCharacterShootAnimation() {
    Engine::Image* part = _characterShootPart.Get();
    if (!part) return;
    // A punch still running is completed before the scale is read below; otherwise a quick second
    // shot would take a half-punched scale as its base.
    if (_hasPunch) _punch.Complete();
    const Engine::Vector3 size = part->transform()->localScale();
    _punch = Engine::Tween::PunchScale(part->transform(), size * PUNCH_ANIMATION_STRENGTH, SHOOT_ANIMATION_TIME, 10, 1);
    _hasPunch = true;
}

// Calls SetActive only on a real change, so repeated calls with the same value do nothing.
void ShooterUIView::SetVisible(Engine::Component* part, bool visible) {
    if (part && part->gameObject()->activeSelf() != visible) part->gameObject()->SetActive(visible);
}

// Missing values leave the previous picture in place. The tint replaces the whole colour, alpha
// included, so a caller that wants a transparent image must set the alpha afterwards, as
// GenerateAnimation does.
void ShooterUIView::SetBubblePicture(Engine::Image* image, const BubbleDataValues* values, bool half) {
    if (!image || !values) return;
    image->SetSprite(half ? values->BubbleHalfSprite : values->BubbleSprite);
    image->SetColor(values->Color);
    if (Engine::Text* name = image->GetComponentInChildren<Engine::Text>(true))
        name->SetText(BubbleItem::ColorName(values->Type));
}

// Tints the image with the first key of the trial gradient, or white when the gradient has no
// keys. Every type other than GoldBall is labelled SONIC, which fits the two types SetBoosterBall
// sends here.
void ShooterUIView::SetBoosterPicture(Engine::Image* image, const BoosterDataValues* values) {
    if (!image || !values) return;
    image->SetSprite(values->BoosterSprite);
    const auto& keys = values->TrialGradient.colorKeys();
    image->SetColor(keys.empty() ? Engine::Color::White() : keys.front().color);
    if (Engine::Text* name = image->GetComponentInChildren<Engine::Text>(true))
        name->SetText(values->Type == BoosterId::GoldBall ? "GOLD" : "SONIC");
}

namespace {

// A round slot with the name of its colour across it.
Engine::Image* Slot(const std::string& name, Engine::Transform* parent, float side, Engine::Vector2 at) {
    Engine::Image* image = WB::Picture(name, parent, {side, side}, at);
    image->SetColor(Engine::Color::White());
    WB::FitLabel("Colour", image->transform(), {side - 12, side / 2}, {}, 34, "", {0.05f, 0.05f, 0.1f, 1});
    return image;
}

}  // namespace

// Builds the controls from plain pictures and fills in the view's references, so the presenter can
// run over it. Positions under the panel are relative to it, in the panel's own units.
Engine::Template ShooterUIView::PlaceholderTemplate() {
    return Engine::Template(
        "Shooter controls",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<ShooterUIView>();
            // The whole band across the bottom, the booster column's beside the shooter too: the aim
            // ignores a touch in it, so that a tap on a booster or on SWAP never fires a ball.
            Engine::GameObject* panel = WB::Element("Panel", root.transform(), {1080, 580}, {0, 290});
            // The panel is tied to the middle of the bottom edge. Its height is 580, so an offset
            // of 290 to its centre puts its lower side on the edge of the screen. The position is
            // set again after the anchors because it is measured from them.
            if (Engine::RectTransform* rect = WB::RectOf(panel)) {
                rect->SetAnchors({0.5f, 0}, {0.5f, 0});
                rect->SetAnchoredPosition({0, 290});
            }
            view->_shooterUIPanel = WB::RectOf(panel);
            Engine::Transform* t = panel->transform();
            view->_characterBody = WB::Picture("Character", t, {180, 140}, {-230, -180});
            view->_characterBody->SetColor({0.35f, 0.55f, 0.85f, 1});
            view->_characterShootPart = WB::Picture("Cannon", t, {90, 150}, {0, -150});
            view->_characterShootPart->SetColor({0.3f, 0.3f, 0.4f, 1});
            // Both holders turn about one centre: at 0 degrees the first one's ball is in the
            // shooter's slot, above, and the second one's in the next slot, to the right.
            constexpr float RADIUS = 160, BALL = 120;
            // With this centre and radius the first ball stands at (0, 10) and the second at (160,
            // -150) in the panel. The balls are children of their holders, so turning a holder by
            // 90 degrees carries its ball a quarter of the circle.
            const Engine::Vector2 centre{0, -150};
            Engine::GameObject* first = WB::Element("First holder", t, {1, 1}, centre);
            Engine::GameObject* second = WB::Element("Second holder", t, {1, 1}, centre);
            view->_firstAnimationPivot = first->transform();
            view->_secondAnimationPivot = second->transform();
            view->_firstBubble = Slot("First ball", first->transform(), BALL, {0, RADIUS});
            view->_secondBubble = Slot("Second ball", second->transform(), BALL, {RADIUS, 0});
            for (auto [half, original, holder] :
                 {std::tuple{&view->_firstBubbleBicolor, &view->_firstBubbleBicolorOriginal, view->_firstBubble.Get()},
                  std::tuple{&view->_secondBubbleBicolor, &view->_secondBubbleBicolorOriginal, view->_secondBubble.Get()}}) {
                *half = Slot("Second colour", holder->transform(), BALL / 2, {BALL / 4, 0});
                *original = Slot("First colour", holder->transform(), BALL / 2, {-BALL / 4, 0});
                // The halves stay hidden until SetBoosterBall loads a Bicolor ball. Each is 60
                // wide and sits 30 to one side, so the pair covers the 120 of the ball.
                SetVisible(half->Get(), false);
                SetVisible(original->Get(), false);
            }
            view->_generationPivot = WB::Element("New ball start", t, {1, 1}, {330, -250})->transform();
            view->_generatedBubble = Slot("New ball", t, BALL, {330, -250});
            // This point hangs from the first holder and so turns away with it in an exchange;
            // EndExchange moves it back to the shooter's slot each time.
            view->_shootGenerationPivot = WB::Element("Ball start", first->transform(), {1, 1}, {0, RADIUS})->transform();
            view->_exchangeButton = WB::LabelledButton("Exchange", t, {200, 90}, {230, 30}, {0.95f, 0.8f, 0.25f, 1},
                                                       "SWAP", 40, Engine::Color{0.1f, 0.1f, 0.2f, 1});
        },
        true);
}

// ---- ShooterUIPresenter

void ShooterUIPresenter::Awake() {
    _wasSwapped = false;
    Presenter::Awake();
    InitializeView();
}

// Collects the view and the models. If one is missing, _view is cleared too, so the other methods
// need to test only _view before they use any model.
void ShooterUIPresenter::InitializeView() {
    _view = _viewObject ? _viewObject->GetComponent<ShooterUIView>() : nullptr;
    _gameData = dynamic_cast<GameData*>(_GameData);
    _bubbleData = _DataModels ? _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    if (!_view || !_gameData || !_bubbleData || !_boosterData) {
        Engine::Debug::LogError("ShooterUIPresenter: the view or a model is missing; the balls cannot be exchanged");
        _view = nullptr;
        return;
    }
    // From here a tap that the view accepts ends in ExchangeBubbles.
    _view->SetActions([this] { ExchangeBubbles(); });
    PlaceShooter();
}

void ShooterUIPresenter::Start() {
    // In a loaded scene the camera wakes after the composition root that made this presenter.
    PlaceShooter();
    Show();
}

// Publishes the ball's starting point and the controls' area through GameData. It runs from both
// Awake and Start, and the later call overwrites values taken before the camera was ready.
void ShooterUIPresenter::PlaceShooter() {
    if (!_view) return;
    if (_view->_shootGenerationPivot) _gameData->ShootGenerationPivot = _view->ShootGenerationPoint();
    if (_view->_shooterUIPanel) _gameData->ShooterUIArea = _view->GetShooterUiPanelRect();
}

void ShooterUIPresenter::Show() {
    if (_view) _view->InitializeView();
}

// Each listener added here has its match in OnDisable; an event added to one must be added to the
// other.
void ShooterUIPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(ShooterGeneratorPresenter::INITIAL_SHOOT_BUBBLES, this, &ShooterUIPresenter::UpdateBubbles);
    _Dispatcher->AddListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this, &ShooterUIPresenter::ShootAnimation);
    _Dispatcher->AddListener(USE_BALL_BOOSTER, this, &ShooterUIPresenter::SetBoosterBall);
}

void ShooterUIPresenter::OnDisable() {
    if (_Dispatcher) {
        _Dispatcher->RemoveListener(ShooterGeneratorPresenter::INITIAL_SHOOT_BUBBLES, this, &ShooterUIPresenter::UpdateBubbles);
        _Dispatcher->RemoveListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this, &ShooterUIPresenter::ShootAnimation);
        _Dispatcher->RemoveListener(USE_BALL_BOOSTER, this, &ShooterUIPresenter::SetBoosterBall);
    }
    Presenter::OnDisable();
}

// States not listed leave the button as it was. Shoot turns it on even after SetBoosterBall has
// turned it off, which matters because a booster shot starts no new-ball animation whose end would
// do so.
void ShooterUIPresenter::ChangedState(State state) {
    if (!_view) return;
    switch (state) {
        case State::InitScreen:
            _view->SetButtonInteractable(false);
            break;
        case State::WaitFirstShoot:
            _view->SetButtonInteractable(true);
            break;
        case State::Shoot:
            _view->SetButtonInteractable(true);
            _view->DoCharacterShootAnimation();
            break;
        default:
            break;
    }
}

// The image now at the shooter. It is the second one after an odd number of finished exchanges,
// because the images trade places and their colours stay on them. The answer changes only in
// EndExchange, not when the turn starts.
Engine::Image* ShooterUIPresenter::GetFirstImage() const {
    if (!_view) return nullptr;
    return (_wasSwapped ? _view->_secondBubble : _view->_firstBubble).Get();
}

Engine::Image* ShooterUIPresenter::GetSecondImage() const {
    if (!_view) return nullptr;
    return (_wasSwapped ? _view->_firstBubble : _view->_secondBubble).Get();
}

void ShooterUIPresenter::UpdateBubbles() {
    if (!_view) return;
    ShooterUIView::SetBubblePicture(GetFirstImage(), _bubbleData->GetBubbleData(_bubbleData->ShootData()._type));
    ShooterUIView::SetBubblePicture(GetSecondImage(),
                                    _bubbleData->GetBubbleData(_bubbleData->WaitBubbleShootData()._type));
}

void ShooterUIPresenter::ResetRotation(std::initializer_list<Engine::Component*> parts) {
    for (Engine::Component* part : parts)
        if (part) part->transform()->SetRotation(Engine::Quaternion::Identity());
}

// Only the colours of the two balls are swapped in the model; the ball object already in the
// shooter stays and is dressed in its new colour. The slot images are not repainted, since the
// turning holders bring the right picture to each place.
void ShooterUIPresenter::ExchangeBubbles() {
    if (!_view || _gameData->IsExchangingBubbles || blockedForTutorial) return;
    BubbleShootData& shooter = _bubbleData->ShootData();
    BubbleShootData& next = _bubbleData->WaitBubbleShootData();
    std::swap(shooter._type, next._type);
    ShooterGeneratorPresenter::DressShootBubble(shooter._bubble, *_bubbleData, shooter._type);
    if (_Dispatcher) {
        _Dispatcher->Invoke(EXCHANGE_BUBBLES);
        _Dispatcher->Invoke<std::string>(StateData::TUTORIAL_NOTICE, TUTORIAL_EXCHANGE);
    }
    if (_AudioController) _AudioController->PlaySoundEffect(SWITCH_SOUND);
    ExchangeAnimation();
    // Set after the exchange, so the first one in a tutorial goes through and later ones are
    // refused.
    if (_gameData->IsTutorial) blockedForTutorial = true;
}

// Runs when a ball has been fired. A normal shot brings in a new next ball and turns the waiting
// one up to the shooter; a booster shot leaves both colours where they are and only repaints the
// slot.
void ShooterUIPresenter::ShootAnimation() {
    if (!_view) return;
    for (Engine::Image* half : {_view->_firstBubbleBicolor.Get(), _view->_firstBubbleBicolorOriginal.Get(),
                                _view->_secondBubbleBicolor.Get(), _view->_secondBubbleBicolorOriginal.Get()})
        ShooterUIView::SetVisible(half, false);
    if (_boosterData->IsBoosterActive()) {
        // The booster ball is spent: the slot shows the shooter's colour again.
        _slotBooster = BoosterId::None;
        ShooterUIView::SetBubblePicture(GetFirstImage(), _bubbleData->GetBubbleData(_bubbleData->ShootData()._type));
        return;
    }
    GenerateAnimation();
    ExchangeAnimation();
}

// Starts the flight of a new ball to the next slot. The fired slot's image is hidden and takes the
// new colour at once, then is carried to the next slot unseen by the exchange that ShootAnimation
// starts. The exchange takes 0.2 s and the flight 0.3 s, so the image is already in place when
// EndGeneration shows it instead of the flying one.
void ShooterUIPresenter::GenerateAnimation() {
    // An unfinished flight is ended first, because _hiddenSlot holds one image: overwriting it
    // would leave the earlier slot hidden.
    if (_generationAnimation >= 0) EndGeneration();
    const BubbleDataValues* next = _bubbleData->GetBubbleData(_bubbleData->WaitBubbleShootData()._type);
    Engine::Image* fired = GetFirstImage();
    Engine::Image* flying = _view->_generatedBubble.Get();
    ShooterUIView::SetVisible(flying, true);
    ShooterUIView::SetVisible(fired, false);
    ShooterUIView::SetBubblePicture(fired, next);
    ShooterUIView::SetBubblePicture(flying, next);
    _hiddenSlot = fired;
    _generatedFrom = PositionOf(_view->_generationPivot.Get());
    // Taken as a fixed world position now, since the image there is about to turn away to the
    // shooter.
    _generatedTo = PositionOf(GetSecondImage());
    if (flying) {
        // The ball starts transparent. This comes after the picture is set, because the tint would
        // overwrite the alpha.
        Engine::Color c = flying->color();
        c.a = 0;
        flying->SetColor(c);
        flying->transform()->SetPosition(_generatedFrom);
    }
    if (_AudioController) _AudioController->PlaySoundEffect(SHOOT_SOUND);
    _view->SetButtonInteractable(false);
    _gameData->IsExchangingBubbles = true;
    _generationAnimation = GENERATE_ANIMATION_TIME;
}

void ShooterUIPresenter::ExchangeAnimation() {
    // Ending a running exchange flips _wasSwapped, so this must come before the flag is read
    // below.
    if (_exchangeAnimation >= 0) EndExchange();
    const bool w = _wasSwapped;
    _secondFrom = _secondAngle;
    // From rest the second holder turns from 0 to 90, which brings its ball from the right to the
    // top, while the first turns from 0 to 270 and ends on the right. The next exchange takes both
    // to 360, their starting places. The one after takes the second back from 360 to 90 and the
    // first on from 360 to 630, the same place as 270.
    _secondTo = w ? 360.f : 90.f;
    _firstFrom = _firstAngle;
    _firstTo = _firstAngle + (w ? 90.f : 270.f);
    _gameData->IsExchangingBubbles = true;
    _exchangeAnimation = EXCHANGE_ANIMATION_TIME;
}

void ShooterUIPresenter::EndExchange() {
    // The timer goes negative first, so StepAnimations uses the final angles set here and does not
    // interpolate over them.
    _exchangeAnimation = -1;
    _firstAngle = _firstTo;
    _secondAngle = _secondTo;
    StepAnimations();
    _gameData->IsExchangingBubbles = false;
    // Flipped before GetFirstImage is asked below, so that it names the ball that has just
    // arrived. The holders have been placed by then, and its position is the shooter's slot.
    _wasSwapped = !_wasSwapped;
    if (_view && _view->_shootGenerationPivot) {
        _view->_shootGenerationPivot->SetPosition(PositionOf(GetFirstImage()));
        _gameData->ShootGenerationPivot = _view->ShootGenerationPoint();
    }
}

// Swaps the flying image for the slot's own one, which has the same colour. GenerateAnimation also
// calls it to cut a flight short.
void ShooterUIPresenter::EndGeneration() {
    _generationAnimation = -1;
    StepAnimations();
    if (_view) {
        ShooterUIView::SetVisible(_hiddenSlot.Get(), true);
        if (Engine::Image* flying = _view->_generatedBubble.Get()) {
            ShooterUIView::SetVisible(flying, false);
            flying->transform()->SetPosition(_generatedFrom);
        }
        // With a booster active the button stays off, because an exchange would change the ball
        // under it.
        if (_boosterData->IsBoosterNotActive()) _view->SetButtonInteractable(true);
    }
    _hiddenSlot = nullptr;
    _gameData->IsExchangingBubbles = false;
}

// Places the holders and the new ball for the time the running animations have reached.
void ShooterUIPresenter::StepAnimations() {
    if (!_view) return;
    if (_exchangeAnimation >= 0) {
        // Goes from 0 at the start to 1 at the end. With 0.15 s of the 0.2 s left it is 0.25, so a
        // first exchange has its holders at 67.5 and 22.5 degrees.
        const float t = 1 - _exchangeAnimation / EXCHANGE_ANIMATION_TIME;
        _firstAngle = _firstFrom + (_firstTo - _firstFrom) * t;
        _secondAngle = _secondFrom + (_secondTo - _secondFrom) * t;
    }
    SetLocalAngle(_view->_firstAnimationPivot.Get(), _firstAngle);
    SetLocalAngle(_view->_secondAnimationPivot.Get(), _secondAngle);
    // The balls turn with their holders, so their world rotation is reset after the angles are
    // set, to keep the pictures and names upright along the arc.
    ResetRotation({_view->_firstBubble.Get(), _view->_firstBubbleBicolor.Get(), _view->_secondBubble.Get(),
                   _view->_secondBubbleBicolor.Get()});
    if (_generationAnimation >= 0) {
        if (Engine::Image* flying = _view->_generatedBubble.Get()) {
            const float t = 1 - _generationAnimation / GENERATE_ANIMATION_TIME;
            flying->transform()->SetPosition(Engine::Vector3::Lerp(_generatedFrom, _generatedTo, t));
            Engine::Color c = flying->color();
            c.a = t;
            flying->SetColor(c);
        }
    }
}

void ShooterUIPresenter::Update() {
    const float dt = Engine::Time::deltaTime();
    // Clamping to exactly 0 makes the equality tests below reliable, and -1 for an idle timer
    // never matches them. The parts are placed before the end methods run, so a long frame still
    // finishes at the end position.
    if (_exchangeAnimation >= 0) _exchangeAnimation = std::max(_exchangeAnimation - dt, 0.f);
    if (_generationAnimation >= 0) _generationAnimation = std::max(_generationAnimation - dt, 0.f);
    StepAnimations();
    if (_exchangeAnimation == 0) EndExchange();
    if (_generationAnimation == 0) EndGeneration();
}

// Shows the loaded booster in the shooter's slot. Bicolor lays two half pictures over the ball,
// while the other two repaint the ball itself; ShootAnimation undoes both. The button goes off for
// every id, even one that changes no picture.
void ShooterUIPresenter::SetBoosterBall(BoosterId boosterId) {
    if (!_view) return;
    const BoosterDataItem item = _boosterData->GetBoosterData(boosterId);
    switch (boosterId) {
        case BoosterId::Bicolor: {
            _slotBooster = boosterId;
            // The halves belong to a slot image, so the pair must come from the same slot
            // GetFirstImage would give.
            const bool first = !_wasSwapped;
            Engine::Image* half = (first ? _view->_firstBubbleBicolor : _view->_secondBubbleBicolor).Get();
            Engine::Image* original =
                (first ? _view->_firstBubbleBicolorOriginal : _view->_secondBubbleBicolorOriginal).Get();
            ShooterUIView::SetVisible(half, true);
            ShooterUIView::SetVisible(original, true);
            ShooterUIView::SetBubblePicture(half, item.SubColorData, true);
            ShooterUIView::SetBubblePicture(original, item.OriginalColorData, true);
            break;
        }
        case BoosterId::GoldBall:
        case BoosterId::SuperSonic:
            _slotBooster = boosterId;
            ShooterUIView::SetBoosterPicture(GetFirstImage(), item.BoosterData);
            break;
        default:
            break;
    }
    _view->SetButtonInteractable(false);
}

Engine::Template ShooterUIPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<ShooterUIPresenter>("Shooter UI", ShooterUIView::PlaceholderTemplate());
}

}  // namespace Bubble
