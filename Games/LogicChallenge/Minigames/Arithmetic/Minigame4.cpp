/*
 * Runs an arithmetic round: it draws an operation of two whole numbers, shows it on a board and
 * offers answers of which one is right. Level data is read from JSON and its ranges are tested by
 * Problem before draws can rely on them. GenerateRandomSeed fixes the result first, then derives
 * the button texts from it and leaves the right button's index in _correctNumber. CheckReturn
 * compares a pressed index with that number, closes the buttons, starts the colour effects and
 * reports the outcome to the base class.
 */
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"

#include <cmath>
#include <memory>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Minigames/Running.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace WB = VEDErire::WidgetBuild;

namespace {

// ---- the data ----

struct RangeRecord {
    float x = 0;
    float y = 0;
    ZUV_RECORD(RangeRecord, x, y)
};

struct LevelRecord {
    int MaxNumber = 0;
    RangeRecord FirstNumberRange;
    RangeRecord SecondNumberRange;
    ZUV_RECORD(LevelRecord, MaxNumber, FirstNumberRange, SecondNumberRange)
};

struct EntryRecord {
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, DifficultyDataList)
};

// Copies the parsed records into the shared data types and gives null when the JSON cannot be
// parsed. Ranges are not judged here: a level with an empty range is still returned, and Problem
// is what reports it.
std::shared_ptr<MinigameData> ReadEntry(const std::string& entryJson, std::string* error) {
    std::optional<EntryRecord> record = Engine::Json::FromJson<EntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<Minigame4Data>();
    for (const LevelRecord& level : record->DifficultyDataList) {
        auto sums = std::make_shared<Minigame4DificultyData>();
        sums->MaxNumber = level.MaxNumber;
        sums->FirstNumberRange = {level.FirstNumberRange.x, level.FirstNumberRange.y};
        sums->SecondNumberRange = {level.SecondNumberRange.x, level.SecondNumberRange.y};
        data->DifficultyDataList.push_back(sums);
    }
    return data;
}

// The cast drops the fraction toward zero, so 2.9 becomes 2 and -2.9 becomes -2. Checks and draws
// both go through Low and High, which keeps them agreeing on the same whole bounds.
int Low(Engine::Vector2 range) {
    return static_cast<int>(range.x);
}

int High(Engine::Vector2 range) {
    return static_cast<int>(range.y);
}

// Follows the draw's half-open range: {0, 5} can give 0, while {-5, 0} stops at -1 and cannot.
bool HoldsZero(Engine::Vector2 range) {
    return Low(range) <= 0 && 0 < High(range);
}

// ---- the template: plain shapes where the art will go ----

constexpr Engine::Color BOARD{0.93f, 0.9f, 0.84f, 1};
constexpr Engine::Color SLATE{0.16f, 0.3f, 0.26f, 1};
constexpr Engine::Color CHALK{0.97f, 0.97f, 0.93f, 1};
constexpr Engine::Color KEY{0.98f, 0.96f, 0.9f, 1};
constexpr Engine::Color INK{0.15f, 0.15f, 0.2f, 1};

