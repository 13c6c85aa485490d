/*
 * Runs a round in which numbered badges appear one by one and must be tapped in rising or falling
 * order. SetUp picks the direction and shows its tip, then OnStartMinigame starts DisplayBadges,
 * which fills the chosen places, sorts the shown numbers into tapping order and only then opens
 * the board to taps. A badge passes its tap to OnClickBadge, which compares its number with the
 * next one due, and FinishSequence ends the round. The progress of a round lives in
 * _numbersInSequence and _correctNumbers, where the count of right taps is the index of the next
 * expected number. The rest reads and checks the level data and builds the board.
 */
#include "Games/LogicChallenge/Minigames/OrderBadges/Minigame1.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/LogicChallenge/Minigames/Badges/BadgeKit.h"
#include "Games/LogicChallenge/Minigames/Running.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

constexpr float PI = 3.14159265358979f;

// The tutorial's numbers, shown in this order.
const std::vector<int> TUTORIAL_NUMBERS = {-27, -5, 3, 99};

struct RangeRecord {
    int x = 0;
    int y = 0;
    ZUV_RECORD(RangeRecord, x, y)
};

struct LevelRecord {
    int BadgesNumber = 0;
    bool CanNumbersBeNegative = false;
    RangeRecord rangeNumber;
    ZUV_RECORD(LevelRecord, BadgesNumber, CanNumbersBeNegative, rangeNumber)
};

// The entry as read from JSON, with colours still as text. A new setting needs a field here, a
// place in the ZUV_RECORD list and a copy in BuildData.
struct EntryRecord {
    std::vector<std::string> BadgeColors;
    std::string LowToHighTip;
    std::string HighToLowTip;
    float SpawnBadgeWait = 0;
    float SecondsBeforeDisplayCorrect = 0;
    float SequencePointsMultip = 0;
    float AfterSequenceWait = 0;
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, BadgeColors, LowToHighTip, HighToLowTip, SpawnBadgeWait, SecondsBeforeDisplayCorrect,
               SequencePointsMultip, AfterSequenceWait, DifficultyDataList)
};

// Returns null when the JSON cannot be read or a colour is refused, so an entry is never half
// filled. Levels are copied into their own type, which SetUp and Problem later recover by
// dynamic_cast.
std::shared_ptr<MinigameData> BuildData(const std::string& entryJson, std::string* error) {
    std::optional<EntryRecord> record = Engine::Json::FromJson<EntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<Minigame1Data>();
    if (!Badges::ReadColors(record->BadgeColors, &data->BadgeColors, error)) return nullptr;
    data->LowToHighTip = record->LowToHighTip;
    data->HighToLowTip = record->HighToLowTip;
    data->SpawnBadgeWait = record->SpawnBadgeWait;
    data->SecondsBeforeDisplayCorrect = record->SecondsBeforeDisplayCorrect;
    data->SequencePointsMultip = record->SequencePointsMultip;
    data->AfterSequenceWait = record->AfterSequenceWait;
    for (const LevelRecord& level : record->DifficultyDataList) {
        auto entry = std::make_shared<Minigame1DificultyData>();
        entry->BadgesNumber = level.BadgesNumber;
        entry->CanNumbersBeNegative = level.CanNumbersBeNegative;
        entry->rangeNumber = {level.rangeNumber.x, level.rangeNumber.y};
        data->DifficultyDataList.push_back(entry);
    }
    return data;
}

// Three columns of four places on the board, round badges with white numbers.
void BuildTemplate(Engine::GameObject& root) {
    // The mini-game is added before the badges because each badge keeps a reference to it for its
    // taps.
    auto* minigame = root.AddComponent<Minigame1>();
    Engine::RectTransform* board = Badges::MakeBoard(root);
    // 3 x 4 gives the 12 places that SLOT_COUNT promises; change both together, since Problem
    // checks levels against that constant. A badge's index here is also its slot number in
    // _chosenSlots.
    const std::vector<Engine::Vector2> places = Badges::GridPlaces(3, 4, {310, 330});
    for (std::size_t i = 0; i < places.size(); ++i) {
        Badges::BadgeParts parts = Badges::MakeBadge("Badge " + std::to_string(i), board, 250, places[i]);
        parts.background->SetSprite(Badges::Picture(Badges::DISC));
        parts.background->SetColor({1, 1, 1, 0.9f});
        parts.face->SetSprite(Badges::Picture(Badges::DISC));
        parts.face->SetRaycastTarget(false);
        parts.cover->SetSprite(Badges::Picture(Badges::DISC));
        auto* badge = parts.root->AddComponent<BadgeOrder>();
        badge->_topImage = parts.face;
        badge->_numberText = parts.label;
        badge->_coverImage = parts.cover;
        badge->_minigame1 = minigame;
        parts.button->onClick.Add(badge, &BadgeOrder::Btn_ClickBadge);
        minigame->_badges.push_back(badge);
    }
}

}  // namespace

