/*
 * Runs the booster bar of a bingo match and the three panels its boosters open. Fill values arrive
 * by notice and add up in the bar's view; a full bar makes the presenter draw the game's next
 * booster into a free button. A tap travels from button to view to presenter, which applies the
 * effect at once or raises an opening notice for a panel's presenter. Meanwhile other boosters are
 * blocked and the shared TimerData is paused. A panel counts as open while its view object is
 * active, so a presenter that announces its own close must hide the panel first.
 */
#include "Games/Bingo/Boosters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/BallCaller.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/GameSoundsType.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;
namespace E = EventConstants;

namespace {

// Side of a button and of the slot drawn behind it. The bar's spacing depends on it: four buttons
// sit 127.5 apart, which leaves 15.5 between neighbours.
constexpr float BUTTON = 112;
constexpr Engine::Color INK{0.1f, 0.1f, 0.2f, 1};
constexpr Engine::Color PANEL{0.06f, 0.06f, 0.18f, 0.96f};
constexpr Engine::Color GOLD{1, 0.8f, 0.2f, 1};

// The booster panels stand over the ball row and leave the cards free to tap.
constexpr Engine::Vector2 PANEL_SIZE{1000, 400};
constexpr Engine::Vector2 PANEL_POSITION{0, 600};

// Drops the fraction towards zero, so a configured 9.8 seconds shows and scores as 9.
int WholePart(float value) {
    return static_cast<int>(std::trunc(value));
}

// The tween keeps a raw pointer to the group, so the group has to outlive it; the callers here
// name the group as the tween's target.
Engine::Tween FadeGroup(Engine::CanvasGroup* group, float to, float duration) {
    return Engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to, duration);
}

// An empty reference is skipped, so a view built without this part still works. SetLabel follows
// the same rule.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// A candidate ball has no time to run out.
void HideTimeLeft(BallItem& ball) {
    ball._specialBall = true;
    if (Engine::Image* timeLeft = ball._timerImage.Get()) timeLeft->gameObject()->SetActive(false);
    // The child is looked up by name, so this string has to match the one used in the ball's
    // template; a ball without that child is left as it is.
    if (Engine::Transform* back = ball.transform()->Find("TimeLeftBack")) back->gameObject()->SetActive(false);
}

template <class V>
V* ViewOf(Engine::GameObject* object) {
    // Gives null both for a missing object and for an object without the component, which is why
    // the presenters test their view before using it.
    return object ? object->GetComponent<V>() : nullptr;
}

// A panel over the cards, its title and tip on top.
Engine::GameObject* PanelBox(Engine::GameObject& root, Engine::Vector2 size, Engine::Vector2 position,
                             Engine::Ref<Engine::Text>& title, Engine::Ref<Engine::Text>& tip) {
    // The root is stretched while the box has a fixed size and place. Title and tip hang from the
    // box's top edge: with a height of 400 they sit at 150 and 85 above its centre.
    WB::Stretch(&root);
    Engine::GameObject* box = WB::TintedBox("Box", root.transform(), size, position, PANEL);
    Engine::Transform* t = box->transform();
    title = WB::FitLabel("Title", t, {size.x - 60, 80}, {0, size.y / 2 - 50}, 56, "", GOLD);
    tip = WB::FitLabel("Tip", t, {size.x - 60, 56}, {0, size.y / 2 - 115}, 38, "");
    return box;
}

}  // namespace

// ---- the looks ----

const BoosterButtonData* BoosterData::GetButtonConfig(BoosterType type) const {
    // A linear search where the first match wins. BoosterType::None has no record in the shipped
    // table, so it gives null. The pointer leads into the table and lasts only as long as the
    // table is neither changed nor destroyed.
    for (const BoosterButtonData& record : Boosters)
        if (record.Type == type) return &record;
    return nullptr;
}

std::shared_ptr<const BoosterData> BoosterData::Shipped() {
    // Built once, on the first call, and then shared by the buttons of the template, so a pointer
    // from GetButtonConfig stays good for the rest of the run.
    static const std::shared_ptr<const BoosterData> data = [] {
        auto d = std::make_shared<BoosterData>();
        d->Boosters = {
            {BoosterType::GoldBall, GOLD, GOLD, "Gold ball"},
            {BoosterType::FreeMark, {0.35f, 0.8f, 0.45f, 1}, {0.35f, 0.8f, 0.45f, 1}, "Free mark"},
            {BoosterType::DoubleScore, {0.9f, 0.3f, 0.6f, 1}, {0.9f, 0.3f, 0.6f, 1}, "x2 points"},
            {BoosterType::GGMark, {0.55f, 0.75f, 1, 1}, {0.55f, 0.75f, 1, 1}, "GG mark"},
            {BoosterType::BonusTime, {0.4f, 0.85f, 1, 1}, {0.4f, 0.85f, 1, 1}, "+10 s"},
            {BoosterType::DoubleFreeMark, {0.2f, 0.65f, 0.35f, 1}, {0.2f, 0.65f, 0.35f, 1}, "2 free marks"},
        };
        return std::shared_ptr<const BoosterData>(d);
    }();
    return data;
}

// ---- one button ----

void BoosterButton::Initialize(std::function<void(BoosterButton*)> applyBooster) {
    _applyBooster = std::move(applyBooster);
    if (Engine::Button* button = _button.Get()) {
        // The view initializes its buttons at each enabling. Removing the listener before adding
        // it keeps a single one registered; otherwise one tap would apply the booster several
        // times.
        button->onClick.Remove(this, &BoosterButton::ActionButton);
        button->onClick.Add(this, &BoosterButton::ActionButton);
    }
}

void BoosterButton::SetBoosterButton(BoosterType type) {
    _boosterType = type;
    // None leaves the button hidden and still free, so a later booster can take it.
    if (type == BoosterType::None) return;
    _isEnable = true;
    const BoosterButtonData* look = _data ? _data->GetButtonConfig(type) : nullptr;
    // A type without a record still gets its button shown, with the colour and caption the button
    // had before.
    if (look) {
        if (Engine::Image* image = _buttonImage.Get()) image->SetColor(look->BoosterImage);
        SetLabel(_caption, look->Caption);
    }
    gameObject()->SetActive(true);
    AnimateBoosterButton();
    SetShown(_effect, true);
}

void BoosterButton::AnimateBoosterButton() {
    Engine::Transform* t = transform();
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    // Returning to full size first gives the punch a known starting scale, even when an earlier
    // punch was cut short. The two steps take 0.7 seconds together.
    sequence.Append(Engine::Tween::Scale(t, 1.0f, 0.2f));
    sequence.Append(Engine::Tween::PunchScale(t, {0.3f, 0.3f, 0}, 0.5f, 0, 0.2f));
    sequence.SetTarget(this);
    sequence.Play();
}

