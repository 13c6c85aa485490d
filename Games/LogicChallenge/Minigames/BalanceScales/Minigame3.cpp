/*
 * Runs a puzzle in which numbered balls get hidden weights, scales compare them in pairs, and the
 * player presses the button of the heaviest or lightest ball. ReadEntry turns a JSON entry into
 * Minigame3Data, and BuildTemplate lays out the hidden scales and buttons. OnStartMinigame picks
 * the question first, since DisplayNewSequence needs it to deal the balls before it fills the
 * scales and buttons. _ballsData and _solutionBall are the shared state: ball i belongs to button
 * i and carries the number i + 1. A press starts FinishSequence, which fades the scales and marks
 * the buttons, and then reports right or wrong.
 */
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ColorUtility.h"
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

struct LevelRecord {
    int ScalesNumber = 0;
    ZUV_RECORD(LevelRecord, ScalesNumber)
};

// The entry as it stands in JSON. It is kept apart from Minigame3Data because the colours arrive
// as text and have to be parsed before the game can use them.
struct EntryRecord {
    std::vector<std::string> Colors;
    std::string LowestTip;
    std::string HighestTip;
    float SecondsBeforeDisplayCorrect = 0.5f;
    float SecondsBetweenSequences = 0.5f;
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, Colors, LowestTip, HighestTip, SecondsBeforeDisplayCorrect, SecondsBetweenSequences,
               DifficultyDataList)
};

// Returns null when the JSON doesn't parse or a colour can't be read, so a half-filled entry never
// gets out. Number ranges aren't checked here; that is the work of Problem().
std::shared_ptr<MinigameData> ReadEntry(const std::string& entryJson, std::string* error) {
    std::optional<EntryRecord> record = Engine::Json::FromJson<EntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<Minigame3Data>();
    for (const std::string& text : record->Colors) {
        Engine::Color color;
        if (!Engine::ColorUtility::TryParseHtmlString(text, &color)) {
            // The caller may pass no error string, so the message is written only when there is a
            // place for it.
            if (error) *error = "\"" + text + "\" is not a colour";
            return nullptr;
        }
        data->Colors.push_back(color);
    }
    data->LowestTip = record->LowestTip;
    data->HighestTip = record->HighestTip;
    data->SecondsBeforeDisplayCorrect = record->SecondsBeforeDisplayCorrect;
    data->SecondsBetweenSequences = record->SecondsBetweenSequences;
    for (const LevelRecord& level : record->DifficultyDataList) {
        // Each level gets an object of its own, stored through the base type; the game and
        // Problem() cast it back to read ScalesNumber.
        auto scales = std::make_shared<Minigame3DificultyData>();
        scales->ScalesNumber = level.ScalesNumber;
        data->DifficultyDataList.push_back(scales);
    }
    return data;
}

// ---- the template: plain shapes where the art will go ----

constexpr Engine::Color BOARD{0.93f, 0.9f, 0.84f, 1};
constexpr Engine::Color WOOD{0.45f, 0.32f, 0.22f, 1};
constexpr Engine::Color METAL{0.35f, 0.38f, 0.45f, 1};
constexpr Engine::Color INK{0.15f, 0.15f, 0.2f, 1};
// The slots stand 520 apart across and 440 apart down, which leaves a gap of 20 between neighbours
// in both directions.
constexpr Engine::Vector2 SLOT{500, 420};
// Half of this, 55, is built into the heights below. The level beam's top edge is at 40 + 8 = 48,
// so a ball resting on it has its centre at 48 + 55 = 103. The high arm's top is at 88 and gives
// 143, the low arm's is at 8 and gives 63. A new ball size or arm height means new values for all
// three.
constexpr float BALL = 110;
// Where a ball sits on its pan: on the level beam, or on the high or low end of a tilted one.
constexpr float BALL_X = 150, BALL_UP = 143, BALL_CENTRE = 103, BALL_DOWN = 63;
// Neighbouring buttons are 170 + 30 = 200 apart from centre to centre, so five of them span 4 *
// 200 + 170 = 970.
constexpr float BUTTON_SIDE = 170, BUTTON_GAP = 30, BUTTON_Y = -600;