// The base check goes first and its message wins. Levels of another type are skipped, and the
// message counts levels from 0.
std::string Minigame1Data::Problem() const {
    std::string why = MinigameData::Problem();
    if (!why.empty()) return why;
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        const auto* level = dynamic_cast<const Minigame1DificultyData*>(DifficultyDataList[i].get());
        if (level && level->BadgesNumber < 1)
            return "level " + std::to_string(i) + " asks for no badge, leaving nothing to tap";
        // The upper limit holds only for this template's board: 13 badges are refused here, while
        // a level naming another template passes and GetRandomBadges caps its count to the badges
        // present.
        if (level && level->Template == Minigame1::TEMPLATE_NAME && level->BadgesNumber > Minigame1::SLOT_COUNT)
            return "level " + std::to_string(i) + " asks for " + std::to_string(level->BadgesNumber) +
                   " badges on a board of " + std::to_string(Minigame1::SLOT_COUNT) + " places";
    }
    return {};
}

// The click sound plays even when OnClickBadge ignores the tap.
void BadgeOrder::Btn_ClickBadge() {
    if (_minigame1) _minigame1->OnClickBadge(_number, this);
    PlayMinigameClick();
}

void BadgeOrder::SetScale(float s) {
    transform()->SetLocalScale({s, s, s});
}

// Both effects drive the scale, so they share one named routine and a new one replaces the old. A
// Shrink that starts during Grow also keeps Grow's last step from switching the cover off.
void BadgeOrder::Play(Engine::Routine routine) {
    StopRoutine("effect");
    StartRoutine("effect", std::move(routine));
}

void BadgeOrder::Display(Engine::Color color, int number) {
    if (_topImage) _topImage->SetColor(color);
    if (_numberText) {
        _numberText->SetText(std::to_string(number));
        _numberText->SetColor(Engine::Color::White());
    }
    gameObject()->SetActive(true);
    _number = number;
    if (_coverImage) {
        _coverImage->SetColor(Badges::ALPHA_ZERO);
        _coverImage->gameObject()->SetActive(true);
    }
    if (MinigameRunning()) Play(Grow());
}

// The final SetScale(1) fixes the resting size whatever the tween's last step gave.
Engine::Routine BadgeOrder::Grow() {
    co_await Badges::Tween(_growSeconds, [this](float u) { SetScale(Badges::OutBack(u, _growElasticPower)); });
    SetScale(1);
    if (_coverImage) _coverImage->gameObject()->SetActive(false);
}

// With true the opaque green cover is laid over the badge; with false the face itself turns green
// under a clear cover, so the number stays readable when the right answer is revealed.
void BadgeOrder::AnimateCorrect(bool displayInCover) {
    if (displayInCover) {
        if (_coverImage) _coverImage->SetColor(_correctColor);
    } else {
        if (_topImage) _topImage->SetColor(_correctColor);
        if (_coverImage) _coverImage->SetColor(Badges::ALPHA_ZERO);
    }
    if (_coverImage) _coverImage->gameObject()->SetActive(true);
    if (MinigameRunning()) Play(Shrink(displayInCover));
}

void BadgeOrder::AnimateIncorrect() {
    if (_coverImage) {
        _coverImage->SetColor(_incorrectColor);
        _coverImage->gameObject()->SetActive(true);
    }
    if (MinigameRunning()) Play(Shrink(true));
}

void BadgeOrder::AnimateHide() {
    if (_coverImage) {
        _coverImage->SetColor(Badges::ALPHA_ZERO);
        _coverImage->gameObject()->SetActive(true);
    }
    if (MinigameRunning()) Play(Shrink(true));
}

