/*
 * Runs a counting game: eggs of two looks appear, the tip shows which look to count, and the
 * player presses the button with the right number. StartNewSequence drives a round in a fixed
 * order, from colours to pictures, tip, eggs and buttons, each step using what the earlier ones
 * stored. DisplayBadges counts the matching eggs into _correctAmount, from which the buttons get
 * their numbers and against which PressAnswer checks a press. The badges and buttons handle their
 * own fades and pulses. BuildView creates them all hidden and connects them to the game.
 */
#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/Badges/BadgeKit.h"
#include "Games/LogicChallenge/Minigames/Running.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace WB = VEDErire::WidgetBuild;

// ---- EggBadge

void EggBadge::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

bool EggBadge::IsShown() const {
    return gameObject()->activeSelf();
}

Engine::Color EggBadge::EggColor() const {
    const Engine::Image* image = _eggImage.Get();
    return image ? image->color() : Engine::Color::Clear();
}

// Sets the colour and the mark that belongs to the picture name: the dark picture shows the band,
// the light one the spot, and any other name shows neither.
void EggBadge::ChangeEgg(const std::string& eggImage, Engine::Color eggColor) {
    m_picture = eggImage;
    if (Engine::Image* image = _eggImage.Get()) image->SetColor(eggColor);
    if (Engine::GameObject* band = _darkMark.Get()) band->SetActive(eggImage == DARK_PICTURE);
    if (Engine::GameObject* spot = _lightMark.Get()) spot->SetActive(eggImage == LIGHT_PICTURE);
}

// Turns the badge on and stops older fades before the new one starts; a fade-out still running
// would switch the badge off again at its end.
void EggBadge::AnimateDisplay() {
    SetActive(true);
    StopAllRoutines();
    if (MinigameRunning()) StartRoutine(Fade(true));
}

// The badge stays active while it fades, and Fade switches it off at the end. When the mini-game
// isn't running no fade starts, and the badge stays on.
void EggBadge::AnimateHide() {
    StopAllRoutines();
    if (MinigameRunning()) StartRoutine(Fade(false));
}

Engine::Routine EggBadge::Fade(bool in) {
    // The step holds its own reference and checks it on each call, so it doesn't depend on the
    // badge's field while the tween runs.
    Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
    const auto step = [group, in](float u) {
        // Both directions change fast at first and then slow down: halfway through, opacity is
        // 0.75 on the way in and 0.25 on the way out.
        const float opacity = in ? 1 - (1 - u) * (1 - u) : (1 - u) * (1 - u);
        if (Engine::CanvasGroup* g = group.Get()) g->SetAlpha(opacity);
    };
    Engine::Routine fade = Badges::Tween(in ? _fadeInSeconds : _fadeOutSeconds, step);
    co_await std::move(fade);
    step(1);
    if (!in) SetActive(false);
}

// ---- Minigame5Button

void Minigame5Button::Awake() {
    // Remembers the button's starting colour, which Display brings back after a round has marked
    // the button green or red.
    if (const Engine::Image* image = _image.Get()) _baseColor = image->color();
}

void Minigame5Button::Btn_Press() {
    if (Minigame5* minigame = _minigame5.Get()) minigame->PressAnswer(this);
    PlayMinigameClick();
}

bool Minigame5Button::IsShown() const {
    return gameObject()->activeSelf();
}

// Prepares the button for a new round. The number is stored as well as shown, because PressAnswer
// compares the stored one.
void Minigame5Button::Display(int number) {
    _number = number;
    if (Engine::Image* image = _image.Get()) image->SetColor(_baseColor);
    if (Engine::Text* text = _text.Get()) {
        text->SetText(std::to_string(number));
        text->SetColor(LABEL_COLOR);
    }
    gameObject()->SetActive(true);
}

void Minigame5Button::Hide() {
    gameObject()->SetActive(false);
}

void Minigame5Button::DisplayCorrect(bool shake) {
    Mark(_correctColor, shake);
}

void Minigame5Button::DisplayIncorrect(bool shake) {
    Mark(_incorrectColor, shake);
}