// The shown buttons stand in a row centred on the board.
float ButtonX(int index, int shown) {
    // With 3 shown, the middle index is 1 and the buttons land at -200, 0 and 200. With 4 shown,
    // the middle falls between two buttons and they land at -300, -100, 100 and 300. The halving
    // has to be done in floats, or an even count would sit off centre.
    return (static_cast<float>(index) - static_cast<float>(shown - 1) / 2.0f) * (BUTTON_SIDE + BUTTON_GAP);
}

// Builds one ball place, switched off until ScaleBall::Display gives it a colour and a number. It
// takes no raycasts, so it can't catch a press.
ScaleBall* MakeBall(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
    Engine::Image* image = WB::Picture(name, parent, {BALL, BALL}, at);
    image->SetRaycastTarget(false);
    auto* ball = image->gameObject()->AddComponent<ScaleBall>();
    ball->_image = image;
    ball->_text = WB::Caption("Number", image->transform(), {BALL - 10, BALL - 10}, {}, 64, "", {1, 1, 1, 1}, 32);
    ball->_text->SetOutlineWidth(0.2f);
    ball->_text->SetOutlineColor(INK);
    image->gameObject()->SetActive(false);
    return ball;
}

Engine::GameObject* Bar(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                        Engine::Color color) {
    Engine::GameObject* bar = WB::TintedBox(name, parent, size, at, color);
    bar->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    return bar;
}

// Builds one scale with six ball places, three heights on either side. Scale::Display later turns
// on one place per side, so no ball has to be moved.
Scale* MakeScale(int index, Engine::Transform* parent, Engine::Vector2 at) {
    Engine::GameObject* slot = WB::Element("Scale " + std::to_string(index + 1), parent, SLOT, at);
    auto* scale = slot->AddComponent<Scale>();
    scale->_canvasGroup = slot->AddComponent<Engine::CanvasGroup>();
    Bar("Stand", slot->transform(), {24, 230}, {0, -70}, METAL);
    Bar("Foot", slot->transform(), {220, 24}, {0, -185}, METAL);
    Engine::GameObject* picture = WB::Element("Beam", slot->transform(), {420, 120}, {0, 0});
    // The two beam pictures share this parent, while the balls hang from the slot itself.
    // Scale::Display can therefore mirror the beam without turning the ball numbers back to front.
    scale->_image = picture;
    scale->_spriteBalanced = Bar("Level", picture->transform(), {420, 16}, {0, 40}, WOOD);
    // Right pan low: the left arm high, the right arm low, joined at the stand.
    Engine::GameObject* tilted = WB::Element("Tilted", picture->transform(), {420, 120}, {});
    Bar("High arm", tilted->transform(), {210, 16}, {-105, 80}, WOOD);
    // Reaches from 40 - 48 = -8 to 40 + 48 = 88, which is from the low arm's bottom edge to the
    // high arm's top edge, so the two arms read as one bent beam.
    Bar("Joint", tilted->transform(), {16, 96}, {0, 40}, WOOD);
    Bar("Low arm", tilted->transform(), {210, 16}, {105, 0}, WOOD);
    scale->_spriteUnbalanced = tilted;
    scale->_ballLeftUp = MakeBall("Left high", slot->transform(), {-BALL_X, BALL_UP});
    scale->_ballLeftCentre = MakeBall("Left level", slot->transform(), {-BALL_X, BALL_CENTRE});
    scale->_ballLeftDown = MakeBall("Left low", slot->transform(), {-BALL_X, BALL_DOWN});
    scale->_ballRightUp = MakeBall("Right high", slot->transform(), {BALL_X, BALL_UP});
    scale->_ballRightCentre = MakeBall("Right level", slot->transform(), {BALL_X, BALL_CENTRE});
    scale->_ballRightDown = MakeBall("Right low", slot->transform(), {BALL_X, BALL_DOWN});
    slot->SetActive(false);
    return scale;
}

