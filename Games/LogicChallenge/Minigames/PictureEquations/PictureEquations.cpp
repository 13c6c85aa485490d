/*
 * Builds and runs a puzzle in which pictures stand for hidden whole numbers: solved equations
 * reveal the values and a last equation asks for its result. JSON entries become tints and number
 * ranges, and a template builder assembles the board. On start, the game first picks the row that
 * asks and trims the answer buttons, then draws picture values, fills the rows and leaves the
 * right answer in returnNumber, from which the buttons are labelled. The animation component reads
 * the difficulty and rows back from the game, and a tap leads to its colour effects and to the
 * base class's outcome calls.
 */
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/Badges/BadgeKit.h"
#include "Games/LogicChallenge/Minigames/Running.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace WB = VEDErire::WidgetBuild;

namespace {

// The bounds are read as a plain list, so Build can reject an entry that has one or three of them
// before a Vector2 is made.
struct LevelRecord {
    std::vector<float> NumberRange;
    ZUV_RECORD(LevelRecord, NumberRange)
};

struct EntryRecord {
    std::vector<std::string> Colors;
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, Colors, DifficultyDataList)
};

// Whole numbers other than 0 in [lo, hi).
long long NonZeroValues(int lo, int hi) {
    if (hi <= lo) return 0;
    // The subtraction is done in long long, since hi - lo can exceed an int when the bounds have
    // opposite signs and are large.
    const long long all = static_cast<long long>(hi) - lo;
    // 0 is taken off only if the range contains it: [-3, 4) has 7 whole numbers and 6 usable ones,
    // while [1, 4) keeps all 3.
    return lo <= 0 && 0 < hi ? all - 1 : all;
}

}  // namespace

// ---- Data

std::shared_ptr<MinigameData> Minigame6Data::Build(const std::string& entryJson, std::string* error) {
    // Failure is reported as a null result with a message in *error. The checks below write
    // through error without testing it, so callers must pass a real string.
    std::optional<EntryRecord> record = Engine::Json::FromJson<EntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<Minigame6Data>();
    for (const std::string& text : record->Colors) {
        Engine::Color color;
        if (!Engine::ColorUtility::TryParseHtmlString(text, &color)) {
            *error = "the tint \"" + text + "\" is not a colour";
            return nullptr;
        }
        data->Colors.push_back(color);
    }
    for (const LevelRecord& level : record->DifficultyDataList) {
        if (level.NumberRange.size() != 2) {
            *error = "a NumberRange needs its two bounds";
            return nullptr;
        }
        auto equations = std::make_shared<Minigame6DificultyData>();
        equations->NumberRange = {level.NumberRange[0], level.NumberRange[1]};
        data->DifficultyDataList.push_back(equations);
    }
    return data;
}

// An empty string means the data is usable. The base class's complaint wins, then the tints, then
// the first level whose range is too small.
std::string Minigame6Data::Problem() const {
    if (std::string problem = MinigameData::Problem(); !problem.empty()) return problem;
    if (Colors.size() < static_cast<std::size_t>(Minigame6::PICTURES))
        return "it tints " + std::to_string(Colors.size()) + " of its " + std::to_string(Minigame6::PICTURES) +
               " pictures";
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        const auto* level = dynamic_cast<const Minigame6DificultyData*>(DifficultyDataList[i].get());
        // A level of another type has no NumberRange to check, so it is passed over.
        if (!level) continue;
        // The bounds are truncated exactly as GenerateRandomSeed truncates them, so this check
        // counts the same values that are later drawn. A range from 0 to 3.9 becomes [0, 3), which
        // leaves just 1 and 2 and is refused for three pictures.
        const int lo = static_cast<int>(level->NumberRange.x), hi = static_cast<int>(level->NumberRange.y);
        // Every picture takes a value of its own, never 0.
        if (NonZeroValues(lo, hi) < Minigame6::PICTURES)
            return "level " + std::to_string(i) + "'s NumberRange from " + std::to_string(lo) + " to " +
                   std::to_string(hi) + " holds fewer whole numbers other than 0 than its " +
                   std::to_string(Minigame6::PICTURES) + " pictures need";
    }
    return {};
}