void BoosterButton::ActionButton() {
    // The callback has to run before the type is cleared, because the presenter reads
    // GetBoosterType from this button to choose the effect.
    if (_applyBooster) _applyBooster(this);
    // Used up whatever the booster did.
    _boosterType = BoosterType::None;
    gameObject()->SetActive(false);
    // From here on SetNewBooster sees the button as free and may hand it out again.
    _isEnable = false;
    SetShown(_effect, false);
}

void BoosterButton::SetInteractable(bool interactable) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(interactable);
}

bool BoosterButton::IsInteractable() const {
    const Engine::Button* button = _button.Get();
    // A button component that is missing counts as not tappable.
    return button && button->interactable();
}

Engine::Template BoosterButton::PlaceholderTemplate(int index) {
    return Engine::Template(
        "BoosterButton" + std::to_string(index),
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WB::RectOf(&root)) rect->SetSizeDelta({BUTTON, BUTTON});
            auto* booster = root.AddComponent<BoosterButton>();
            // The glow is 12 wider and higher than the button, so a rim of 6 shows on each side.
            booster->_effect = WB::TintedBox("Glow", root.transform(), {BUTTON + 12, BUTTON + 12}, {0, 0},
                                             {1, 1, 0.6f, 0.45f});
            booster->_buttonImage = root.AddComponent<Engine::Image>();
            booster->_button = root.AddComponent<Engine::Button>();
            booster->_button->SetTargetGraphic(booster->_buttonImage.Get());
            booster->_caption =
                WB::Caption("Name", root.transform(), {BUTTON - 8, BUTTON - 16}, {0, 0}, 34, "", INK, 24);
            booster->_data = BoosterData::Shipped();
            // A button starts hidden and appears when SetBoosterButton gives it a type.
            root.SetActive(false);
        },
        true);
}

// ---- the bar ----

void BoostersView::OnEnable() {
    // Enabling the bar starts with hidden buttons and connects their taps to this view. Going
    // through the view's ApplyBooster rather than straight to the presenter is what keeps the
    // count of held boosters right.
    for (const Engine::Ref<BoosterButton>& ref : _buttons) {
        BoosterButton* button = ref.Get();
        if (!button) continue;
        button->gameObject()->SetActive(false);
        button->Initialize([this](BoosterButton* tapped) { ApplyBooster(tapped); });
    }
}

#ifdef ZUV_DEVELOPER_TOOLS
void BoostersView::Update() {
    // Developer keys: X fills as a perfect mark with one card, C empties.
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('x'))) FillBoosterBar(0.75f);
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('c'))) EmptyBar();
}
#endif

void BoostersView::SetActions(std::function<void()> getBooster, std::function<void(BoosterButton*)> applyBooster,
                              std::function<void()> soundOnComplete, int numberOfBingoCards) {
    // Despite its name this callback returns nothing: it asks the owner to deal a booster, and the
    // owner answers through SetNewBooster.
    _getBoosterType = std::move(getBooster);
    _applyBooster = std::move(applyBooster);
    _soundOnComplete = std::move(soundOnComplete);
    _numberOfBingoCards = static_cast<float>(numberOfBingoCards);
}

void BoostersView::Show() {
    gameObject()->SetActive(true);
}

void BoostersView::Hide() {
    // Switches off the double-score button as well, which SetInteractable(false) leaves tappable.
    for (const Engine::Ref<BoosterButton>& button : _buttons)
        if (BoosterButton* b = button.Get()) b->SetInteractable(false);
    gameObject()->SetActive(false);
}

void BoostersView::SetInteractable(bool interactable) {
    // Double score opens no panel, so it stays tappable while another booster's panel has the rest
    // blocked. The exception goes by the button's current type, so a button whose type is already
    // None is blocked like the others.
    for (const Engine::Ref<BoosterButton>& button : _buttons)
        if (BoosterButton* b = button.Get())
            b->SetInteractable(interactable || b->GetBoosterType() == BoosterType::DoubleScore);
}

void BoostersView::SetNewBooster(BoosterType type) {
    // Takes the first free button in list order. When none is free the booster is dropped without
    // a notice; the cap in FillBoosterBar is there to stop the bar before that.
    for (const Engine::Ref<BoosterButton>& button : _buttons) {
        BoosterButton* b = button.Get();
        if (b && !b->IsEnable()) {
            b->SetBoosterButton(type);
            return;
        }
    }
}

Engine::Tween BoostersView::FillTo(float value, float duration) {
    Engine::Image* bar = _fillBar.Get();
    // Without a bar picture an empty call of the same length stands in, so the sequences keep
    // their timing and a completion callback can still be attached.
    if (!bar) return Engine::Tween::DelayedCall(duration, [] {}, false);
    return Engine::Tween::To(
        bar, [bar] { return bar->fillAmount(); }, [bar](float amount) { bar->SetFillAmount(amount); }, value,
        duration);
}

void BoostersView::FinishAnimation() {
    // The running sequence is brought to its end before a new one starts, so two animations never
    // write the bar at once. The flag tells whether a sequence has been made at all.
    if (_hasSequence) _sequence.Complete();
    _hasSequence = false;
}

// Adds to the stored fill and animates the bar towards it. The stored amount changes at once while
// the picture follows, so quick calls add up correctly. From 0.5, a value of 0.25 gives 0.75 and a
// one-second fill; a further 0.5 gives 1.25, which deals a booster and goes back to 0.
void BoostersView::FillBoosterBar(float value) {
    // Tested before the cap, so a negative value empties the bar even when the player holds the
    // maximum.
    if (value < 0) {
        EmptyBar();
        return;
    }
    // At the cap nothing is added: fills are lost, not saved, until a held booster is used.
    if (_boostersCount >= MaxHeld()) return;
    FinishAnimation();
    _sequence = Engine::Tween::NewSequence();
    _hasSequence = true;
    // After a full bar the stored amount is still 0 here, so this puts the picture at the bottom
    // in a hundredth of a second before the new fill rises from there.
    if (_goingToZero) _sequence.Append(FillTo(_fillAmount, 0.01f));
    _goingToZero = false;
    // The value is added after the reset step above was queued; the other way round the bar would
    // jump to the new amount and show no rise.
    _fillAmount += value;
    if (_fillAmount < 1) {
        _sequence.Append(FillTo(_fillAmount, 1));
        _sequence.Play();
        return;
    }
    // The sound waits for the picture to reach the top, while the booster itself is dealt below
    // without waiting for the animation.
    _sequence.Append(FillTo(1, 1).OnComplete([this] {
        if (_soundOnComplete) _soundOnComplete();
    }));
    // What passes the top is lost.
    _fillAmount = 0;
    // Deals into a free button before the count goes up. The count, not the buttons, decides
    // whether later fills are accepted.
    if (_getBoosterType) _getBoosterType();
    _boostersCount += 1;
    if (_boostersCount == MaxHeld()) ShowFullBooster();
    // Queued behind the fill to the top, so the player sees a full bar for a moment before it
    // drops.
    _sequence.Append(FillTo(0, 0.01f));
    _goingToZero = true;
    _sequence.Play();
}