// Builds the whole view under root and hands the finished parts to the Minigame3 component. The
// order in which scales and buttons are added matters, because the game later finds them by index.
void BuildTemplate(Engine::GameObject& root) {
    WB::Stretch(&root);
    auto* game = root.AddComponent<Minigame3>();
    // The HUD keeps the top 300 and the bottom 200 reference pixels.
    Engine::GameObject* board = WB::Element("Board", root.transform(), {}, {});
    // With 200 taken off the bottom and 300 off the top, the board's middle ends up 50 below the
    // middle of root.
    if (Engine::RectTransform* rect = WB::RectOf(board)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({20, 200});
        rect->SetOffsetMax({-20, -300});
    }
    board->AddComponent<Engine::Image>()->SetColor(BOARD);
    game->_dificultyText = WB::Caption("Level", board->transform(), {600, 80}, {0, 655}, 56, "", INK, 28);
#ifdef ZUV_DEVELOPER_TOOLS
    game->_cheatAnswerText = WB::Caption("Cheat answer", board->transform(), {300, 50}, {-340, 580}, 30, "", INK, 16);
    game->_cheatOrderText = WB::Caption("Cheat order", board->transform(), {640, 50}, {160, 580}, 30, "", INK, 12);
#endif
    // Listed row by row from the top. Scales are filled from index 0, so a round with two of them
    // uses the upper row and leaves the lower one empty.
    const Engine::Vector2 slots[Minigame3::SCALE_SLOTS] = {{-260, 320}, {260, 320}, {-260, -120}, {260, -120}};
    for (int i = 0; i < Minigame3::SCALE_SLOTS; ++i)
        game->_scales.emplace_back(MakeScale(i, board->transform(), slots[i]));
    // Its top edge is at -342 + 12 = -330, exactly the bottom of the lower slots (-120 - 210).
    // DisplayScales hides it when two scales are shown.
    game->_bottomBalances = Bar("Shelf", board->transform(), {1000, 24}, {0, -342}, WOOD);
    for (int i = 0; i < Minigame3::BUTTON_SLOTS; ++i) {
        // LabelledButton hands the caption back through this pointer, so that it can be outlined
        // and given to the ScaleButton below.
        Engine::Text* label = nullptr;
        Engine::Button* button =
            WB::LabelledButton("Ball " + std::to_string(i + 1), board->transform(), {BUTTON_SIDE, BUTTON_SIDE},
                               {ButtonX(i, Minigame3::BUTTON_SLOTS), BUTTON_Y},
                               {1, 1, 1, 1}, std::to_string(i + 1), 80, Engine::Color{1, 1, 1, 1}, &label);
        label->SetOutlineWidth(0.2f);
        label->SetOutlineColor(INK);
        auto* answer = button->gameObject()->AddComponent<ScaleButton>();
        answer->_image = button->GetComponent<Engine::Image>();
        answer->_text = label;
        answer->_button = button;
        Minigame3* owner = game;
        // i is captured by value; by reference it would dangle as soon as the loop had ended.
        button->onClick.Add([owner, i] { owner->Btn_PressAnswer(i + 1); });
        button->gameObject()->SetActive(false);
        game->_buttons.emplace_back(answer);
    }
}

}  // namespace

// ---- the data's limits ----

std::string Minigame3Data::Problem() const {
    // The common checks go first and their message wins. An empty string means that no problem was
    // found.
    std::string problem = MinigameData::Problem();
    if (!problem.empty()) return problem;
    // The tutorial weighs three balls whatever the levels say.
    if (Colors.size() < 3) return "it has fewer than 3 colours";
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        const auto* level = dynamic_cast<const Minigame3DificultyData*>(DifficultyDataList[i].get());
        // Levels are counted from 0 in the messages, as in the list itself.
        const std::string at = "level " + std::to_string(i);
        if (!level) return at + " is not a balance scales level";
        const int m = level->ScalesNumber;
        // This also rules out negative numbers, which the unsigned cast in the colour check below
        // would turn into huge ones.
        if (m < 1) return at + " has no scale";
        if (m > Minigame3::SCALE_SLOTS)
            return at + " asks for " + std::to_string(m) + " scales; there are places for " +
                   std::to_string(Minigame3::SCALE_SLOTS);
        // With 4 scale places and 5 buttons the check above already keeps the balls within the
        // buttons. This one starts to matter when either constant changes.
        if (m + 1 > Minigame3::BUTTON_SLOTS) return at + " has more balls than buttons";
        if (static_cast<std::size_t>(m + 1) > Colors.size())
            return at + " weighs " + std::to_string(m + 1) + " balls with " + std::to_string(Colors.size()) +
                   " colours";
    }
    return {};
}