// ---- Pictures

namespace {

constexpr Engine::Vector2 TILE_SIZE{170, 170};

// The shape each front picture stands for.
Engine::Vector2 FrontSize(const std::string& front) {
    if (front == "PictureWide") return {130, 60};
    if (front == "PictureTall") return {60, 130};
    return {100, 100};
}

}  // namespace

// Every picture's tile is the same plain shape, so only the front tells them apart.
void MiniGame6SetImages::SetImage(const std::string&, const std::string& front, Engine::Color color) {
    // The name is kept even when there is no front image to tint, so Front() still tells which
    // picture was set.
    m_front = front;
    if (Engine::Image* image = _front.Get()) {
        image->SetColor(color);
        if (Engine::RectTransform* rect = WB::RectOf(image->gameObject())) rect->SetSizeDelta(FrontSize(front));
    }
}

// ---- Effects

std::vector<float> AnimationsMinigame6::RowDelays() const {
    const Minigame6* game = _minigame.Get();
    const std::string difficulty = game ? game->Difficulty() : std::string();
    if (difficulty == "Easy") return {0, 0.02f};
    if (difficulty == "Normal" || difficulty == "Hard") return {0, 0.02f, 0.04f};
    if (difficulty == "UltraHard") return {0, 0.02f, 0.05f, 0.07f};
    return {};
}

void AnimationsMinigame6::StartSeedAnimation() {
    const Minigame6* game = _minigame.Get();
    if (!game) return;
    const std::vector<float> delays = RowDelays();
    // Stopping at the shorter of the two lists keeps a board with fewer rows than delays from
    // being read past its end.
    for (std::size_t r = 0; r < delays.size() && r < game->_row.size(); ++r)
        if (Minigame6Row* row = game->_row[r].Get()) StartRoutine(SlideRow(row->gameObject(), delays[r], true));
}

// Sends the rows out to the right. NormalColor calls this, so it follows the colour effects of a
// wrong answer, and it does nothing once the minigame has stopped running.
void AnimationsMinigame6::EndSeedAnimation() {
    const Minigame6* game = _minigame.Get();
    if (!game || !MinigameRunning()) return;
    const std::vector<float> delays = RowDelays();
    for (std::size_t r = 0; r < delays.size() && r < game->_row.size(); ++r)
        if (Minigame6Row* row = game->_row[r].Get()) StartRoutine(SlideRow(row->gameObject(), delays[r], false));
}

// Moves a row from x = -1000 to 0 when in is true, or from 0 to 1000 otherwise, keeping its y. The
// row is held by Ref and looked up again after each wait, because it may be gone by then.
Engine::Routine AnimationsMinigame6::SlideRow(Engine::Ref<Engine::GameObject> row, float delay, bool in) {
    // An entering row is put at its start before the delay, otherwise it would sit in its final
    // place while waiting and then jump.
    if (Engine::GameObject* go = row.Get(); go && in) {
        const Engine::Vector3 at = go->transform()->localPosition();
        go->transform()->SetLocalPosition({-OFFSET_NUMBERS, at.y, 0});
    }
    if (delay > 0) co_await Engine::WaitSeconds(delay);
    const auto step = [row, in](float u) {
        Engine::GameObject* go = row.Get();
        if (!go) return;
        // The fifth power makes a slow start and a fast finish: halfway through, eased is 1000 *
        // 0.03125 = 31.25, so an entering row is still at -968.75. The position is set from u, not
        // added to, so two slides on one row do not sum.
        const float eased = OFFSET_NUMBERS * std::pow(u, 5.0f);
        const Engine::Vector3 at = go->transform()->localPosition();
        go->transform()->SetLocalPosition({in ? eased - OFFSET_NUMBERS : eased, at.y, 0});
    };
    Engine::Routine slide = Badges::Tween(_appearSeconds, step);
    co_await std::move(slide);
    // Places the row exactly on its end position, whatever progress value the tween passed last.
    step(1);
}