// Shows a fill from an empty bar without touching the stored amount or the count, so nothing is
// ever dealt from it.
void BoostersView::FillBoosterFake(float value) {
    FinishAnimation();
    if (Engine::Image* bar = _fillBar.Get()) bar->SetFillAmount(0);
    _sequence = Engine::Tween::NewSequence();
    _hasSequence = true;
    _sequence.Append(FillTo(value, 0.1f));
    _sequence.Play();
}

void BoostersView::EmptyBar() {
    FinishAnimation();
    // The stored fill is lost at once while the picture takes a second to drain. Boosters already
    // held and their count stay.
    _fillAmount = 0;
    _sequence = Engine::Tween::NewSequence();
    _hasSequence = true;
    _sequence.Append(FillTo(0, 1));
    _sequence.Play();
}

void BoostersView::ShowFullBooster() {
    SetShown(_fullText, true);
}

void BoostersView::ApplyBooster(BoosterButton* button) {
    // The callback comes first, then the count drops whatever it did, in step with the button,
    // which also clears itself regardless. One place is free again, so the full notice goes and
    // fills are accepted once more.
    if (_applyBooster) _applyBooster(button);
    _boostersCount -= 1;
    SetShown(_fullText, false);
}

float BoostersView::ShownFill() const {
    // Reads the picture, not the stored amount. The two differ during an animation: just after a
    // full bar the stored fill is 0 while the picture is still rising to 1.
    const Engine::Image* bar = _fillBar.Get();
    return bar ? bar->fillAmount() : 0.0f;
}

bool BoostersView::IsFullShown() const {
    const Engine::GameObject* full = _fullText.Get();
    return full && full->activeSelf();
}

Engine::Template BoostersView::PlaceholderTemplate(std::string name, int buttons, Engine::Vector2 position) {
    return Engine::Template(
        std::move(name),
        [buttons, position](Engine::GameObject& root) {
            WB::Stretch(&root);
            // Switched off before the view is added, so the bar and the buttons made below are in
            // place by the time the view is first enabled.
            root.SetActive(false);
            auto* view = root.AddComponent<BoostersView>();
            // A strip between the cards and the bingo button: the bar on the left, the buttons on the right.
            Engine::GameObject* strip = WB::TintedBox("Boosters", root.transform(), {1040, 130}, position,
                                                      {0.08f, 0.08f, 0.2f, 0.9f});
            Engine::Transform* t = strip->transform();
            WB::FitLabel("BarTitle", t, {200, 44}, {-400, 30}, 30, "BOOSTERS");
            WB::TintedBox("BarBack", t, {440, 30}, {-290, -25}, {0, 0, 0, 0.55f});
            Engine::Image* bar = WB::Picture("Bar", t, {440, 30}, {-290, -25});
            bar->SetColor({0.35f, 0.85f, 1, 1});
            // The filled type is what makes fillAmount visible: 0.4 shows the left or right two
            // fifths of the picture instead of squeezing it.
            bar->SetType(Engine::Image::Type::Filled);
            bar->SetFillMethod(Engine::Image::FillMethod::Horizontal);
            bar->SetFillAmount(0);
            view->_fillBar = bar;
            Engine::Text* full = WB::FitLabel("Full", t, {240, 44}, {-170, 30}, 28, "BAR FULL: USE ONE", GOLD);
            full->gameObject()->SetActive(false);
            view->_fullText = full->gameObject();
            // The buttons share 510 units right of the strip's centre, each in the middle of its
            // step. Three give steps of 170 and places 85, 255 and 425; four give 127.5 and places
            // from 63.75 to 446.25. Five would give 102, less than a button's width, and they
            // would overlap.
            const float step = 510.0f / static_cast<float>(buttons);
            for (int i = 0; i < buttons; ++i) {
                const float x = step * (static_cast<float>(i) + 0.5f);
                WB::TintedBox("Slot" + std::to_string(i), t, {BUTTON, BUTTON}, {x, 0}, {1, 1, 1, 0.12f});
                Engine::GameObject* object = Engine::Instantiate(BoosterButton::PlaceholderTemplate(i), t);
                if (Engine::RectTransform* rect = WB::RectOf(object)) rect->SetAnchoredPosition({x, 0});
                view->_buttons.emplace_back(object->GetComponent<BoosterButton>());
            }
        },
        true);
}

// ---- the presenter of the bar ----

GameData* BoostersPresenter::Game() const {
    // Null when there is no game data or it is of another kind, so each caller needs its own test.
    return dynamic_cast<GameData*>(_GameData);
}

void BoostersPresenter::Play(const char* sound) {
    if (_AudioController) _AudioController->PlaySoundEffect(sound, 0, 1);
}

void BoostersPresenter::Start() {
    Initialize();
}

// Registers the bar's notices. OnDeactivated has to remove exactly the same set, or a later
// activation would register a handler twice.
void BoostersPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::FILL_EXP, this, &BoostersPresenter::FillBar);
    _Dispatcher->AddListener(E::CLOSE_GOLD_BALL_POPUP, this, &BoostersPresenter::CloseBooster);
    _Dispatcher->AddListener(E::CLOSE_FREE_MARK_POPUP, this, &BoostersPresenter::CloseBooster);
    _Dispatcher->AddListener(E::CLOSE_GG_MARK_POPUP, this, &BoostersPresenter::CloseBooster);
    // This notice blocks the buttons but does not mark a booster as active, so a double score
    // tapped meanwhile is still applied.
    _Dispatcher->AddListener(E::BLOCK_BOOSTERS, this, &BoostersPresenter::BlockBoosters);
}

void BoostersPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::FILL_EXP, this, &BoostersPresenter::FillBar);
    _Dispatcher->RemoveListener(E::CLOSE_GOLD_BALL_POPUP, this, &BoostersPresenter::CloseBooster);
    _Dispatcher->RemoveListener(E::CLOSE_FREE_MARK_POPUP, this, &BoostersPresenter::CloseBooster);
    _Dispatcher->RemoveListener(E::CLOSE_GG_MARK_POPUP, this, &BoostersPresenter::CloseBooster);
    _Dispatcher->RemoveListener(E::BLOCK_BOOSTERS, this, &BoostersPresenter::BlockBoosters);
}

void BoostersPresenter::ChangedState(State state) {
    if (state == State::InitScreen) {
        // Runs again although Start did it already, so the chosen view follows the number of cards
        // the game has when the start screen shows. It has to come before Show, which acts on that
        // view.
        Initialize();
        if (_viewObject) _viewObject->SetActive(true);
        if (_view) _view->Show();
    } else if (state == State::GameOver && _view) {
        _view->SetInteractable(false);
        _view->Hide();
    }
}