// ---- a ball place, a scale, a button ----

void ScaleBall::Display(const ScaleBallData& data) {
    if (_image) _image->SetColor(data.Color);
    if (_text) _text->SetText(std::to_string(data.Number));
    gameObject()->SetActive(true);
}

void ScaleBall::Deactivate() {
    gameObject()->SetActive(false);
}

// Shows ballData1 on the left and ballData2 on the right. Just the comparison of the weights
// counts: 3 against 0 looks the same as 3 against 2. The places used last time are cleared first,
// because the new tilt may need others.
void Scale::Display(const ScaleBallData& ballData1, const ScaleBallData& ballData2) {
    HideBalls();
    const bool balanced = ballData1.Weight == ballData2.Weight;
    if (_spriteBalanced) _spriteBalanced->SetActive(balanced);
    if (_spriteUnbalanced) _spriteUnbalanced->SetActive(!balanced);
    m_left = ballData1.Number;
    m_right = ballData2.Number;
    if (ballData1.Weight > ballData2.Weight) {
        m_tilt = Tilt::LeftLow;
        // The tilted picture has its low end on the right, so x is negated to bring it to the
        // left. A level result leaves the mirroring as it was, since the level bar looks the same
        // both ways.
        if (_image) _image->transform()->SetLocalScale({-1, 1, 1});
        if (_ballLeftDown) _ballLeftDown->Display(ballData1);
        if (_ballRightUp) _ballRightUp->Display(ballData2);
    } else if (balanced) {
        m_tilt = Tilt::Balanced;
        if (_ballLeftCentre) _ballLeftCentre->Display(ballData1);
        if (_ballRightCentre) _ballRightCentre->Display(ballData2);
    } else {
        m_tilt = Tilt::RightLow;
        if (_image) _image->transform()->SetLocalScale({1, 1, 1});
        if (_ballLeftUp) _ballLeftUp->Display(ballData1);
        if (_ballRightDown) _ballRightDown->Display(ballData2);
    }
    gameObject()->SetActive(true);
    // A fade-out still under way would hide the balls at its end, including the ones just placed,
    // so it is stopped before the new fade begins.
    StopAllRoutines();
    if (MinigameRunning()) StartRoutine(FadeIn());
}

// Fades the scale out if the mini-game is running and the scale can be seen. Otherwise it just
// stops whatever fade was going on and leaves the picture as it is.
void Scale::AnimateHide() {
    StopAllRoutines();
    if (MinigameRunning() && gameObject()->activeInHierarchy()) StartRoutine(FadeOut());
}

void Scale::HideBalls() {
    for (ScaleBall* ball : {_ballLeftDown.Get(), _ballLeftCentre.Get(), _ballLeftUp.Get(), _ballRightDown.Get(),
                            _ballRightCentre.Get(), _ballRightUp.Get()})
        if (ball) ball->Deactivate();
}