Engine::Routine AnimationsMinigame6::Shrink(Engine::Ref<Engine::GameObject> button) {
    // The powers are copied once, so the steps use the same values throughout even if the fields
    // change meanwhile.
    const float shake = _shakePower, shrink = _shrinkElasticPower, grow = _growElasticPower;
    auto scale = [button](float s) {
        if (Engine::GameObject* go = button.Get()) go->transform()->SetLocalScale({s, s, 1});
    };
    const auto shakeStep = [scale, shake](float u) {
        // Three full sine waves around scale 1. With a power of 0.06 the scale swings between 0.94
        // and 1.06, first reaching 0.94 at u = 1/12.
        scale(u >= 1 ? 1 : 1 - shake * std::sin(6 * std::numbers::pi_v<float> * u));
    };
    Engine::Routine shaking = Badges::Tween(_shakeSeconds, shakeStep);
    co_await std::move(shaking);
    shakeStep(1);
    const auto shrinkStep = [scale, shrink, grow](float u) {
        // With the default powers this is 1 + 2.7 * u * u * (1 - u): the scale rises to 1.4 at u =
        // 2/3 and comes back to 1. The formula ends at 1 only while grow equals shrink + 1, so the
        // u >= 1 case fixes the end for other settings.
        scale(u >= 1 ? 1 : 1 - (u * u * u * (shrink + 1) - u * u * grow));
    };
    Engine::Routine shrinking = Badges::Tween(_shrinkSeconds, shrinkStep);
    co_await std::move(shrinking);
    shrinkStep(1);
}

namespace {

// An empty optional leaves that part's colour as it is, which lets callers change the picture and
// the label at different moments. Missing components are skipped.
void Paint(const Minigame6AnswerButton& button, std::optional<Engine::Color> image, std::optional<Engine::Color> label) {
    if (Engine::Image* picture = button.image.Get(); picture && image) picture->SetColor(*image);
    if (Engine::Text* text = button.label.Get(); text && label) text->SetColor(*label);
}

Engine::Color Opaque(Engine::Color c) {
    c.a = 1;
    return c;
}

}  // namespace

void AnimationsMinigame6::CorrectColorButton(const Minigame6AnswerButton& button) {
    StartRoutine(CorrectColor(button));
}

// The button is taken by value because the routine goes on after its caller has returned; a
// reference parameter could be left dangling across the waits. The other colour routines do the
// same.
Engine::Routine AnimationsMinigame6::CorrectColor(Minigame6AnswerButton button) {
    Engine::Button* press = button.button.Get();
    Engine::Routine shrink = Shrink(press ? press->gameObject() : nullptr);
    // The colour waits for the whole scale effect, so with the default times the button turns to
    // _correctColor after 0.2 + 0.25 = 0.45 seconds.
    co_await std::move(shrink);
    Paint(button, Opaque(_correctColor), Engine::Color::White());
}

void AnimationsMinigame6::IncorrectColorButton(const Minigame6AnswerButton& correct, const Minigame6AnswerButton& pressed) {
    StartRoutine(IncorrectColor(correct, pressed));
}

Engine::Routine AnimationsMinigame6::IncorrectColor(Minigame6AnswerButton correct, Minigame6AnswerButton pressed) {
    // The scale effect is started on its own and not awaited, so the pressed button changes colour
    // while it is still moving.
    if (MinigameRunning())
        if (Engine::Button* press = pressed.button.Get()) StartRoutine(Shrink(press->gameObject()));
    Paint(pressed, Opaque(_incorrectColor), std::nullopt);
    // The right button is revealed a tenth of a second after the pressed one changes colour, and
    // both then hold their colours for _goBackColorSeconds.
    co_await Engine::WaitSeconds(0.1f);
    Paint(pressed, std::nullopt, Engine::Color::White());
    Paint(correct, Opaque(_correctColor), Engine::Color::White());
    co_await Engine::WaitSeconds(_goBackColorSeconds);
    // Checked again after the waits, since the minigame may have ended in the meantime; the
    // buttons then keep their answer colours.
    if (MinigameRunning()) {
        NormalColorButton(pressed);
        NormalColorButton(correct);
    }
}

void AnimationsMinigame6::NormalColorButton(const Minigame6AnswerButton& button) {
    StartRoutine(NormalColor(button));
}