// Picks the one-card or two-card bar and connects it. It may run repeatedly: the callbacks are
// replaced, not added. Without game data one card is assumed.
void BoostersPresenter::Initialize() {
    const GameData* game = Game();
    const int cards = game ? game->NumberOfBingoCards() : 1;
    if (Engine::GameObject* one = _ViewObjectOneBoard.Get()) one->SetActive(cards == 1);
    if (Engine::GameObject* two = _ViewObjectTwoBoards.Get()) two->SetActive(cards != 1);
    _view = ViewOf<BoostersView>(cards == 1 ? _ViewObjectOneBoard.Get() : _ViewObjectTwoBoards.Get());
    if (_view)
        _view->SetActions([this] { GetNextBooster(); }, [this](BoosterButton* button) { ApplyBooster(button); },
                          [this] { SoundOnFillBar(); }, cards);
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
}

void BoostersPresenter::FillBar(float value) {
    if (!_view) return;
    const GameData* game = Game();
    // The tutorial only shows the step.
    if (game && game->IsTutorial())
        _view->FillBoosterFake(value);
    else
        _view->FillBoosterBar(value);
}

void BoostersPresenter::GetNextBooster() {
    Play(GameSoundsType::BonusAvailable);
    GameData* game = Game();
    // The view is tested before the game is asked, so no booster is drawn from the game when there
    // is nowhere to show it.
    if (game && _view) _view->SetNewBooster(game->GetNextBooster());
}

// Carries out a tapped booster. Gold ball, free mark and GG mark block the others and open a
// panel; bonus time and double score act at once and block nothing. An unknown type or None does
// nothing.
void BoostersPresenter::ApplyBooster(BoosterButton* button) {
    if (!button) return;
    const BoosterType type = button->GetBoosterType();
    // With a panel open only double score goes through, matching the one type the view leaves
    // tappable.
    if (_boosterActive && type != BoosterType::DoubleScore) return;
    GameData* game = Game();
    auto raise = [this](const char* notice) {
        if (_Dispatcher) _Dispatcher->Invoke(notice);
    };
    // Called before the opening notice in the cases below. The gold-ball panel may answer that
    // notice with a close straight away, and CloseBooster can lift only a block that is already
    // set.
    auto block = [this] {
        _boosterActive = true;
        if (_view) _view->SetInteractable(false);
    };
    switch (type) {
        case BoosterType::GoldBall:
            block();
            // Paused before the panel is asked to open: a panel with no numbers to offer resumes
            // this timer while closing, and a pause made after that would stay on.
            if (_timerData) _timerData->PauseX2Timer();
            raise(E::OPEN_GOLD_BALL_POPUP);
            if (game) game->GetGameplayInfo().AddCountGoldBall();
            break;
        case BoosterType::FreeMark:
        case BoosterType::DoubleFreeMark:
            block();
            raise(E::OPEN_FREE_MARK_POPUP);
            // The count travels in a second notice, 1 for the single and 2 for the double booster.
            // This is the one the free-mark panel listens to, and it opens on it.
            if (_Dispatcher)
                _Dispatcher->Invoke<int>(E::OPEN_FREE_MARK_POPUP_X_FREE_MARKS,
                                         type == BoosterType::DoubleFreeMark ? 2 : 1);
            if (_timerData) _timerData->PauseX2Timer();
            if (game) game->GetGameplayInfo().AddCountFreeMark();
            break;
        case BoosterType::GGMark:
            block();
            raise(E::OPEN_GG_MARK_POPUP);
            if (game) game->GetGameplayInfo().AddCountGGMark();
            break;
        case BoosterType::BonusTime:
            raise(E::ADD_TIME_BONUS);
            // No panel opens, so there is no block and no close notice to wait for.
            if (_timerData && game) _timerData->AddTime(static_cast<float>(game->GetData().ExtraTime));
            break;
        case BoosterType::DoubleScore:
            Play(GameSoundsType::DoublePoints);
            if (_timerData) _timerData->InitX2Multi();
            // Cleared before the block below, because SetInteractable spares buttons of the
            // double-score type. Left as it was, this used button would stay tappable with a panel
            // open.
            button->_boosterType = BoosterType::None;
            if (game) game->GetGameplayInfo().AddCountX2();
            if (_boosterActive && _view) _view->SetInteractable(false);
            break;
        default:
            break;
    }
}

void BoostersPresenter::SoundOnFillBar() {
    Play(GameSoundsType::FillBar);
}

void BoostersPresenter::CloseBooster() {
    // Shared by the close notices of the three panels. The flag and the buttons go back together;
    // otherwise taps would be taken and then refused.
    _boosterActive = false;
    if (_view) _view->SetInteractable(true);
}

void BoostersPresenter::BlockBoosters() {
    if (_view) _view->SetInteractable(false);
}

void BoostersPresenter::SetBooster(BoosterType type) {
    if (_view) _view->SetNewBooster(type);
}

Engine::Template BoostersPresenter::PlaceholderTemplate() {
    // The same strip at the same place, with three buttons for one card and four for two.
    const Engine::Template one = BoostersView::PlaceholderTemplate("BoostersOneCard", 3, {0, -715});
    const Engine::Template two = BoostersView::PlaceholderTemplate("BoostersTwoCards", 4, {0, -715});
    return Engine::Template(
        "BoostersPresenter",
        [one, two](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* views = WB::Element("BoostersViews", root.transform(), {0, 0}, {0, 0});
            WB::Stretch(views);
            Engine::GameObject* oneView = Engine::Instantiate(one, views->transform());
            Engine::GameObject* twoView = Engine::Instantiate(two, views->transform());
            // The presenter is added and given its objects while the root is off, so its
            // references are set by the time the root goes active.
            root.SetActive(false);
            auto* presenter = root.AddComponent<BoostersPresenter>();
            presenter->_viewObject = views;
            presenter->_ViewObjectOneBoard = oneView;
            presenter->_ViewObjectTwoBoards = twoView;
            root.SetActive(true);
        },
        true);
}

// ---- the gold-ball panel ----

BallItem* GoldBallPanelView::SelectedBall() const {
    // Picks the two-card layout only when there are two boards and that layout exists; otherwise
    // the one-card ball serves. MarkPanel and MarkCountdown choose the same way, so ball, page and
    // countdown match when a layout is complete.
    return _numberOfBoards == 2 && _selectedBall2Boards ? _selectedBall2Boards.Get() : _selectedBall.Get();
}

Engine::CanvasGroup* GoldBallPanelView::MarkPanel() const {
    return _numberOfBoards == 2 && _markNowPanel2Boards ? _markNowPanel2Boards.Get() : _markNowPanel.Get();
}