// Builds the object tree and fills the component's references as it goes. The order of the
// emplace_back calls is a contract, because the game reaches the texts and buttons by index.
void BuildTemplate(Engine::GameObject& root) {
    WB::Stretch(&root);
    auto* game = root.AddComponent<Minigame4>();
    auto* animations = root.AddComponent<AnimationsMinigame4>();
    game->_animations = animations;
    // The HUD keeps the top 300 and the bottom 200 reference pixels.
    Engine::GameObject* board = WB::Element("Board", root.transform(), {}, {});
    if (Engine::RectTransform* rect = WB::RectOf(board)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({20, 200});
        rect->SetOffsetMax({-20, -300});
    }
    board->AddComponent<Engine::Image>()->SetColor(BOARD);
    game->_dificultyText = WB::Caption("Level", board->transform(), {600, 80}, {0, 655}, 56, "", INK, 28);
    Engine::GameObject* operation = WB::TintedBox("Operation", board->transform(), {1000, 340}, {0, 300}, SLATE);
    operation->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    animations->_operation = operation;
    // Shown as "first symbol second = ?".
    game->_numbersBoardTMPs.emplace_back(
        WB::Caption("First", operation->transform(), {260, 200}, {-340, 0}, 140, "", CHALK, 60));
    game->_numbersBoardTMPs.emplace_back(
        WB::Caption("Second", operation->transform(), {260, 200}, {60, 0}, 140, "", CHALK, 60));
    game->_numbersBoardTMPs.emplace_back(
        WB::Caption("Symbol", operation->transform(), {120, 200}, {-140, 0}, 140, "", CHALK, 60));
    WB::Caption("Equals", operation->transform(), {240, 200}, {335, 0}, 140, "= ?", CHALK, 60);
    constexpr float width = 440, height = 220;
    for (int i = 0; i < Minigame4::BUTTONS; ++i) {
        // Two columns, with i / 2 as the whole-number row: buttons 0 and 1 sit at x -240 and 240
        // with y -120, buttons 2 and 3 at the same x with y -380.
        const float x = (i % 2 == 0 ? -1 : 1) * (width / 2 + 20);
        const float y = -120 - static_cast<float>(i / 2) * (height + 40);
        Engine::Button* button = WB::LabelledButton("Answer " + std::to_string(i + 1), board->transform(),
                                                    {width, height}, {x, y}, KEY, "", 110, INK);
        // A closed button keeps its colour: the right and wrong colours tell the outcome.
        Engine::ColorBlock colors = button->colors();
        colors.disabledColor = Engine::Color::White();
        button->SetColors(colors);
        if (Engine::Text* label = button->GetComponentInChildren<Engine::Text>()) {
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(48);
            label->SetResizeTextMaxSize(110);
        }
        Minigame4* owner = game;
        // The index is captured by value, so each button keeps its own. It has to equal the
        // button's place in _buttons, since CheckReturn compares it with _correctNumber.
        button->onClick.Add([owner, i] { owner->CheckReturn(i); });
        game->_buttons.emplace_back(button);
    }
}

// ImageOf and LabelOf pass a null button through as null, which lets the effects test just the
// result.
Engine::Image* ImageOf(Engine::Button* button) {
    return button ? button->GetComponent<Engine::Image>() : nullptr;
}

Engine::Text* LabelOf(Engine::Button* button) {
    return button ? button->GetComponentInChildren<Engine::Text>() : nullptr;
}

}  // namespace

// ---- the data's limits ----

std::string Minigame4Data::Problem() const {
    // The common checks come first and their message wins; the first bad level ends the search.
    std::string problem = MinigameData::Problem();
    if (!problem.empty()) return problem;
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        // The cast also gives null for an empty entry, so a missing level and one of another type
        // get the same message.
        const auto* level = dynamic_cast<const Minigame4DificultyData*>(DifficultyDataList[i].get());
        const std::string at = "level " + std::to_string(i);
        if (!level) return at + " is not an arithmetic level";
        // Bounds are compared after the cut to whole numbers. {1.2, 1.9} becomes 1 and 1 and is
        // refused, because a draw from 1 to below 1 has nothing to give; {1, 2} passes and holds
        // just 1.
        if (High(level->FirstNumberRange) <= Low(level->FirstNumberRange))
            return at + "'s first number range holds no whole number";
        if (High(level->SecondNumberRange) <= Low(level->SecondNumberRange))
            return at + "'s second number range holds no whole number";
        // A drawn zero divisor is replaced by a draw from 1 up to MaxNumber.
        if ((HoldsZero(level->FirstNumberRange) || HoldsZero(level->SecondNumberRange)) && level->MaxNumber < 2)
            return at + " can divide by 0 and its MaxNumber is below 2";
    }
    return {};
}

// ---- the effects ----

void AnimationsMinigame4::StartSeedAnimation() {
    // The routine is stopped by name before a new one starts, so two slides never set the board's
    // x in turn when rounds follow quickly.
    StopRoutine("slide");
    if (_operation) StartRoutine("slide", SlideIn());
}