Engine::Routine AnimationsMinigame6::NormalColor(Minigame6AnswerButton button) {
    const Engine::Image* image = button.image.Get();
    // The fade starts from the colour the button has now, so the same routine serves both the
    // right and the wrong one. It has to be read before anything repaints the image.
    const Engine::Color from = image ? image->color() : _actualColor;
    const Engine::Color to = Opaque(_actualColor);
    EndSeedAnimation();
    Paint(button, std::nullopt, Engine::Color::Black());
    const auto step = [button, from, to](float u) {
        const float t = std::clamp(std::pow(u, 5.0f), 0.0f, 1.0f);
        Paint(button, Engine::Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                    from.b + (to.b - from.b) * t, 1},
              std::nullopt);
    };
    Engine::Routine fade = Badges::Tween(_colorSeconds, step);
    co_await std::move(fade);
    // Ends on the exact resting colour, the one BuildView gives new buttons.
    Paint(button, to, std::nullopt);
}

// ---- Minigame6

int Minigame6::AmountImages(const std::string& difficulty) {
    if (difficulty == "Easy") return 1;
    if (difficulty == "Normal" || difficulty == "Hard") return 2;
    if (difficulty == "UltraHard") return 3;
    return 0;
}

void Minigame6::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    // A borrowed pointer, null if data is of another type; ShowRow then tints the pictures white.
    _localData = dynamic_cast<Minigame6Data*>(data);
}

void Minigame6::OnStartMinigame() {
    Minigame::OnStartMinigame();
    // The zeros matter: GenerateRandomSeed rejects any draw already in this list, so the slot
    // still being filled keeps 0 from being chosen.
    _imageValue.assign(_imagesBackground.size(), 0);
    _operator.assign(_operators.size(), std::string());
    m_answered = false;
    // Must come before GenerateRandomSeed, which branches on _difficulty and deals answers to the
    // buttons that remain in _buttons.
    SetDificulty();
    GenerateRandomSeed();
    if (_data) {
        SetPregameTipText(_data->TipText);
        SetIngameTip(_data->InGameTipText, std::string(), Engine::Color::Clear());
    }
}

void Minigame6::ShowDificultyLevel() {
    if (Engine::Text* label = _dificultyText.Get(); label && _dificultyData)
        label->SetText(Translate(_dificultyData->DifficultyTextToShow));
}

void Minigame6::SetDificulty() {
    _difficulty = _dificultyData ? _dificultyData->DifficultyTextToShow : std::string();
    _amountImages = AmountImages(_difficulty);
    // The solved rows come first, so Easy asks on row 1, Normal and Hard on row 2, and UltraHard
    // on row 3.
    m_questionRow = _amountImages == 0 ? -1 : _amountImages == 3 ? 3 : _amountImages;
    if (_amountImages == 0 || _amountImages == 3) {
        if (_amountImages == 3)
            for (const auto& row : _row)
                if (row) row->gameObject()->SetActive(true);
        // UltraHard needs no further change because BuildView already makes the last row ask and
        // creates four buttons. An unknown difficulty leaves the board as built.
        return;
    }
    for (std::size_t r = 0; r < _row.size(); ++r)
        if (Minigame6Row* row = _row[r].Get()) row->gameObject()->SetActive(static_cast<int>(r) <= m_questionRow);
    if (m_questionRow < static_cast<int>(_row.size()))
        if (Minigame6Row* question = _row[static_cast<std::size_t>(m_questionRow)].Get()) {
            // The result label and the question mark occupy the same spot, so one is hidden as the
            // other is shown.
            if (question->_result) question->_result->gameObject()->SetActive(false);
            if (question->_question) question->_question->SetActive(true);
        }
    if (_buttons.size() > 3) {
        if (Engine::Button* fourth = _buttons[3].button.Get()) fourth->gameObject()->SetActive(false);
        // Dropping the entry, not just hiding the button, keeps the right answer from being dealt
        // to it. CheckReturn also refuses position 3 from then on.
        _buttons.resize(3);
    }
}