Engine::Text* GoldBallPanelView::MarkCountdown() const {
    return _numberOfBoards == 2 && _countdownMark2Boards ? _countdownMark2Boards.Get() : _countdownMark.Get();
}

void GoldBallPanelView::SetInitialTime(const std::string& choose, const std::string& select) {
    SetLabel(_countdownChoose, choose);
    // Both layouts get the starting seconds, because the presenter calls this before it tells the
    // view how many boards there are.
    SetLabel(_countdownMark, select);
    SetLabel(_countdownMark2Boards, select);
}

// Prepares a new choice: draws distinct places from the given numbers, shows one ball for each and
// brings the choosing page back. The presenter does not call it with an empty list; such a list
// would leave no ball on show.
void GoldBallPanelView::Configurate(const std::vector<int>& numbers) {
    // Hidden first because fewer balls may be needed than last time: with three numbers the fourth
    // ball stays off.
    for (const Engine::Ref<BallItem>& ball : _balls)
        if (BallItem* b = ball.Get()) b->gameObject()->SetActive(false);
    _selected = false;
    _shown.clear();
    std::vector<int> picked;
    // The limit never exceeds the size of the list, so the loop below can always find enough
    // different places and ends.
    const std::size_t limit = std::min<std::size_t>({static_cast<std::size_t>(CANDIDATES), numbers.size(),
                                                     _balls.size()});
    while (picked.size() < limit) {
        // A place drawn before is thrown away and drawn again. From {7, 22, 41} the draws 2, 2, 0,
        // 1 show 41, 7 and 22. Places are compared, not values, so a number listed twice could
        // appear twice. The indexing relies on Range leaving out its upper bound.
        const int k = VEDErire::ZuvRandom::Range(0, static_cast<int>(numbers.size()));
        if (std::find(picked.begin(), picked.end(), k) != picked.end()) continue;
        const std::size_t p = picked.size();
        const int candidate = numbers[static_cast<std::size_t>(k)];
        if (BallItem* ball = _balls[p].Get()) {
            ball->SetNumber(candidate, ball->transform()->localPosition(), 1);
            ball->gameObject()->SetActive(true);
        }
        if (p < _ballButtons.size())
            if (Engine::Button* button = _ballButtons[p].Get()) {
                // Every opening connects the balls anew, so the previous handlers have to go or
                // one tap would be reported several times. This clears whatever else listened to
                // the button too.
                button->onClick.Clear();
                const int place = static_cast<int>(p);
                // The handler keeps the ball's place and looks the number up in _shown when
                // tapped, so both must keep the same order.
                button->onClick.Add([this, place] { OnClickBall(place); });
            }
        picked.push_back(k);
        // Added even when the ball or its button is missing, which keeps place p in step with
        // _shown[p].
        _shown.push_back(candidate);
    }
    // Both layouts are reset, whichever was used last, so a chosen ball from an earlier opening
    // cannot show through.
    for (Engine::CanvasGroup* mark : {_markNowPanel.Get(), _markNowPanel2Boards.Get()})
        if (mark) {
            mark->SetAlpha(0);
            mark->gameObject()->SetActive(false);
        }
    if (Engine::CanvasGroup* choose = _selectBallPanel.Get()) {
        // The last choice faded this page to 0 and switched it off, so both have to be undone.
        choose->SetAlpha(1);
        choose->gameObject()->SetActive(true);
    }
}

void GoldBallPanelView::SetActions(std::function<void(int)> onSelectBall, std::function<void()> onClosePanel) {
    _onSelectBall = std::move(onSelectBall);
    _onClosePanel = std::move(onClosePanel);
}

void GoldBallPanelView::SetTexts(const std::string& title, const std::string& tip) {
    SetLabel(_titleText, title);
    SetLabel(_tipText, tip);
}

void GoldBallPanelView::OnClickBall(int index) {
    // Only the first tap counts. The choosing page stays active during its fade of 0.3 seconds, so
    // a second ball could still be tapped in that time.
    if (_selected || index < 0 || index >= static_cast<int>(_shown.size())) return;
    _selected = true;
    const int number = _shown[static_cast<std::size_t>(index)];
    if (BallItem* ball = SelectedBall()) {
        ball->SetNumber(number, ball->transform()->localPosition(), 1);
        ball->gameObject()->SetActive(true);
    }
    if (Engine::CanvasGroup* choose = _selectBallPanel.Get())
        FadeGroup(choose, 0, 0.3f).OnComplete([choose] { choose->gameObject()->SetActive(false); }).SetTarget(choose);
    if (Engine::CanvasGroup* mark = MarkPanel()) {
        mark->SetAlpha(0);
        mark->gameObject()->SetActive(true);
        FadeGroup(mark, 1, 0.3f).SetTarget(mark);
    }
    // Told last, when the marking page is already set up for the countdown that the presenter
    // starts.
    if (_onSelectBall) _onSelectBall(number);
}

// Switches off the pages of both layouts and then calls the close callback, through which the
// presenter hides the whole panel.
void GoldBallPanelView::TerminaBolaDeOro() {
    for (Engine::CanvasGroup* page : {_selectBallPanel.Get(), _markNowPanel.Get(), _markNowPanel2Boards.Get()})
        if (page) page->gameObject()->SetActive(false);
    if (_onClosePanel) _onClosePanel();
}

void GoldBallPanelView::SetTime(const std::string& text) {
    SetLabel(_countdownChoose, text);
}

void GoldBallPanelView::SetTimeMark(const std::string& text) {
    // Writes to the layout in use, so it depends on SetNumberOfBoards having been called for this
    // opening.
    if (Engine::Text* countdown = MarkCountdown()) countdown->SetText(text);
}