// Moves x from -OFFSET_NUMBERS to 0 along u to the fifth power, slow at first and fastest at the
// end: halfway through the time x is still -581.25. The y is read again each frame and kept.
Engine::Routine AnimationsMinigame4::SlideIn() {
    Engine::Transform* board = _operation ? _operation->transform() : nullptr;
    if (!board) co_return;
    for (float elapsed = 0; elapsed / _appearSeconds <= 1; elapsed += Engine::Time::deltaTime()) {
        const float u = elapsed / _appearSeconds;
        const Engine::Vector3 at = board->localPosition();
        board->SetLocalPosition({OFFSET_NUMBERS * std::pow(u, 5.0f) - OFFSET_NUMBERS, at.y, 0});
        co_await Engine::NextFrame{};
    }
    const Engine::Vector3 at = board->localPosition();
    // The last frame seldom falls exactly on u = 1, so the resting place is set outright.
    board->SetLocalPosition({0, at.y, 0});
}

// Three full sine waves over _shakeSeconds. With a power of 0.1 the scale dips to 0.9 at one
// twelfth of the time, rises to 1.1 at three twelfths, and so on. The button is tested again after
// each wait, since it may be gone by then.
Engine::Routine AnimationsMinigame4::Shake(Engine::Ref<Engine::Button> button) {
    constexpr float PI = 3.14159265f;
    for (float elapsed = 0; elapsed < _shakeSeconds && button; elapsed += Engine::Time::deltaTime()) {
        const float s = 1 - _shakePower * std::sin(6 * PI * (elapsed / _shakeSeconds));
        button->transform()->SetLocalScale({s, s, 1});
        co_await Engine::NextFrame{};
    }
    if (button) button->transform()->SetLocalScale({1, 1, 1});
}

Engine::Routine AnimationsMinigame4::Shrink(Engine::Ref<Engine::Button> button) {
    co_await Shake(button);
    for (float elapsed = 0; elapsed < _shrinkSeconds && button; elapsed += Engine::Time::deltaTime()) {
        const float u = elapsed / _shrinkSeconds;
        // With the default powers e is 1.5u³ - 1.5u², which is never positive, so the scale swells
        // to about 1.22 at u = 2/3 and returns to 1. It meets 1 smoothly only while
        // _shrinkElasticPower + 1 equals _growElasticPower; other values make the reset after the
        // loop a visible jump.
        const float e = (_shrinkElasticPower + 1) * u * u * u - _growElasticPower * u * u;
        button->transform()->SetLocalScale({1 - e, 1 - e, 1});
        co_await Engine::NextFrame{};
    }
    if (button) button->transform()->SetLocalScale({1, 1, 1});
}

void AnimationsMinigame4::CorrectColorButton(Engine::Button* button) {
    if (button) StartRoutine(CorrectColor(button));
}

// Colours the button only once the shake and the swell are over, about 0.6 seconds with the
// default times.
Engine::Routine AnimationsMinigame4::CorrectColor(Engine::Ref<Engine::Button> button) {
    co_await Shrink(button);
    if (!button) co_return;
    if (Engine::Text* label = LabelOf(button.Get())) label->SetColor({1, 1, 1, 1});
    if (Engine::Image* image = ImageOf(button.Get())) image->SetColor({_correctColor.r, _correctColor.g, _correctColor.b, 1});
}

void AnimationsMinigame4::IncorrectColorButton(Engine::Button* right, Engine::Button* pressed) {
    StartRoutine(IncorrectColor(right, pressed));
}

Engine::Routine AnimationsMinigame4::IncorrectColor(Engine::Ref<Engine::Button> right, Engine::Ref<Engine::Button> pressed) {
    if (MinigameRunning() && pressed) StartRoutine(Shrink(pressed));
    if (Engine::Image* image = ImageOf(pressed.Get()))
        image->SetColor({_incorrectColor.r, _incorrectColor.g, _incorrectColor.b, 1});
    co_await Engine::WaitSeconds(0.1f);
    for (Engine::Button* button : {right.Get(), pressed.Get()})
        if (Engine::Text* label = LabelOf(button)) label->SetColor({1, 1, 1, 1});
    if (Engine::Image* image = ImageOf(right.Get()))
        image->SetColor({_correctColor.r, _correctColor.g, _correctColor.b, 1});
    co_await Engine::WaitSeconds(_goBackColorSeconds);
}