// Changes the colours in any case; the pulse needs shake and a visible button. That lets the right
// answer be revealed quietly after a wrong press.
void Minigame5Button::Mark(Engine::Color color, bool shake) {
    if (Engine::Image* image = _image.Get()) image->SetColor(color);
    if (Engine::Text* text = _text.Get()) text->SetColor(Engine::Color::White());
    if (IsShown() && shake) StartRoutine(Pulse());
}

Engine::Routine Minigame5Button::Pulse() {
    Engine::Transform* self = transform();
    const float power = _shakePower;
    const auto step = [self, power](float u) {
        const float a = 0.5f + 0.5f * std::sin(3 * std::numbers::pi_v<float> * u);
        // At u = 1 the sine is 0 and a is 0.5, which would leave the button enlarged by half the
        // power. The end is therefore set to exactly 1.
        const float scale = u >= 1 ? 1 : 1 + power * a;
        self->SetLocalScale({scale, scale, 1});
    };
    Engine::Routine pulse = Badges::Tween(_shakeSeconds, step);
    co_await std::move(pulse);
    step(1);
}

// ---- Minigame5

void Minigame5::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    _localData = dynamic_cast<Minigame5Data*>(data);
    // The list is rebuilt from scratch, so a second SetUp doesn't add the same rows twice.
    // Inactive layouts are included, as the argument asks for.
    _horizontalLayouts.clear();
    for (Engine::HorizontalLayoutGroup* layout : gameObject()->GetComponentsInChildren<Engine::HorizontalLayoutGroup>(true))
        _horizontalLayouts.emplace_back(layout);
}

void Minigame5::OnStartMinigame() {
    Minigame::OnStartMinigame();
    if (Engine::Text* label = _dificultyText.Get())
        label->SetText(_dificultyData ? Translate(_dificultyData->DifficultyTextToShow) : std::string());
    for (const auto& egg : _eggBadges)
        if (egg) egg->SetActive(false);
    StartNewSequence();
}

// Deals a complete round. The order matters: pictures are derived from the colours, the tip shows
// both, and the buttons need the count made by DisplayBadges.
void Minigame5::StartNewSequence() {
    const auto* level = dynamic_cast<const Minigame5DificultyData*>(_dificultyData);
    _combination = static_cast<ColorCombiantion>(level ? level->CombinationType : 0);
    // DisplayButtons turns on as many buttons as the level asks for and leaves the others alone,
    // so last round's are hidden here.
    for (const auto& button : _buttons)
        if (button && button->IsShown()) button->Hide();
    m_answered = false;
    if (_data) SetPregameTipText(_data->TipText);
    SetFinalColors();
    SetFinalSprites();
    if (_data) SetIngameTip(_data->InGameTipText, _correctSprite, _correctColor);
    DisplayBadges();
    DisplayButtons();
    StartRoutine(ArrangeRows());
}

// Draws until the entry differs from first. It compares values, so a duplicate of the same entry
// is turned down too. The list must hold at least two different entries, or the loop never ends.
const Minigame5ColorOptions& Minigame5::GetSecondColor(const Minigame5ColorOptions& first) const {
    const std::vector<Minigame5ColorOptions>& colors = _localData->Colors;
    const int count = static_cast<int>(colors.size());
    const Minigame5ColorOptions* second = nullptr;
    do {
        second = &colors[static_cast<std::size_t>(ZuvFunctions::ZuvGameGetRandom(0, count))];
    } while (*second == first);
    return *second;
}