Engine::Template GoldBallPanelView::PlaceholderTemplate() {
    return Engine::Template(
        "GoldBallPanelView",
        [](Engine::GameObject& root) {
            // Over the ball row, which holds meanwhile: the cards stay free to mark the chosen number.
            auto* view = root.AddComponent<GoldBallPanelView>();
            Engine::GameObject* box = PanelBox(root, PANEL_SIZE, PANEL_POSITION, view->_titleText, view->_tipText);
            Engine::Transform* t = box->transform();
            // The choosing page: up to four balls and the seconds left.
            Engine::GameObject* choose = WB::Element("ChooseBall", t, {1000, 250}, {0, -75});
            view->_selectBallPanel = choose->AddComponent<Engine::CanvasGroup>();
            Engine::Transform* c = choose->transform();
            for (int i = 0; i < CANDIDATES; ++i) {
                Engine::GameObject* ball = Engine::Instantiate(BallItem::PlaceholderTemplate(i), c);
                // Balls 180 apart, at -360, -180, 0 and 180 when there are four, which leaves the
                // right side to the seconds.
                if (Engine::RectTransform* rect = WB::RectOf(ball))
                    rect->SetAnchoredPosition({-360 + 180 * static_cast<float>(i), 0});
                auto* item = ball->GetComponent<BallItem>();
                HideTimeLeft(*item);
                auto* button = ball->AddComponent<Engine::Button>();
                // The button is added to the ball itself and uses the ball's picture as its
                // graphic.
                button->SetTargetGraphic(item->_ballImage.Get());
                view->_balls.emplace_back(item);
                view->_ballButtons.emplace_back(button);
            }
            view->_countdownChoose = WB::FitLabel("ChooseSeconds", c, {200, 90}, {380, 0}, 64, "10", GOLD);
            // The marking pages, one per layout: the chosen ball and the seconds left to mark it.
            auto markPage = [t](const char* name, Engine::Ref<Engine::CanvasGroup>& group,
                                Engine::Ref<BallItem>& selected, Engine::Ref<Engine::Text>& countdown) {
                Engine::GameObject* page = WB::Element(name, t, {1000, 250}, {0, -75});
                group = page->AddComponent<Engine::CanvasGroup>();
                Engine::Transform* m = page->transform();
                Engine::GameObject* ball = Engine::Instantiate(BallItem::PlaceholderTemplate(9), m);
                auto* item = ball->GetComponent<BallItem>();
                HideTimeLeft(*item);
                selected = item;
                countdown = WB::FitLabel("MarkSeconds", m, {200, 90}, {380, 0}, 64, "5", GOLD);
                page->SetActive(false);
            };
            markPage("MarkNow", view->_markNowPanel, view->_selectedBall, view->_countdownMark);
            markPage("MarkNowTwoCards", view->_markNowPanel2Boards, view->_selectedBall2Boards,
                     view->_countdownMark2Boards);
        },
        true);
}

// ---- its presenter ----

GameData* GoldBallPanelPresenter::Game() const {
    return dynamic_cast<GameData*>(_GameData);
}

bool GoldBallPanelPresenter::IsOpen() const {
    // There is no separate flag: the view object's active state is the answer, so hiding it is
    // what ends the open state.
    return _viewObject && _viewObject->activeSelf();
}

void GoldBallPanelPresenter::Start() {
    _view = ViewOf<GoldBallPanelView>(_viewObject);
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    if (_view)
        if (const GameData* game = Game())
            for (const Engine::Ref<BallItem>& ball : _view->_balls)
                if (BallItem* b = ball.Get()) b->_dataConfig = game->GetData();
    if (_view)
        if (const GameData* game = Game())
            for (BallItem* b : {_view->_selectedBall.Get(), _view->_selectedBall2Boards.Get()})
                if (b) b->_dataConfig = game->GetData();
}

void GoldBallPanelPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::OPEN_GOLD_BALL_POPUP, this, &GoldBallPanelPresenter::OpenGoldBallPopup);
    _Dispatcher->AddListener(E::SECOND_GOLD_BALL_ELAPSED, this, &GoldBallPanelPresenter::SecondElapsed);
    _Dispatcher->AddListener(E::SELECT_GOLD_BALL, this, &GoldBallPanelPresenter::FinishTimerSelect);
    _Dispatcher->AddListener(E::SECOND_GOLD_BALL_MARK_ELAPSED, this, &GoldBallPanelPresenter::SecondMarkElapsed);
    _Dispatcher->AddListener(E::CLOSE_GOLD_BALL_POPUP, this, &GoldBallPanelPresenter::CloseGoldBallPopup);
}

void GoldBallPanelPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::OPEN_GOLD_BALL_POPUP, this, &GoldBallPanelPresenter::OpenGoldBallPopup);
    _Dispatcher->RemoveListener(E::SECOND_GOLD_BALL_ELAPSED, this, &GoldBallPanelPresenter::SecondElapsed);
    _Dispatcher->RemoveListener(E::SELECT_GOLD_BALL, this, &GoldBallPanelPresenter::FinishTimerSelect);
    _Dispatcher->RemoveListener(E::SECOND_GOLD_BALL_MARK_ELAPSED, this,
                                     &GoldBallPanelPresenter::SecondMarkElapsed);
    _Dispatcher->RemoveListener(E::CLOSE_GOLD_BALL_POPUP, this, &GoldBallPanelPresenter::CloseGoldBallPopup);
}

void GoldBallPanelPresenter::ChangedState(State state) {
    // CheckNumber also comes from taps that have nothing to do with this panel; the check itself
    // sorts those out.
    if (state == State::CheckNumber) CheckGoldBallNumber();
}

// Gets the game ready and then shows the panel. Seconds, pause and booster flag have to be set
// before Show, because Show may close again at once when there are no numbers, and that close
// undoes them.
void GoldBallPanelPresenter::OpenGoldBallPopup() {
    GameData* game = Game();
    if (_view && game)
        _view->SetInitialTime(std::to_string(WholePart(game->GetData().TimeToChooseGoldball)),
                              std::to_string(WholePart(game->GetData().TimeToSelectGoldBall)));
    _secondsForSelection = 0;
    if (_timerData) _timerData->Pause();
    if (game) game->SetGoldBallBooster(true);
    Show();
}

// Offers the numbers the game gives. With none, or without a game, it closes instead, so the
// timers and the blocked boosters are released.
void GoldBallPanelPresenter::Show() {
    GameData* game = Game();
    const std::vector<int> numbers = game ? game->GetGoldBallNumbers() : std::vector<int>{};
    selected = false;
    if (numbers.empty()) {
        OnClosePanel();
        return;
    }
    if (_viewObject) _viewObject->SetActive(true);
    if (!_view) return;
    // The game needs no test here: without one the list is empty and the method has already
    // returned. The board count has to be set before a ball is tapped, since it chooses the
    // marking page.
    _view->SetNumberOfBoards(game->NumberOfBingoCards());
    _view->Configurate(numbers);
    _view->SetActions([this](int number) { OnSelectBall(number); }, [this] { OnClosePanel(); });
    // Without localization data the key itself is shown.
    const auto text = [this](const char* key) { return _LocalizationData ? _LocalizationData->GetText(key) : key; };
    _view->SetTexts(text("#BOLADEORO"), text("#MARCAAHORA"));
    if (_timerData) _timerData->InitGoldBallTimer();
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::GoldBall, 0, 1);
}

void GoldBallPanelPresenter::Hide() {
    if (_viewObject) _viewObject->SetActive(false);
}