// ---- the mini-game ----

void Minigame4::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    _localData = dynamic_cast<Minigame4Data*>(data);
}

void Minigame4::OnStartMinigame() {
    Minigame::OnStartMinigame();
    // Sized before the draw, because GenerateOperation writes only into entries that exist.
    _numbersBoard.assign(_numbersBoardTMPs.size(), 0);
    GenerateRandomSeed();
    if (_data) {
        SetPregameTipText(_data->TipText);
        SetIngameTip(_data->InGameTipText, "", Engine::Color::Clear());
    }
}

void Minigame4::ShowDificultyLevel() {
    // Only the shown text is translated. GenerateOperation compares the untranslated name with
    // HARD and ULTRAHARD, so the stored name must not be replaced by its translation.
    if (_dificultyText && _dificultyData) _dificultyText->SetText(Translate(_dificultyData->DifficultyTextToShow));
}

void Minigame4::GenerateOperation() {
    const auto* level = dynamic_cast<const Minigame4DificultyData*>(_dificultyData);
    if (!level) return;
    const int a = R(Low(level->FirstNumberRange), High(level->FirstNumberRange));
    // _numbersBoard keeps the raw draws; the later swap, sign change and division adjustments
    // touch only _firstNumber and _secondNumber.
    if (!_numbersBoard.empty()) _numbersBoard[0] = a;
    const int b = R(Low(level->SecondNumberRange), High(level->SecondNumberRange));
    if (_numbersBoard.size() > 1) _numbersBoard[1] = b;
    const bool swapped = R(0, 2) == 1;
    _firstNumber = swapped ? b : a;
    _secondNumber = swapped ? a : b;
    const std::string& name = level->DifficultyTextToShow;
    if (name == Minigame4DificultyData::HARD || name == Minigame4DificultyData::ULTRAHARD) {
        // One of two draws leaves both signs alone, the other negates exactly one operand, so the
        // two are never negated together.
        if (R(0, 2) == 0) {
            if (R(0, 2) != 0)
                _secondNumber = -_secondNumber;
            else
                _firstNumber = -_firstNumber;
        }
    }
    // A tutorial takes the first operator of the list, a plus by default.
    const int k = _isTutorial ? 0 : R(0, static_cast<int>(_operators.size()));
    const std::string symbol = k >= 0 && k < static_cast<int>(_operators.size()) ? _operators[static_cast<std::size_t>(k)] : "";
    // _returnNumber is set only inside these branches, so a symbol added to _operators needs its
    // own branch. The comparison is byte for byte.
    if (symbol == "+") {
        _returnNumber = _firstNumber + _secondNumber;
    } else if (symbol == "-") {
        _returnNumber = _firstNumber - _secondNumber;
    } else if (symbol == "x") {
        _returnNumber = _firstNumber * _secondNumber;
    } else if (symbol == "\xC3\xB7") {
        if (_secondNumber == 0) _secondNumber = R(1, level->MaxNumber);
        // Always a whole result: the first becomes a multiple of the second.
        if (_firstNumber % _secondNumber != 0) {
            // Neither number is 0 at this point, as a zero first number leaves no remainder, so
            // the swap cannot bring in a zero divisor.
            if (_firstNumber < _secondNumber) std::swap(_firstNumber, _secondNumber);
            const int q = level->MaxNumber / _secondNumber;
            // For 7 and 3 with MaxNumber 20, q is 6 and d is drawn from 1 to 5; a d of 4 makes it
            // 12 divided by 3. A q of 1 would leave R(1, 1) empty, so R(1, 2) is used, which gives
            // 1.
            const int d = q == 1 ? R(1, 2) : R(1, q);
            _firstNumber = d * _secondNumber;
        }
        _returnNumber = _firstNumber / _secondNumber;
    }
    if (_numbersBoardTMPs.size() > 0 && _numbersBoardTMPs[0]) _numbersBoardTMPs[0]->SetText(std::to_string(_firstNumber));
    if (_numbersBoardTMPs.size() > 1 && _numbersBoardTMPs[1]) _numbersBoardTMPs[1]->SetText(std::to_string(_secondNumber));
    if (_numbersBoardTMPs.size() > 2 && _numbersBoardTMPs[2]) _numbersBoardTMPs[2]->SetText(symbol);
}