// Alpha rises fast and then slows: halfway through it is 1 - 0.5 * 0.5 = 0.75. A duration of zero
// skips the loop, and with it the division, and goes straight to 1.
Engine::Routine Scale::FadeIn() {
    for (float elapsed = 0; elapsed < _fadeInSeconds; elapsed += Engine::Time::deltaTime()) {
        const float u = elapsed / _fadeInSeconds;
        if (_canvasGroup) _canvasGroup->SetAlpha(1 - (1 - u) * (1 - u));
        co_await Engine::NextFrame{};
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

Engine::Routine Scale::FadeOut() {
    for (float elapsed = 0; elapsed < _fadeOutSeconds; elapsed += Engine::Time::deltaTime()) {
        const float u = elapsed / _fadeOutSeconds;
        if (_canvasGroup) _canvasGroup->SetAlpha((1 - u) * (1 - u));
        co_await Engine::NextFrame{};
    }
    // The last pass of the loop stops a little short of the end, so the final alpha is set by
    // hand. The slot itself stays active, with its balls turned off.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    HideBalls();
}

void ScaleButton::Display(Engine::Color color) {
    // Stops a pulse left from an earlier answer and restores size 1, as a pulse cut off midway
    // leaves the button at some size between 1 and 1.15.
    StopAllRoutines();
    transform()->SetLocalScale({1, 1, 1});
    if (_image) _image->SetColor(color);
    if (_text) _text->SetColor({1, 1, 1, 1});
    gameObject()->SetActive(true);
}

void ScaleButton::Hide() {
    gameObject()->SetActive(false);
}

// shake decides about the green tint as well as the pulse; without it the button stays as it is.
void ScaleButton::DisplayCorrect(bool shake) {
    if (!shake || !MinigameRunning()) return;
    if (_image) _image->SetColor({0, 1, 0, 1});
    StopAllRoutines();
    if (gameObject()->activeInHierarchy()) StartRoutine(Pulse());
}

void ScaleButton::DisplayIncorrect(bool shake) {
    if (!shake || !MinigameRunning()) return;
    if (_image) _image->SetColor({1, 0, 0, 1});
    StopAllRoutines();
    if (gameObject()->activeInHierarchy()) StartRoutine(Pulse());
}

// Swells the button twice in one and a half sine waves. With a power of 0.15 the size starts at
// 1.075, peaks at 1.15 after a sixth of the time, is back at 1 halfway and peaks again at five
// sixths.
Engine::Routine ScaleButton::Pulse() {
    constexpr float PI = 3.14159265f;
    for (float elapsed = 0; elapsed < _shakeSeconds; elapsed += Engine::Time::deltaTime()) {
        const float u = elapsed / _shakeSeconds;
        const float a = std::clamp(0.5f + 0.5f * std::sin(3 * PI * u), 0.0f, 1.0f);
        const float s = 1 + _shakePower * a;
        transform()->SetLocalScale({s, s, 1});
        co_await Engine::NextFrame{};
    }
}

// ---- the mini-game ----

void Minigame3::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    // Null when the data is of another kind, which is why later uses test it first. The pointer
    // doesn't own the data.
    _localData = dynamic_cast<Minigame3Data*>(data);
    // Presses are accepted again from here on; FinishSequence sets the flag and nothing else in
    // this class clears it.
    _isChangingSequence = false;
}

void Minigame3::OnStartMinigame() {
    Minigame::OnStartMinigame();
    if (_dificultyText && _dificultyData) _dificultyText->SetText(Translate(_dificultyData->DifficultyTextToShow));
    if (_data) SetPregameTipText(_data->TipText);
    // Has to be settled before the tip is set and the balls are dealt, as both depend on it. The
    // tutorial always asks for the heaviest ball.
    _findLightest = _isTutorial ? false : VEDErire::ZuvRandom::Range(0.0f, 1.0f) < 0.5f;
    if (_localData) SetIngameTip(_findLightest ? _localData->LowestTip : _localData->HighestTip, "", Engine::Color::Clear());
    // A round turns on just the scales it needs, so all of them are switched off beforehand.
    for (const auto& scale : _scales)
        if (scale) scale->gameObject()->SetActive(false);
    DisplayNewSequence();
}

void Minigame3::DisplayNewSequence() {
    const auto* level = dynamic_cast<const Minigame3DificultyData*>(_dificultyData);
    // One ball more than there are scales, because a chain of m comparisons links m + 1 balls.
    // Without a level this comes to a single ball and no scale.
    _numberOfBalls = _isTutorial ? 3 : (level ? level->ScalesNumber : 0) + 1;
    GenerateBallsDataList();
    DisplayScales();
    DisplayButtons();
}

// Deals the balls, then makes the answer unique. Weights may repeat, so the first ball with the
// extreme weight is chosen and moved beyond the whole range. For example, 2, 0, 2 with the
// heaviest asked picks ball 1 and becomes 3, 0, 2.
void Minigame3::GenerateBallsDataList() {
    const int n = _numberOfBalls;
    // A copy, because each colour taken is erased from it. That keeps two balls from drawing the
    // same palette entry.
    std::vector<Engine::Color> palette = _localData ? _localData->Colors : std::vector<Engine::Color>{};
    _ballsData.clear();
    for (int i = 0; i < n; ++i) {
        Engine::Color color;
        if (!palette.empty()) {
            const int pick = R(0, static_cast<int>(palette.size()));
            color = palette[static_cast<std::size_t>(pick)];
            palette.erase(palette.begin() + pick);
        }
        // R leaves out its upper bound, so weights run from 0 to n - 1. The tutorial deals 0, 1,
        // 2, which makes ball 3 the heaviest each time.
        const int weight = _isTutorial ? i : R(0, n);
        _ballsData.emplace_back(i + 1, color, weight);
#ifdef ZUV_DEVELOPER_TOOLS
        // The hidden weights give the answer away: developer builds only.
        Engine::Debug::Log("_numberOfBalls " + std::to_string(n) + " i + 1 " + std::to_string(i + 1) + " weight " +
                           std::to_string(weight));
#endif
    }
    _solutionBall = n > 0 ? 0 : -1;
    for (int i = 1; i < n; ++i) {
        const int w = _ballsData[static_cast<std::size_t>(i)].Weight;
        const int best = _ballsData[static_cast<std::size_t>(_solutionBall)].Weight;
        if (_findLightest ? w < best : w > best) _solutionBall = i;
    }
    // n lies above every weight dealt and -20 below, so no other ball can tie with the answer.
    if (_solutionBall >= 0) _ballsData[static_cast<std::size_t>(_solutionBall)].Weight = _findLightest ? -20 : n;
}

// Null until balls have been dealt. The pointer leads into _ballsData and goes stale when the next
// deal clears that list.
const ScaleBallData* Minigame3::SolutionBall() const {
    return _solutionBall >= 0 && _solutionBall < static_cast<int>(_ballsData.size())
               ? &_ballsData[static_cast<std::size_t>(_solutionBall)]
               : nullptr;
}

void Minigame3::DisplayScales() {
    const auto* level = dynamic_cast<const Minigame3DificultyData*>(_dificultyData);
    const int m = _isTutorial ? 2 : (level ? level->ScalesNumber : 0);
    if (_bottomBalances) _bottomBalances->SetActive(m != 2);
    if (m == 2)
        Display2Scales();
    else
        Display3OrMoreScales();
}

// Draws until it hits a ball that is neither the answer nor placed. Once placedCount reaches n the
// placed marks are ignored, since no draw could succeed otherwise. The caller must leave at least
// one ball to find, or the loop won't end.
int Minigame3::GetRandomBall(const std::vector<bool>& placed, int placedCount) const {
    const int n = _numberOfBalls;
    int idx = R(0, n);
    while (idx == _solutionBall || (placedCount < n && placed[static_cast<std::size_t>(idx)])) idx = R(0, n);
    return idx;
}

// Exchanges the two sides half the time, so that the side gives no hint about the answer.
void Minigame3::Swap(std::pair<int, int>& pair) const {
    if (R(0, 2) != 0) std::swap(pair.first, pair.second);
}

// Chooses two weighings of three balls that together prove the answer. The first sets the asked
// ball s against r1; the second sets the remaining ball b against either r1 or s. It relies on
// there being exactly three balls and a valid _solutionBall.
void Minigame3::Display2Scales() {
    const int n = _numberOfBalls;
    std::vector<bool> placed(static_cast<std::size_t>(n), false);
    const int s = _solutionBall;
    const int r1 = GetRandomBall(placed, 0);
    std::pair<int, int> pair1{s, r1};
    if (!_isTutorial) Swap(pair1);
    placed[static_cast<std::size_t>(s)] = placed[static_cast<std::size_t>(r1)] = true;
    const int b = GetRandomBall(placed, 2);
    placed[static_cast<std::size_t>(b)] = true;
    const int w1 = _ballsData[static_cast<std::size_t>(r1)].Weight;
    const int wb = _ballsData[static_cast<std::size_t>(b)].Weight;
    // Take the heaviest as asked, with s = 3. If r1 = 1 and b = 0, weighing b against r1 is
    // enough, as s > r1 > b. If r1 = 0 and b = 1, that weighing would say nothing about s and b,
    // so s itself goes on the second scale.
    int r2 = s;
    // When the third ball beats r1 in the asked direction, only the asked ball proves it.
    if (!((!_findLightest && w1 < wb) || (_findLightest && w1 > wb))) {
        // All three balls count as placed by now, so this draw excludes just s, and the loop below
        // excludes b. What remains is r1.
        r2 = GetRandomBall(placed, 3);
        while (r2 == b) r2 = GetRandomBall(placed, 3);
    }
    std::pair<int, int> pair2{b, r2};
    Swap(pair2);
    const bool firstOnSecond = R(0, 2) != 0;
    const std::pair<int, int>& onScale0 = firstOnSecond ? pair2 : pair1;
    const std::pair<int, int>& onScale1 = firstOnSecond ? pair1 : pair2;
    if (_scales.size() >= 2 && _scales[0] && _scales[1]) {
        _scales[0]->Display(_ballsData[static_cast<std::size_t>(onScale0.first)],
                            _ballsData[static_cast<std::size_t>(onScale0.second)]);
        _scales[1]->Display(_ballsData[static_cast<std::size_t>(onScale1.first)],
                            _ballsData[static_cast<std::size_t>(onScale1.second)]);
    }
}

// Sorts the balls with the asked one in front and weighs neighbours, so the n - 1 comparisons form
// one chain through all of them. It serves a single scale too, where the chain is one pair.
void Minigame3::Display3OrMoreScales() {
    const int n = _numberOfBalls;
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return _ballsData[static_cast<std::size_t>(a)].Weight > _ballsData[static_cast<std::size_t>(b)].Weight;
    });
    if (_findLightest) std::reverse(order.begin(), order.end());
    // Moves the asked ball to second place half the time, so it isn't always at the chain's end.
    // With s, a, b turned into a, s, b, the pairs a-s and s-b still prove s directly.
    if (n >= 2 && R(0, 2) == 0) std::swap(order[0], order[1]);
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i + 1 < n; ++i) {
        std::pair<int, int> pair{order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i) + 1]};
        Swap(pair);
        pairs.push_back(pair);
    }
    // The pairs go on the scales in random order, so their places don't reveal the chain. Numbers
    // from 0 to n - 2 are drawn until each pair has come up once; there are exactly n - 1 of them,
    // so the loop can finish.
    std::vector<int> shuffled;
    while (shuffled.size() < pairs.size()) {
        const int j = R(0, n - 1);
        if (std::find(shuffled.begin(), shuffled.end(), j) == shuffled.end()) shuffled.push_back(j);
    }
    const auto* level = dynamic_cast<const Minigame3DificultyData*>(_dificultyData);
    const int m = level ? level->ScalesNumber : 0;
    for (int i = 0; i < m && i < static_cast<int>(shuffled.size()) && i < static_cast<int>(_scales.size()); ++i) {
        const std::pair<int, int>& pair = pairs[static_cast<std::size_t>(shuffled[static_cast<std::size_t>(i)])];
        if (_scales[static_cast<std::size_t>(i)])
            _scales[static_cast<std::size_t>(i)]->Display(_ballsData[static_cast<std::size_t>(pair.first)],
                                                          _ballsData[static_cast<std::size_t>(pair.second)]);
    }
}