// Computes a and b under the operator at index and records its symbol in _operator[slot] for
// ShowRow to display. An index outside the list gives 0 and leaves the slot alone.
int Minigame6::SelectRandomOperator(int index, int a, int b, int slot) {
    const std::string symbol = index >= 0 && index < static_cast<int>(_operators.size()) ? _operators[static_cast<std::size_t>(index)] : "";
    auto write = [&] {
        if (slot >= 0 && slot < static_cast<int>(_operator.size())) _operator[static_cast<std::size_t>(slot)] = symbol;
    };
    if (symbol == "+") return write(), a + b;
    if (symbol == "-") return write(), a - b;
    if (symbol == "x") return write(), a * b;
    // ShowRow gets here with exact divisions: either the multiple rule found that b divides a, or
    // an Easy question divides a picture by itself and gives 1.
    if (symbol == "÷") {
        write();
        if (b == 0) b = R(1, m_hi);
        if (a % b != 0) {
            if (b > a) b = a;
            if (b == 0) return 0;
            a = R(1, m_hi / b) * b;
        }
        return a / b;
    }
    return 0;
}

std::vector<int> Minigame6::DistinctPictures(int count) {
    // -1 is never a drawn index, so unfilled places do not block a draw. count must not exceed the
    // number of pictures, or the loop below would find no free one and never end.
    std::vector<int> pictures(static_cast<std::size_t>(count), -1);
    const int total = static_cast<int>(_imagesBackground.size());
    for (int& picture : pictures) {
        int drawn = 0;
        do {
            drawn = R(0, total);
        } while (std::find(pictures.begin(), pictures.end(), drawn) != pictures.end());
        picture = drawn;
    }
    return pictures;
}

int Minigame6::ShowRow(int row, int p, int q, int index, int slot, bool known, bool multipleRule, int* finalIndex) {
    // p and q are picture indexes, not values, and are used unchecked; slot is likewise used
    // unchecked when the symbol is shown.
    const int a = _imageValue[static_cast<std::size_t>(p)], b = _imageValue[static_cast<std::size_t>(q)];
    // Under the multiple rule a divisible pair becomes a division whatever operator was drawn: 12
    // and 4 show 12 ÷ 4 = 3, but 4 and 12 keep the drawn operator because 4 % 12 is 4.
    if (multipleRule && b != 0 && a % b == 0) index = 3;
    if (finalIndex) *finalIndex = index;
    const int result = SelectRandomOperator(index, a, b, slot);
    Minigame6Row* shown = row >= 0 && row < static_cast<int>(_row.size()) ? _row[static_cast<std::size_t>(row)].Get() : nullptr;
    // The result is worked out before this test, so returnNumber stays right even if the row is
    // missing.
    if (!shown) return result;
    const auto picture = [this](int k, MiniGame6SetImages* images) {
        if (!images) return;
        const std::size_t i = static_cast<std::size_t>(k);
        const Engine::Color tint = _localData && i < _localData->Colors.size() ? _localData->Colors[i] : Engine::Color::White();
        images->SetImage(i < _imagesBackground.size() ? _imagesBackground[i] : std::string(),
                         i < _imagesTop.size() ? _imagesTop[i] : std::string(), tint);
    };
    picture(p, shown->_first.Get());
    picture(q, shown->_second.Get());
    if (Engine::Text* op = shown->_operator.Get()) op->SetText(_operator[static_cast<std::size_t>(slot)]);
    // The asked row's result is only returned, never written to its hidden label.
    if (Engine::Text* label = shown->_result.Get(); label && known) label->SetText(std::to_string(result));
    return result;
}