// The operation has to come first, since the answers are offsets from _returnNumber. It also
// reopens the buttons that CheckReturn closed.
void Minigame4::GenerateRandomSeed() {
    GenerateOperation();
    if (_animations) _animations->StartSeedAnimation();
    _buttonsTexts.clear();
    for (const auto& button : _buttons) {
        if (!button) continue;
        button->SetInteractable(true);
        // A button without a label still adds an empty slot, which keeps later labels at their
        // button's index.
        _buttonsTexts.emplace_back(LabelOf(button.Get()));
    }
    _correctNumber = _isTutorial ? 1 : R(0, static_cast<int>(_buttons.size()));
    // Always 0: the first wrong button is a near one.
    const int firstKind = R(0, 1);
    bool near = firstKind == 0;
    for (int i = 0; i < static_cast<int>(_buttonsTexts.size()); ++i) {
        Engine::Text* label = _buttonsTexts[static_cast<std::size_t>(i)].Get();
        int shown = _returnNumber;
        if (i != _correctNumber) {
            const bool below = R(0, 2) != 0;
            // Near offsets run from -7 to -2 or 1 to 6, far ones from -15 to -9 or 8 to 14. None
            // is 0, so a wrong button never shows the right result. Near and far alternate over
            // the wrong buttons only: with the right one at index 1, buttons 0, 2 and 3 are near,
            // far, near.
            const int offset = near ? (below ? R(-7, -1) : R(1, 7)) : (below ? R(-15, -8) : R(8, 15));
            shown = _returnNumber + offset;
            near = !near;
        }
        if (label) label->SetText(std::to_string(shown));
    }
}

bool Minigame4::TakesAnswers() const {
    const ManagerController* root = ManagerController::Instance();
    const MinigameManager* sequence = root ? root->MinigameManager() : nullptr;
    if (!sequence || sequence->CurrentMinigame() != this || sequence->SequenceEnded() ||
        sequence->MinigameState() != Enums::MinigameState::Started)
        return false;
    for (const auto& button : _buttons)
        if (!button || !button->interactable()) return false;
    // The loop finds nothing to refuse in an empty list, so that case is turned down here.
    return !_buttons.empty();
}

void Minigame4::CheckReturn(int position) {
    PlayMinigameClick();
    if (_isTutorial) {
        // In a tutorial a wrong press does nothing beyond the click: nothing is scored and the
        // buttons stay open for another try.
        if (position == _correctNumber) RaiseTutorialNextStep();
        return;
    }
    // Closed before the answer is reported, so TakesAnswers is already false when CorrectAnswer or
    // IncorrectAnswer runs.
    for (const auto& button : _buttons)
        if (button) button->SetInteractable(false);
    // An index outside the list gives null, which both colour effects accept; such a press counts
    // as wrong.
    const auto at = [this](int index) -> Engine::Button* {
        return index >= 0 && index < static_cast<int>(_buttons.size()) ? _buttons[static_cast<std::size_t>(index)].Get()
                                                                         : nullptr;
    };
    if (position == _correctNumber) {
        if (_animations) _animations->CorrectColorButton(at(position));
        CorrectAnswer();
    } else {
        if (_animations) {
            _animations->CorrectColorButton(at(_correctNumber));
            _animations->IncorrectColorButton(at(_correctNumber), at(position));
        }
        IncorrectAnswer();
    }
}

#ifdef ZUV_DEVELOPER_TOOLS
void Minigame4::Btn_TestGenerate() {
    GenerateRandomSeed();
    PlayMinigameClick();
}
#endif

// ReadEntry and BuildTemplate are local to this file, so these registrations are how the rest of
// the program reaches them.
void RegisterArithmetic() {
    MinigameKinds::Register(MinigameKind::Arithmetic, ReadEntry);
    MinigameTemplates::Register(Minigame4::TEMPLATE_NAME, Engine::Template(Minigame4::TEMPLATE_NAME, BuildTemplate, true));
}

}  // namespace Logic