// Button i stands for ball i. The row is centred again for the number of balls in play, and the
// buttons left over are hidden.
void Minigame3::DisplayButtons() {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        if (static_cast<int>(i) < _numberOfBalls) {
            if (Engine::RectTransform* rect = WB::RectOf(_buttons[i]->gameObject()))
                rect->SetAnchoredPosition({ButtonX(static_cast<int>(i), _numberOfBalls), BUTTON_Y});
            _buttons[i]->Display(_ballsData[i].Color);
        }
        else
            _buttons[i]->Hide();
    }
}

// Besides the local flag it asks the running sequence, because this mini-game must be the current
// one, already started, in a sequence that hasn't ended.
bool Minigame3::TakesAnswers() const {
    if (SolutionBall() == nullptr || _isChangingSequence) return false;
    const ManagerController* root = ManagerController::Instance();
    const MinigameManager* sequence = root ? root->MinigameManager() : nullptr;
    return sequence && sequence->CurrentMinigame() == this &&
           sequence->MinigameState() == Enums::MinigameState::Started && !sequence->SequenceEnded();
}

void Minigame3::Btn_PressAnswer(int answerNum) {
    const ScaleBallData* solution = SolutionBall();
    if (!solution) return;
    const bool right = answerNum == solution->Number;
    // In the tutorial a right press moves to the next step and a wrong one is ignored. Neither is
    // scored, and the scales stay on view.
    if (_isTutorial) {
        if (right) RaiseTutorialNextStep();
        return;
    }
    if (_isChangingSequence) return;
    // Button numbers start at 1, while FinishSequence works with indexes into _ballsData and
    // _buttons.
    StartRoutine(FinishSequence(answerNum - 1));
    PlayMinigameClick();
    if (right)
        CorrectAnswer();
    else
        IncorrectAnswer();
}