void Minigame6::GenerateRandomSeed() {
    // CheckReturn disables the buttons after an answer, so each new puzzle has to enable them
    // again.
    for (const Minigame6AnswerButton& button : _buttons)
        if (Engine::Button* press = button.button.Get()) press->SetInteractable(true);
    const auto* level = dynamic_cast<const Minigame6DificultyData*>(_dificultyData);
    m_lo = level ? static_cast<int>(level->NumberRange.x) : 0;
    m_hi = level ? static_cast<int>(level->NumberRange.y) : 0;
    for (std::size_t k = 0; k < _imageValue.size(); ++k) {
        int v = 0;
        do {
            // Draws again on 0 or a value another picture already has. Problem() makes sure that
            // the range has enough values for this to end.
            v = R(m_lo, m_hi);
        } while (std::find(_imageValue.begin(), _imageValue.end(), v) != _imageValue.end());
        _imageValue[k] = v;
    }
    returnNumber = 0;
    const int pictures = static_cast<int>(_imagesBackground.size());
    if (_difficulty == "Easy") {
        const int a = R(0, pictures);
        const int b = R(0, 2);
        // Easy uses one picture twice: its sum or, when b is 1, its square is shown. The question
        // then takes a different operator on the same pair, for example 5 + 5 = 10 followed by 5 x
        // 5 = 25.
        const int e = ShowRow(0, a, a, b == 1 ? 2 : 0, 0, true, false);
        int c = 0;
        if (b == 1) {
            c = std::array{1, 0, 3}[static_cast<std::size_t>(R(0, 3))];
            if (c == 3 && e == 0) c = std::array{1, 0}[static_cast<std::size_t>(R(0, 2))];
        } else {
            c = std::array{1, 2, 3}[static_cast<std::size_t>(R(0, 3))];
            if (c == 3 && e == 0) c = std::array{1, 2}[static_cast<std::size_t>(R(0, 2))];
        }
        returnNumber = ShowRow(1, a, a, c, 2, false, false);
    } else if (_difficulty == "Normal" || _difficulty == "Hard") {
        const bool hard = _difficulty == "Hard";
        const std::vector<int> p = DistinctPictures(2);
        const int r = R(0, 2);
        // A picture added to itself gives away its value, so this row is the way into the puzzle;
        // r decides whether it is the first or the second row. The multiple rule is off here,
        // since it would turn the row into a picture divided by itself, which is 1 for any value.
        ShowRow(r, p[0], p[0], 0, 0, true, false);
        const int o = R(0, 2);
        const int k = R(0, hard ? 3 : 2);
        // The question compares against the index the multiple rule left.
        int finalK = k;
        // Ties the second picture to the first, in either order. With values 4 and 7 on Normal,
        // the rows could read 4 + 4 = 8 and 7 - 4 = 3, and the question 4 + 7 = 11.
        ShowRow(1 - r, o == 0 ? p[0] : p[1], o == 0 ? p[1] : p[0], k, 1, true, hard, &finalK);
        const int q = R(0, 2);
        int asked = 0;
        if (hard) {
            asked = R(0, 3);
            if (asked == finalK) asked = 1;
        } else {
            // Normal draws only + and -, so the question takes the one the solved row did not use.
            asked = k == 0 ? 1 : 0;
        }
        returnNumber = ShowRow(2, q == 0 ? p[0] : p[1], q == 0 ? p[1] : p[0], asked, 2, false, hard);
    } else if (_difficulty == "UltraHard") {
        const std::vector<int> p = DistinctPictures(3);
        // t is a random order of rows 0 to 2, so the solved equations do not always appear in the
        // order in which they must be worked out.
        std::vector<int> t(3, -1);
        for (int& row : t) {
            int drawn = 0;
            do {
                drawn = R(0, 3);
            } while (std::find(t.begin(), t.end(), drawn) != t.end());
            row = drawn;
        }
        ShowRow(t[0], p[0], p[0], 0, 0, true, false);
        const int g = R(0, 2);
        const int k1 = R(0, 3);
        ShowRow(t[1], g == 0 ? p[0] : p[1], g == 0 ? p[1] : p[0], k1, 1, true, true);
        const int h = R(0, 2);
        const int k2 = R(0, 3);
        // The three solved rows form a chain: the first picture alone, the first with the second,
        // the second with the third. The question joins the first and third, so the whole chain is
        // needed: 3 + 3 = 6, 3 + 5 = 8 and 5 - 2 = 3 lead to 3 x 2 = 6.
        ShowRow(t[2], h == 0 ? p[1] : p[2], h == 0 ? p[2] : p[1], k2, 2, true, true);
        const int w = R(0, 2);
        const int k3 = R(0, 3);
        returnNumber = ShowRow(3, w == 0 ? p[0] : p[2], w == 0 ? p[2] : p[0], k3, 3, false, true);
    }
    // Needs the final returnNumber and the trimmed _buttons, so it comes after every branch. An
    // unknown difficulty still gets buttons, dealt around 0.
    DrawAnswerButtons();
    if (AnimationsMinigame6* animations = _animations.Get()) animations->StartSeedAnimation();
}