void GoldBallPanelPresenter::OnSelectBall(int number) {
    // Set first, so that a select notice from the timer no longer closes the panel.
    selected = true;
    GameData* game = Game();
    // The score gets the seconds left over: with 10 seconds to choose and 3 gone, 7 are passed on.
    // The fraction of the configured time is dropped first.
    if (game) game->AddGoldBallScore(WholePart(game->GetData().TimeToChooseGoldball) - _secondsForSelection);
    if (_timerData) _timerData->InitGoldBallTimerMark();
    if (_Dispatcher) _Dispatcher->Invoke<int>(E::SELECT_GOLD_BALL_NUMBER, number);
}

// Closes from the panel's side. Hiding comes before the notice because this presenter listens to
// it as well: CloseGoldBallPopup then finds the panel closed and only clears the booster flag and
// resumes the timer.
void GoldBallPanelPresenter::OnClosePanel() {
    Hide();
    if (_timerData) _timerData->StopGoldBallTimer();
    if (_Dispatcher) _Dispatcher->Invoke(E::CLOSE_GOLD_BALL_POPUP);
    if (_timerData) _timerData->ResumeX2Timer();
}

// Handles the close notice and direct calls alike. On an open panel the view's callback leads to
// OnClosePanel, which hides it and raises the notice; the nested call then takes the closed path.
// The steps after the test run in both cases, so a close with nothing on show still clears the
// flag.
void GoldBallPanelPresenter::CloseGoldBallPopup() {
    if (IsOpen()) {
        if (_view) _view->TerminaBolaDeOro();
        if (_timerData) _timerData->StopGoldBallTimer();
    }
    if (GameData* game = Game()) game->SetGoldBallBooster(false);
    if (_timerData) _timerData->Resume();
}

void GoldBallPanelPresenter::CheckGoldBallNumber() {
    const GameData* game = Game();
    // Closes once the game is checking a gold-ball number and its count has dropped below 1. Other
    // checks leave the panel open.
    if (game && game->IsCheckingGoldBallNumber() && game->AreAllGoldBallMarked() < 1) CloseGoldBallPopup();
}

void GoldBallPanelPresenter::FinishTimerSelect() {
    // The choosing time has ended: a panel without a choice closes, while one with a choice goes
    // on to its marking countdown.
    if (!selected) CloseGoldBallPopup();
}

void GoldBallPanelPresenter::SecondElapsed(int seconds) {
    // Elapsed seconds are kept for the score, while the label shows the remaining ones from the
    // timer.
    _secondsForSelection = seconds;
    if (_view && _timerData) _view->SetTime(std::to_string(_timerData->GoldBallTimeRemaining()));
}

void GoldBallPanelPresenter::SecondMarkElapsed(int /*seconds*/) {
    if (_view && _timerData) _view->SetTimeMark(std::to_string(_timerData->GoldBallTimeMarkRemaining()));
}

Engine::Template GoldBallPanelPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<GoldBallPanelPresenter>("GoldBallPanelPresenter",
                                                                  GoldBallPanelView::PlaceholderTemplate());
}

// ---- the free-mark panel ----

void FreeMarkPanelView::SetTexts(const std::string& title, const std::string& tip, int marks) {
    SetLabel(_titleText, title);
    SetLabel(_tipText, tip);
    // Counts below 2 show the single star and 2 or more the pair, so exactly one of the two
    // pictures is on.
    SetShown(_freeMarkPanel, marks < 2);
    SetShown(_doubleFreeMarkPanel, marks >= 2);
    // The second star was switched off when the last double booster had used its first mark, so it
    // has to come back for a new one.
    if (marks >= 2) SetShown(_doubleStarsImage, true);
}

void FreeMarkPanelView::ChangeImageOnFreeMarkSelected() {
    SetShown(_doubleStarsImage, false);
}

void FreeMarkPanelView::SetTime(const std::string& text) {
    SetLabel(_countdownText, text);
}

Engine::Template FreeMarkPanelView::PlaceholderTemplate() {
    return Engine::Template(
        "FreeMarkPanelView",
        [](Engine::GameObject& root) {
            // A strip over the ball row: the cards stay free to tap.
            auto* view = root.AddComponent<FreeMarkPanelView>();
            Engine::GameObject* box = PanelBox(root, PANEL_SIZE, PANEL_POSITION, view->_titleText, view->_tipText);
            Engine::Transform* t = box->transform();
            view->_markNowPanel = box;
            view->_countdownText = WB::FitLabel("Seconds", t, {200, 90}, {380, -75}, 64, "10", GOLD);
            Engine::GameObject* one = WB::Element("OneMark", t, {400, 110}, {-120, -75});
            WB::TintedBox("Star", one->transform(), {90, 90}, {0, 0}, GOLD);
            view->_freeMarkPanel = one;
            Engine::GameObject* two = WB::Element("TwoMarks", t, {400, 110}, {-120, -75});
            WB::TintedBox("Star1", two->transform(), {90, 90}, {-60, 0}, GOLD);
            // Kept apart from its group so that it can go out alone after the first of two marks
            // while the other star stays.
            view->_doubleStarsImage = WB::TintedBox("Star2", two->transform(), {90, 90}, {60, 0}, GOLD);
            view->_doubleFreeMarkPanel = two;
            // Both groups share one place; SetTexts decides at each opening which is seen.
            two->SetActive(false);
            view->_boosterImage = box->GetComponent<Engine::Image>();
        },
        true);
}

// ---- its presenter ----

GameData* FreeMarkPanelPresenter::Game() const {
    return dynamic_cast<GameData*>(_GameData);
}

bool FreeMarkPanelPresenter::IsOpen() const {
    return _viewObject && _viewObject->activeSelf();
}

void FreeMarkPanelPresenter::Start() {
    _view = ViewOf<FreeMarkPanelView>(_viewObject);
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
}

void FreeMarkPanelPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::OPEN_FREE_MARK_POPUP_X_FREE_MARKS, this,
                                  &FreeMarkPanelPresenter::OpenFreeMarkPanel);
    _Dispatcher->AddListener(E::SECOND_FREE_MARK_ELAPSED, this, &FreeMarkPanelPresenter::SecondElapsed);
    _Dispatcher->AddListener(E::CLOSE_FREE_MARK_POPUP, this, &FreeMarkPanelPresenter::CloseFreeMark);
}

void FreeMarkPanelPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::OPEN_FREE_MARK_POPUP_X_FREE_MARKS, this,
                                     &FreeMarkPanelPresenter::OpenFreeMarkPanel);
    _Dispatcher->RemoveListener(E::SECOND_FREE_MARK_ELAPSED, this, &FreeMarkPanelPresenter::SecondElapsed);
    _Dispatcher->RemoveListener(E::CLOSE_FREE_MARK_POPUP, this, &FreeMarkPanelPresenter::CloseFreeMark);
}