// Without the pulse the routine still waits _shakeSeconds, so a revealed badge and the ones hidden
// with it start shrinking together.
Engine::Routine BadgeOrder::Shrink(bool pulse) {
    if (pulse) {
        co_await Badges::Tween(_shakeSeconds, [this](float u) {
            // The cosine takes a from 1 to 0 and back to 1. With _shakePower 0.85 the scale goes
            // 1, 0.85 at u = 0.5, then 1 again, so the shrink that follows starts from full size
            // without a jump.
            const float a = 0.5f + 0.5f * std::cos(2 * PI * u);
            SetScale(_shakePower + (1 - _shakePower) * a);
        });
    } else {
        co_await Engine::WaitSeconds(_shakeSeconds);
    }
    co_await Badges::Tween(_shrinkSeconds, [this](float u) { SetScale(1 - Badges::EaseOutQuad(u)); });
    // Full size is restored before switching off because Display plays no Grow when the mini-game
    // is not running and would otherwise show a badge of scale 0.
    SetScale(1);
    gameObject()->SetActive(false);
}

void Minigame1::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    // A cast to the wrong type gives null; later code checks both pointers and falls back to empty
    // tips, no waits and no badges. The direction must be decided before the tip is shown, as the
    // tip depends on it.
    _localData = dynamic_cast<Minigame1Data*>(data);
    _localDifficultyData = dynamic_cast<Minigame1DificultyData*>(dificultyData);
    DecideCountOrder();
    DisplayCountOrder();
}

void Minigame1::DecideCountOrder() {
    // The tutorial counts upwards and makes no draw; otherwise 0 means low to high and 1 the
    // reverse.
    _countLowToHigh = _isTutorial || ZuvFunctions::ZuvGameGetRandom(0, 2) == 0;
}

void Minigame1::DisplayCountOrder() {
    const std::string tip = !_localData ? std::string() : _countLowToHigh ? _localData->LowToHighTip : _localData->HighToLowTip;
    SetPregameTipText(tip);
    SetIngameTip(tip, "", Badges::ALPHA_ZERO);
    SetTipSprite(_countLowToHigh ? _lowToHighTipSprite : _highToLowTipSprite);
}

void Minigame1::OnStartMinigame() {
    Minigame::OnStartMinigame();
    StartRoutine("display", DisplayBadges());
}

void Minigame1::Btn_TestBadgeSpawn() {
    // The running display is stopped first, or two routines would fill the same number lists. The
    // direction is not drawn again, so the tip on show still applies.
    StopRoutine("display");
    StartRoutine("display", DisplayBadges());
    PlayMinigameClick();
}

void Minigame1::ResetAvailableLists() {
    _availableColors = _localData ? _localData->BadgeColors : std::vector<Engine::Color>();
    _availableNumbers.clear();
    if (_isTutorial) {
        _availableNumbers = TUTORIAL_NUMBERS;
    } else if (_localDifficultyData) {
        // Both ends are included: x = 20 and y = -10 give -10 to 20, zero among them, when
        // negatives are allowed, and 1 to 20 when not. If x is below the lowest number the list
        // stays empty.
        for (int n = _localDifficultyData->LowestNumber(); n <= _localDifficultyData->rangeNumber.x; ++n)
            _availableNumbers.push_back(n);
    }
    _numbersInSequence.clear();
    _correctNumbers.clear();
}

std::vector<int> Minigame1::GetRandomBadges(int count) {
    const int slots = static_cast<int>(_badges.size());
    // The data check keeps a level's count within the board; a board built short of it cannot
    // give more places than it has.
    count = std::min(count, slots);
    std::vector<int> chosen;
    if (_isTutorial) {
        for (int i = 0; i < count; ++i) chosen.push_back(i);
        return chosen;
    }
    // Repeated slots are thrown away and drawn again: draws 5, 5, 2 give slots 5 and 2. The cap
    // above is what lets this loop end, since there are never more distinct slots to find than
    // exist.
    while (static_cast<int>(chosen.size()) < count) {
        const int i = ZuvFunctions::ZuvGameGetRandom(0, slots);
        if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) chosen.push_back(i);
    }
    return chosen;
}

void Minigame1::DisplayNewBadge(BadgeOrder& badge) {
    Engine::Color color{0, 0, 0, 1};
    // A drawn colour is removed, so each palette entry serves one badge per display; once they run
    // out, badges are black. Numbers are removed the same way below.
    if (!_availableColors.empty()) {
        const int j = ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(_availableColors.size()));
        color = _availableColors[static_cast<std::size_t>(j)];
        _availableColors.erase(_availableColors.begin() + j);
    }
    // With the numbers used up the badge shows -1, drawing nothing.
    int number = -1;
    if (_isTutorial) {
        if (_counterBadges < static_cast<int>(_availableNumbers.size()))
            number = _availableNumbers[static_cast<std::size_t>(_counterBadges)];
        ++_counterBadges;
    } else if (!_availableNumbers.empty()) {
        const int j = ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(_availableNumbers.size()));
        number = _availableNumbers[static_cast<std::size_t>(j)];
        _availableNumbers.erase(_availableNumbers.begin() + j);
    }
    badge.Display(color, number);
    _numbersInSequence.push_back(number);
}