void Minigame6::DrawAnswerButtons() {
    const int count = static_cast<int>(_buttons.size());
    // The tutorial fixes the right button's place; otherwise every remaining button is equally
    // open to it.
    _correctNumber = _isTutorial ? TUTORIAL_CORRECT_BUTTON : R(0, count);
    // Always 0: the first wrong button is a near one.
    bool near = R(0, 1) == 0;
    std::vector<int> wrong;
    for (int i = 0; i < count; ++i) {
        int value = returnNumber;
        if (i != _correctNumber) {
            // The side is chosen once per button, so a redraw stays on it. Each side offers at
            // least six offsets and at most three values are ruled out, so the loop ends.
            const bool below = R(0, 2) != 0;
            int offset = 0;
            do {
                // R leaves out its upper bound, so near offsets run from -7 to -2 or 1 to 6, and
                // far ones from -15 to -9 or 8 to 14. None is 0, so a wrong button cannot show the
                // right answer. For 10, the wrong values might be 7, 19 and 12.
                offset = near ? (below ? R(-7, -1) : R(1, 7)) : (below ? R(-15, -8) : R(8, 15));
            } while (returnNumber + offset == 0 ||
                     std::find(wrong.begin(), wrong.end(), returnNumber + offset) != wrong.end());
            value = returnNumber + offset;
            wrong.push_back(value);
            // Wrong buttons alternate between near and far; the right one does not use up a turn.
            near = !near;
        }
        if (Engine::Text* label = _buttons[static_cast<std::size_t>(i)].label.Get()) label->SetText(std::to_string(value));
    }
}

void Minigame6::CheckReturn(int position) {
    PlayMinigameClick();
    if (position < 0 || position >= static_cast<int>(_buttons.size()) || !MinigameRunning()) return;
    if (_isTutorial) {
        // In the tutorial a wrong tap has no effect and the buttons stay enabled, so the player
        // can keep trying until the right one moves the tutorial on.
        if (position == _correctNumber) RaiseTutorialNextStep();
        return;
    }
    // Only the first tap of a round counts. The flag is cleared in OnStartMinigame, not by drawing
    // a new puzzle.
    if (m_answered) return;
    m_answered = true;
    for (const Minigame6AnswerButton& button : _buttons)
        if (Engine::Button* press = button.button.Get()) press->SetInteractable(false);
    AnimationsMinigame6* animations = _animations.Get();
    const Minigame6AnswerButton& pressed = _buttons[static_cast<std::size_t>(position)];
    if (position == _correctNumber) {
        if (animations) animations->CorrectColorButton(pressed);
        CorrectAnswer();
    } else {
        if (animations)
            animations->IncorrectColorButton(_buttons[static_cast<std::size_t>(_correctNumber)], pressed);
        IncorrectAnswer();
    }
}

// ---- The view