// Picks the colour to count and the one to tell it from. Two of the modes compare two palette
// entries; the other two compare shades of a single entry and leave m_second null. m_first and
// m_second point into _localData->Colors, so that list must not change during a round.
void Minigame5::SetFinalColors() {
    m_first = m_second = nullptr;
    if (!_localData || _localData->Colors.empty()) return;
    const std::vector<Minigame5ColorOptions>& colors = _localData->Colors;
    const Minigame5ColorOptions& first =
        colors[static_cast<std::size_t>(ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(colors.size())))];
    m_first = &first;
    switch (_combination) {
        case ColorCombiantion::BaseColor:
            _correctColor = first.BaseColor();
            m_second = &GetSecondColor(first);
            _incorrectColor = m_second->BaseColor();
            break;
        case ColorCombiantion::BaseAndIntensity:
            _correctColor = first.GetRandomIntensityColor(true);
            m_second = &GetSecondColor(first);
            _incorrectColor = m_second->GetRandomIntensityColor(true);
            break;
        case ColorCombiantion::LightVSDark: {
            const bool darkAsked = ZuvFunctions::ZuvGameGetRandom(0, 2) != 0;
            _correctColor = darkAsked ? first.DarkColor() : first.LightColor();
            _incorrectColor = darkAsked ? first.LightColor() : first.DarkColor();
            break;
        }
        case ColorCombiantion::BaseVSIntensity: {
            const bool shadeAsked = ZuvFunctions::ZuvGameGetRandom(0, 2) != 0;
            // Drawn once and used for either side, so the question and the distractor are this
            // shade and the plain colour, whichever way round they fall.
            const Engine::Color shade = first.GetRandomIntensityColor(false);
            _correctColor = shadeAsked ? shade : first.BaseColor();
            _incorrectColor = shadeAsked ? first.BaseColor() : shade;
            break;
        }
    }
}

void Minigame5::SetFinalSprites() {
    if (!_localData || !m_first) return;
    if (_combination == ColorCombiantion::BaseColor) {
        _correctSprite = _incorrectSprite = _localData->GetCorrectSprite(Minigame5ColorOptions::ColorType::Base);
        return;
    }
    // A colour's type can be found only in the entry it was taken from. The wrong colour comes
    // from the second entry in this mode and from the first one in the modes that compare shades.
    const Minigame5ColorOptions& other = _combination == ColorCombiantion::BaseAndIntensity && m_second ? *m_second : *m_first;
    _correctSprite = _localData->GetCorrectSprite(m_first->WhichColorIs(_correctColor));
    _incorrectSprite = _localData->GetCorrectSprite(other.WhichColorIs(_incorrectColor));
}

// Fills the first count places and hides the rest. Each egg is a coin toss, so draws of 0, 1, 0,
// 0, 1 give three matching eggs and a _correctAmount of 3; none or all of them may match as well.
void Minigame5::DisplayBadges() {
    auto* level = dynamic_cast<Minigame5DificultyData*>(_dificultyData);
    const int count = _isTutorial ? TUTORIAL_EGGS : level ? level->SelectElementsNumber() : 0;
    _correctAmount = 0;
    for (std::size_t i = 0; i < _eggBadges.size(); ++i) {
        EggBadge* egg = _eggBadges[i].Get();
        if (!egg) continue;
        if (static_cast<int>(i) >= count) {
            egg->SetActive(false);
            continue;
        }
        if (ZuvFunctions::ZuvGameGetRandom(0, 2) != 0) {
            egg->ChangeEgg(_incorrectSprite, _incorrectColor);
        } else {
            egg->ChangeEgg(_correctSprite, _correctColor);
            ++_correctAmount;
        }
        egg->AnimateDisplay();
    }
}

// Draws a number near the right one that no button has yet. The upper bound is left out: with 5
// eggs and a variance of 3, the draw covers 2 to 7, less the 5 itself. A variance v therefore
// offers 2v - 1 wrong numbers, and there must be at least as many as wrong buttons, or the loop
// can't end. Four buttons need v to be 2 or more.
int Minigame5::RandomIncorrectValue(const std::vector<int>& given) const {
    const int variance = _localData ? _localData->AnswerVariance : 0;
    int value = 0;
    do {
        value = _correctAmount + ZuvFunctions::ZuvGameGetRandom(-variance, variance);
    } while (value == _correctAmount || std::find(given.begin(), given.end(), value) != given.end());
    return value;
}

void Minigame5::DisplayButtons() {
    const auto* level = dynamic_cast<const Minigame5DificultyData*>(_dificultyData);
    const int options = _isTutorial ? TUTORIAL_BUTTONS : level ? level->Options : 0;
    // The view has a fixed number of buttons.
    const int count = std::min(options, static_cast<int>(_buttons.size()));
    // An index among the buttons shown. It has to be below count, or no button would carry the
    // right number.
    const int correct = _isTutorial ? TUTORIAL_CORRECT_BUTTON : ZuvFunctions::ZuvGameGetRandom(0, count);
    std::vector<int> wrong;
    for (int i = 0; i < count; ++i) {
        Minigame5Button* button = _buttons[static_cast<std::size_t>(i)].Get();
        int number = _correctAmount;
        if (i != correct) {
            number = RandomIncorrectValue(wrong);
            // Kept so that the next draw avoids it; no two buttons show the same number.
            wrong.push_back(number);
        }
        if (button) button->Display(number);
    }
}