Engine::Routine Minigame1::DisplayBadges() {
    // Clearing _orderFixed first shuts out taps for the whole display, which spans several waits.
    _orderFixed = false;
    _finished = false;
    _counterBadges = 0;
    // Badges left from an earlier display are switched off, since BadgeWith and FinishSequence
    // take an active badge to be in play.
    for (const auto& badge : _badges)
        if (badge) badge->gameObject()->SetActive(false);
    ResetAvailableLists();
    const int count = _isTutorial ? TOTAL_BADGES_TUTORIAL : _localDifficultyData ? _localDifficultyData->BadgesNumber : 0;
    _chosenSlots = GetRandomBadges(count);
    const float wait = _localData ? _localData->SpawnBadgeWait : 0;
    for (int slot : _chosenSlots) {
        if (BadgeOrder* badge = _badges[static_cast<std::size_t>(slot)].Get()) DisplayNewBadge(*badge);
        co_await Engine::WaitSeconds(wait);
    }
    // Until here the list is in display order. Shown 8, 3, 5 becomes 3, 5, 8, or 8, 5, 3 when
    // counting down; judging a tap earlier would compare it with the wrong number.
    std::sort(_numbersInSequence.begin(), _numbersInSequence.end());
    if (!_countLowToHigh) std::reverse(_numbersInSequence.begin(), _numbersInSequence.end());
    _orderFixed = true;
}

bool Minigame1::AcceptsTaps() const {
    // The size check also keeps the index in OnClickBadge within the list; an empty board
    // therefore takes no taps.
    return _orderFixed && !_finished && _correctNumbers.size() < _numbersInSequence.size() && MinigameStarted();
}

BadgeOrder* Minigame1::BadgeWith(int number) const {
    for (const auto& badge : _badges)
        if (badge && badge->gameObject()->activeSelf() && badge->GetNumber() == number) return badge.Get();
    return nullptr;
}

void Minigame1::OnClickBadge(int badgeNumber, BadgeOrder* sender) {
    // Taps wait until the tapping order is fixed, after the last badge's wait.
    if (!AcceptsTaps() || !sender) return;
    // With 3, 5, 8 and one right tap so far, index 1 makes 5 the number due. Badges are compared
    // by number, not by identity.
    const int expected = _numbersInSequence[_correctNumbers.size()];
    if (badgeNumber != expected) {
        // A wrong tap in the tutorial changes nothing, so the player can try again.
        if (_isTutorial) return;
        _finished = true;
        sender->AnimateIncorrect();
        StartRoutine(FinishSequence(false, sender));
        IncorrectAnswer();
        return;
    }
    _correctNumbers.push_back(badgeNumber);
    sender->AnimateCorrect(true);
    const bool all = _correctNumbers.size() == _numbersInSequence.size();
    if (_isTutorial) {
        RaiseTutorialNextStep();
        _finished = all;
        return;
    }
    if (all) {
        _finished = true;
        StartRoutine(FinishSequence(true, sender));
    }
}

Engine::Routine Minigame1::FinishSequence(bool correct, BadgeOrder* sender) {
    if (correct) {
        CorrectAnswer();
        co_return;
    }
    co_await Engine::WaitSeconds(_localData ? _localData->SecondsBeforeDisplayCorrect : 0);
    // The lists may have been reset during the wait by a new display, so the index is checked
    // again before use.
    if (_correctNumbers.size() >= _numbersInSequence.size()) co_return;
    const int expected = _numbersInSequence[_correctNumbers.size()];
    for (const auto& badge : _badges) {
        // The tapped badge is left out so that its own red effect is not replaced.
        if (!badge || !badge->gameObject()->activeSelf() || badge.Get() == sender) continue;
        if (badge->GetNumber() == expected)
            badge->AnimateCorrect(false);
        else
            badge->AnimateHide();
    }
}

void RegisterOrderBadges() {
    // The kind leads to the data reader and the name to the board builder; Problem compares levels
    // with the same TEMPLATE_NAME.
    MinigameKinds::Register(MinigameKind::OrderBadges, BuildData);
    MinigameTemplates::Register(Minigame1::TEMPLATE_NAME, Engine::Template(Minigame1::TEMPLATE_NAME, BuildTemplate, true));
}

}  // namespace Logic