namespace {

constexpr Engine::Color TILE_COLOR{1, 1, 1, 1};
constexpr Engine::Color BOARD_COLOR{0.93f, 0.95f, 0.99f, 1};
constexpr Engine::Color INK{0.18f, 0.16f, 0.25f, 1};
// One height per row, 210 apart. If ROWS grows, add heights here too, since missing entries would
// silently become 0.
constexpr float ROW_Y[Minigame6::ROWS] = {470, 260, 50, -160};
constexpr float ANSWER_Y = -560;

MiniGame6SetImages* PictureSlot(const std::string& name, Engine::Transform* row, float x) {
    Engine::Image* tile = WB::Picture(name, row, TILE_SIZE, {x, 0});
    tile->SetColor(TILE_COLOR);
    // Pictures are only for show, so neither the tile nor its front takes pointer input.
    tile->SetRaycastTarget(false);
    auto* images = tile->gameObject()->AddComponent<MiniGame6SetImages>();
    images->_background = tile;
    // This size is provisional: SetImage resizes the front to suit its shape.
    Engine::Image* front = WB::Picture("Front", tile->transform(), {100, 100});
    front->SetRaycastTarget(false);
    images->_front = front;
    return images;
}

Minigame6Row* EquationRow(int index, Engine::Transform* parent) {
    Engine::GameObject* go = WB::Element("Row" + std::to_string(index), parent, {1000, 190}, {0, ROW_Y[index]});
    auto* row = go->AddComponent<Minigame6Row>();
    Engine::Transform* at = go->transform();
    row->_first = PictureSlot("First", at, -340);
    row->_operator = WB::FitLabel("Operator", at, {130, 150}, {-170, 0}, 96, "", INK);
    row->_second = PictureSlot("Second", at, 0);
    WB::FitLabel("Equals", at, {110, 150}, {150, 0}, 96, "=", INK);
    row->_result = WB::FitLabel("Result", at, {240, 150}, {340, 0}, 96, "", INK);
    Engine::Text* question = WB::FitLabel("Question", at, {240, 150}, {340, 0}, 96, "?", INK);
    // Every row gets both a result and a question mark, which lets SetDificulty move the question
    // to an earlier row without building anything.
    row->_question = question->gameObject();
    // The last row asks; the others are solved.
    const bool asks = index == Minigame6::ROWS - 1;
    row->_result->gameObject()->SetActive(!asks);
    row->_question->SetActive(asks);
    return row;
}

void BuildView(Engine::GameObject& root) {
    WB::Stretch(&root);
    auto* game = root.AddComponent<Minigame6>();
    auto* animations = root.AddComponent<AnimationsMinigame6>();
    animations->_minigame = game;
    game->_animations = animations;
    // The length of this list sets how many values are drawn, so it must stay equal to PICTURES,
    // which Problem() checks against. _imagesTop runs parallel to it, and to the tints, by index.
    game->_imagesBackground = {"PictureTile", "PictureTile", "PictureTile"};
    game->_imagesTop = {"PictureSquare", "PictureWide", "PictureTall"};
    Engine::Transform* parent = root.transform();

    Engine::GameObject* board = WB::TintedBox("Board", parent, {1040, 920}, {0, 155}, BOARD_COLOR);
    board->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    for (int r = 0; r < Minigame6::ROWS; ++r) {
        game->_row.emplace_back(EquationRow(r, parent));
    }

    Engine::Text* level = WB::FitLabel("Level", parent, {600, 60}, {0, 660}, 40, "", INK);
    level->gameObject()->SetActive(false);
    game->_dificultyText = level;

    Engine::GameObject* answers = WB::Element("Answers", parent, {960, 170}, {0, ANSWER_Y});
    auto* layout = answers->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    for (int i = 0; i < 4; ++i) {
        Engine::Text* label = nullptr;
        Engine::Button* press = WB::LabelledButton("Answer" + std::to_string(i), answers->transform(), {210, 170}, {},
                                                   animations->_actualColor, "", 80, Engine::Color::Black(), &label);
        // The answer effects colour the button's image themselves, so the button's own state
        // transition is switched off.
        press->SetTransition(Engine::Selectable::Transition::None);
        Engine::Ref<Minigame6> ref(game);
        // The listener holds a Ref and tests it, so a tap after the game object is gone does
        // nothing. i is copied and matches the button's place in _buttons, which is what
        // CheckReturn expects.
        press->onClick.Add([ref, i] {
            if (Minigame6* g = ref.Get()) g->CheckReturn(i);
        });
        game->_buttons.push_back({press, press->GetComponent<Engine::Image>(), label});
    }
    std::vector<Engine::Ref<Engine::GameObject>> hidden{answers};
    for (const auto& row : game->_row) hidden.emplace_back(row->gameObject());
    game->_objectsToDeactivateOnEnd = hidden;
}

}  // namespace

Engine::Template Minigame6::Template() {
    return Engine::Template(TEMPLATE_NAME, BuildView, true);
}

void RegisterPictureEquations() {
    // The data builder is registered under the kind and the view under the template name, so the
    // two are found separately.
    MinigameKinds::Register(MinigameKind::PictureEquations, Minigame6Data::Build);
    MinigameTemplates::Register(Minigame6::TEMPLATE_NAME, Minigame6::Template());
}

}  // namespace Logic