// Waits for the end of the frame, when the round's eggs and buttons have been switched on, and
// then lays out each row anew so that the visible ones are centred.
Engine::Routine Minigame5::ArrangeRows() {
    co_await Engine::EndOfFrame{};
    for (const auto& layout : _horizontalLayouts) {
        Engine::HorizontalLayoutGroup* row = layout.Get();
        if (!row) continue;
        row->SetEnabled(false);
        row->CalculateLayoutInputHorizontal();
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(WB::RectOf(row->gameObject()));
        row->SetEnabled(true);
    }
}

// Handles a press. In the tutorial a right press moves on and a wrong one does nothing. In a
// normal round the first press counts, and m_answered blocks the others until the next sequence.
void Minigame5::PressAnswer(Minigame5Button* clickedbutton) {
    if (!clickedbutton || !MinigameRunning()) return;
    const bool right = clickedbutton->GetNumber() == _correctAmount;
    if (_isTutorial) {
        if (right) RaiseTutorialNextStep();
        return;
    }
    if (m_answered) return;
    m_answered = true;
    if (right) {
        clickedbutton->DisplayCorrect(true);
        DisplayCorrectAnswer(true);
        CorrectAnswer();
    } else {
        clickedbutton->DisplayIncorrect(true);
        DisplayCorrectAnswer(false);
        IncorrectAnswer();
    }
}

// After a right answer the eggs fade at once. After a wrong one they stay for the pause, so the
// player can count again before the solution is shown.
void Minigame5::DisplayCorrectAnswer(bool correct) {
    if (correct)
        HideShownEggs();
    else
        StartRoutine(RevealAfterWait());
}

void Minigame5::HideShownEggs() {
    for (const auto& egg : _eggBadges)
        if (egg && egg->IsShown()) egg->AnimateHide();
}

Engine::Routine Minigame5::RevealAfterWait() {
    co_await Engine::WaitSeconds(_localData ? _localData->SecondsBeforeDisplayCorrect : 0.0f);
    for (const auto& button : _buttons) {
        // The right button is found by its number. Wrong numbers never equal _correctAmount, so at
        // most one shown button matches and the search can stop there.
        if (button && button->IsShown() && button->GetNumber() == _correctAmount) {
            button->DisplayCorrect(false);
            break;
        }
    }
    HideShownEggs();
}

#ifdef ZUV_DEVELOPER_TOOLS
void Minigame5::ShowCheatAnswer() {
    if (Engine::Text* label = _cheatAnswerText.Get()) label->SetText("Answer: " + std::to_string(_correctAmount));
}

void Minigame5::SelectSpriteToCount() {
    SetFinalColors();
    SetFinalSprites();
}

void Minigame5::Btn_TestNewSequence() {
    StartNewSequence();
    PlayMinigameClick();
}
#endif

// ---- The view