Engine::Routine Minigame3::FinishSequence(int answerIndex) {
    _isChangingSequence = true;
    for (const auto& scale : _scales)
        if (scale && scale->gameObject()->activeSelf()) scale->AnimateHide();
    // Gives null for an index outside the list, so a ball without a button is passed over.
    const auto button = [this](int index) -> ScaleButton* {
        return index >= 0 && index < static_cast<int>(_buttons.size()) ? _buttons[static_cast<std::size_t>(index)].Get()
                                                                         : nullptr;
    };
    if (answerIndex == _solutionBall) {
        if (ScaleButton* right = button(answerIndex)) right->DisplayCorrect(true);
    } else {
        // After a wrong press both buttons are marked: the asked ball's in green and the pressed
        // one in red.
        if (ScaleButton* right = button(_solutionBall)) right->DisplayCorrect(true);
        if (ScaleButton* pressed = button(answerIndex)) pressed->DisplayIncorrect(true);
    }
    co_await Engine::WaitSeconds(_localData ? _localData->SecondsBeforeDisplayCorrect : 0.0f);
}

#ifdef ZUV_DEVELOPER_TOOLS
void Minigame3::ShowCheatAnswer() {
    if (const ScaleBallData* solution = SolutionBall(); solution && _cheatAnswerText)
        _cheatAnswerText->SetText("Answer: " + std::to_string(solution->Number));
}

void Minigame3::ShowCheatOrder() {
    // Sorts a copy, because _solutionBall and the buttons refer to _ballsData by position.
    std::vector<ScaleBallData> order = _ballsData;
    std::stable_sort(order.begin(), order.end(),
                     [](const ScaleBallData& a, const ScaleBallData& b) { return a.Weight > b.Weight; });
    std::string text = "Order: ";
    for (const ScaleBallData& ball : order)
        text += std::to_string(ball.Number) + " (w:" + std::to_string(ball.Weight) + ") " + " > ";
    if (_cheatOrderText) _cheatOrderText->SetText(text);
}

void Minigame3::Btn_TestNewSequence() {
    DisplayNewSequence();
    PlayMinigameClick();
}
#endif

// Ties the kind to its data reader and the template name to its builder. Both names are looked up
// elsewhere, so this has to run before a round of this kind is set up.
void RegisterBalanceScales() {
    MinigameKinds::Register(MinigameKind::BalanceScales, ReadEntry);
    MinigameTemplates::Register(Minigame3::TEMPLATE_NAME, Engine::Template(Minigame3::TEMPLATE_NAME, BuildTemplate, true));
}

}  // namespace Logic