void FreeMarkPanelPresenter::ChangedState(State state) {
    if (state != State::CheckNumber) return;
    // A tapped cell used one mark; the count starts again at every opening.
    const int before = _numberOfFreeMarks;
    // With 2 marks the first tap leaves 1, hides a star and keeps the panel; the second leaves 0
    // and closes it. Checks made while the panel is closed take the count below zero, where
    // CloseFreeMark merely clears the flag again.
    _numberOfFreeMarks -= 1;
    if (before == 2 && _view) _view->ChangeImageOnFreeMarkSelected();
    if (_numberOfFreeMarks < 1) CloseFreeMark();
}

void FreeMarkPanelPresenter::OpenFreeMarkPanel(int marks) {
    // Stored before Show, which passes it on to choose between one star and two.
    _numberOfFreeMarks = marks;
    Engine::Debug::Log("+++++Open FreeMark Panel with " + std::to_string(marks) + " free marks");
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::FreeMark, 0, 1);
    if (_timerData) _timerData->Pause();
    Show();
}

void FreeMarkPanelPresenter::Show() {
    if (_viewObject) _viewObject->SetActive(true);
    const auto text = [this](const char* key) { return _LocalizationData ? _LocalizationData->GetText(key) : key; };
    if (_view) _view->SetTexts(text("#MARCALIBRE"), text("#MARCACUALQUIERA"), _numberOfFreeMarks);
    if (_timerData) _timerData->InitFreeMarkTimer();
    if (GameData* game = Game()) game->SetFreeMarkBooster(true);
}

void FreeMarkPanelPresenter::Hide() {
    if (_viewObject) _viewObject->SetActive(false);
}

// Ends the free marks, whether by the last tap or by the notice. The timers are touched only if
// the panel was open, so a check during another booster does not resume the time which that
// booster's panel has paused.
void FreeMarkPanelPresenter::CloseFreeMark() {
    GameData* game = Game();
    if (IsOpen()) {
        if (game) game->SetFreeMarkBooster(false);
        if (_timerData) {
            _timerData->StopFreeMarkTimer();
            _timerData->Resume();
        }
        // Hidden before the notice below. This presenter listens to that notice too, and an open
        // panel would make it raise the notice again without end.
        Hide();
        if (_timerData) _timerData->ResumeX2Timer();
        if (_Dispatcher) _Dispatcher->Invoke(E::CLOSE_FREE_MARK_POPUP);
    }
    // Outside the test, so the flag is cleared even when the panel was never shown.
    if (game) game->SetFreeMarkBooster(false);
}

void FreeMarkPanelPresenter::SecondElapsed(int /*seconds*/) {
    if (_view && _timerData) _view->SetTime(std::to_string(WholePart(_timerData->FreeMarkTimerRemaining())));
}

Engine::Template FreeMarkPanelPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<FreeMarkPanelPresenter>("FreeMarkPanelPresenter",
                                                                  FreeMarkPanelView::PlaceholderTemplate());
}

// ---- the practice-money-mark panel ----

void GGMarkPanelView::SetTexts(const std::string& title, const std::string& tip) {
    SetLabel(_titleText, title);
    SetLabel(_tipText, tip);
}

void GGMarkPanelView::SetTime(const std::string& text) {
    SetLabel(_countdownText, text);
}

Engine::Template GGMarkPanelView::PlaceholderTemplate() {
    return Engine::Template(
        "GGMarkPanelView",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<GGMarkPanelView>();
            Engine::GameObject* box = PanelBox(root, PANEL_SIZE, PANEL_POSITION, view->_titleText, view->_tipText);
            view->_countdownText = WB::FitLabel("Seconds", box->transform(), {200, 90}, {380, -75}, 64, "10", GOLD);
        },
        true);
}

// ---- its presenter ----

GameData* GGMarkPanelPresenter::Game() const {
    return dynamic_cast<GameData*>(_GameData);
}

bool GGMarkPanelPresenter::IsOpen() const {
    return _viewObject && _viewObject->activeSelf();
}

void GGMarkPanelPresenter::Start() {
    _view = ViewOf<GGMarkPanelView>(_viewObject);
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
}

void GGMarkPanelPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::OPEN_GG_MARK_POPUP, this, &GGMarkPanelPresenter::OpenGGMarkPanel);
    _Dispatcher->AddListener(E::SECOND_GG_MARK_ELAPSED, this, &GGMarkPanelPresenter::SecondElapsed);
    _Dispatcher->AddListener(E::CLOSE_GG_MARK_POPUP, this, &GGMarkPanelPresenter::CloseGGMark);
}

void GGMarkPanelPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::OPEN_GG_MARK_POPUP, this, &GGMarkPanelPresenter::OpenGGMarkPanel);
    _Dispatcher->RemoveListener(E::SECOND_GG_MARK_ELAPSED, this, &GGMarkPanelPresenter::SecondElapsed);
    _Dispatcher->RemoveListener(E::CLOSE_GG_MARK_POPUP, this, &GGMarkPanelPresenter::CloseGGMark);
}

void GGMarkPanelPresenter::ChangedState(State state) {
    // One tap ends this booster: there is no count as in the free-mark panel.
    if (state == State::CheckNumber) CloseGGMark();
}

void GGMarkPanelPresenter::OpenGGMarkPanel() {
    Show();
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::FreeMark, 0, 1);
    // The pause holds its countdown too: the panel closes at the next tap.
    if (_timerData) _timerData->Pause();
}

void GGMarkPanelPresenter::Show() {
    if (_viewObject) _viewObject->SetActive(true);
    // The tip is the same text as in the free-mark panel, while the title is a fixed one that is
    // not localized.
    const std::string tip = _LocalizationData ? _LocalizationData->GetText("#MARCACUALQUIERA") : "#MARCACUALQUIERA";
    if (_view) _view->SetTexts(TITLE, tip);
    if (_timerData) _timerData->InitGGMarkTimer();
    if (GameData* game = Game()) game->SetGGMarkBooster(true);
}

void GGMarkPanelPresenter::Hide() {
    if (_viewObject) _viewObject->SetActive(false);
}

void GGMarkPanelPresenter::CloseGGMark() {
    if (GameData* game = Game()) game->SetGGMarkBooster(false);
    // Has to be read before Hide, which makes IsOpen false. The test matters because each
    // CheckNumber state comes through here: without it a tap made for an open gold-ball panel
    // would resume the paused time.
    if (IsOpen() && _timerData) _timerData->Resume();
    Hide();
}

void GGMarkPanelPresenter::SecondElapsed(int /*seconds*/) {
    // The timer's remaining time may have a fraction, which is dropped: 4.7 shows as 4.
    if (_view && _timerData) _view->SetTime(std::to_string(WholePart(_timerData->GGMarkTimerRemaining())));
}

Engine::Template GGMarkPanelPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<GGMarkPanelPresenter>("GGMarkPanelPresenter",
                                                                GGMarkPanelView::PlaceholderTemplate());
}

}  // namespace Bingo