namespace {

// Three rows of five make 15 places. DisplayBadges fills them by index, so 7 eggs take the whole
// top row and two places in the second.
constexpr int ROWS = 3;
constexpr int EGGS_PER_ROW = 5;
constexpr int BUTTONS = 4;
constexpr Engine::Vector2 EGG_SIZE{120, 160};
constexpr Engine::Color BOARD_COLOR{0.97f, 0.94f, 0.86f, 1};
constexpr Engine::Color BUTTON_COLOR{0.95f, 0.95f, 0.98f, 1};
constexpr Engine::Color LEVEL_COLOR{0.18f, 0.16f, 0.25f, 1};

// Makes a row that places its children around the middle but leaves their sizes alone, so eggs and
// buttons keep the size they were built with.
Engine::HorizontalLayoutGroup* Row(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                   Engine::Vector2 position, float spacing) {
    Engine::GameObject* row = WB::Element(name, parent, size, position);
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

// Builds one hidden egg with both marks on it; ChangeEgg later decides which of them shows.
EggBadge* Egg(Engine::Transform* row, int index) {
    Engine::GameObject* go = WB::Element("Egg" + std::to_string(index), row, EGG_SIZE);
    auto* egg = go->AddComponent<EggBadge>();
    egg->_eggImage = go->AddComponent<Engine::Image>();
    // A round picture stretched upright reads as an egg.
    egg->_eggImage->SetSprite(Badges::Picture(Badges::DISC));
    egg->_eggImage->SetRaycastTarget(false);
    egg->_canvasGroup = go->AddComponent<Engine::CanvasGroup>();
    Engine::Image* band = WB::Picture("Band", go->transform(), {EGG_SIZE.x, 28}, {0, -10});
    band->SetColor({0, 0, 0, 0.4f});
    band->SetRaycastTarget(false);
    egg->_darkMark = band->gameObject();
    Engine::Image* spot = WB::Picture("Spot", go->transform(), {40, 40}, {0, 35});
    spot->SetSprite(Badges::Picture(Badges::DISC));
    spot->SetColor({1, 1, 1, 0.9f});
    spot->SetRaycastTarget(false);
    egg->_lightMark = spot->gameObject();
    go->SetActive(false);
    return egg;
}

void BuildView(Engine::GameObject& root) {
    WB::Stretch(&root);
    auto* game = root.AddComponent<Minigame5>();
    Engine::Transform* parent = root.transform();

    Engine::GameObject* board = WB::TintedBox("Board", parent, {960, 800}, {0, 150}, BOARD_COLOR);
    board->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::Text* level = WB::FitLabel("Level", board->transform(), {600, 70}, {0, 335}, 48, "", LEVEL_COLOR);
    game->_dificultyText = level;
    for (int r = 0; r < ROWS; ++r) {
        Engine::HorizontalLayoutGroup* row =
            Row("EggRow" + std::to_string(r), board->transform(), {920, EGG_SIZE.y}, {0, 170.0f - 190.0f * r}, 40);
        for (int i = 0; i < EGGS_PER_ROW; ++i) game->_eggBadges.emplace_back(Egg(row->transform(), r * EGGS_PER_ROW + i));
    }

    Engine::HorizontalLayoutGroup* answers = Row("Answers", parent, {960, 170}, {0, -560}, 30);
    for (int i = 0; i < BUTTONS; ++i) {
        Engine::Text* label = nullptr;
        Engine::Button* press = WB::LabelledButton("Answer" + std::to_string(i), answers->transform(), {210, 170}, {},
                                                   BUTTON_COLOR, "", 80, Minigame5Button::LABEL_COLOR, &label);
        // The button's own state transition is turned off, so the colours set by Display and Mark
        // are the ones that change its look.
        press->SetTransition(Engine::Selectable::Transition::None);
        auto* button = press->gameObject()->AddComponent<Minigame5Button>();
        button->_image = press->GetComponent<Engine::Image>();
        button->_text = label;
        button->_minigame5 = game;
        // The handler holds a reference it can test, so a press does nothing once the button
        // component is gone.
        Engine::Ref<Minigame5Button> ref(button);
        press->onClick.Add([ref] {
            if (Minigame5Button* b = ref.Get()) b->Btn_Press();
        });
        press->gameObject()->SetActive(false);
        game->_buttons.emplace_back(button);
    }

#ifdef ZUV_DEVELOPER_TOOLS
    Engine::Text* cheat = WB::FitLabel("Cheat", parent, {300, 50}, {330, -250}, 32, "", LEVEL_COLOR);
    game->_cheatAnswerText = cheat;
#endif
    // The board carries the eggs and the level text, so these two objects cover the whole playing
    // view.
    game->_objectsToDeactivateOnEnd = {board, answers->gameObject()};
}

}  // namespace

Engine::Template Minigame5::Template() {
    return Engine::Template(TEMPLATE_NAME, BuildView, true);
}

// Ties the kind to its data builder and the template name to the view built by BuildView.
void RegisterEggCount() {
    MinigameKinds::Register(MinigameKind::EggCount, Minigame5Data::Build);
    MinigameTemplates::Register(Minigame5::TEMPLATE_NAME, Minigame5::Template());
}

}  // namespace Logic
