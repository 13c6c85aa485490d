#include "Games/LogicChallenge/Minigames/OddBadge/Minigame2.h"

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
// The tutorial's board: every pair on these two slots, the single badge on the third.
constexpr int TUTORIAL_PAIR_SLOTS[2] = {0, 5};
constexpr int TUTORIAL_SINGLE_SLOT = 9;

struct BadgeTypeRecord {
    std::string Name;
    std::string SpriteBackground;
    std::string SpritePlain;
    std::string SpriteHalf;
    std::string SpriteBorder;
    ZUV_RECORD(BadgeTypeRecord, Name, SpriteBackground, SpritePlain, SpriteHalf, SpriteBorder)
};

struct PartTimeRecord {
    int NumberOfPairs = 0;
    int AllowedSpriteTypes = 0;
    bool PlainSprites = false;
    bool HalfSprites = false;
    bool BorderSprites = false;
    ZUV_RECORD(PartTimeRecord, NumberOfPairs, AllowedSpriteTypes, PlainSprites, HalfSprites, BorderSprites)

    PartTime Part() const { return {NumberOfPairs, AllowedSpriteTypes, PlainSprites, HalfSprites, BorderSprites}; }
};

struct LevelRecord {
    PartTimeRecord First30Seconds;
    PartTimeRecord Middle30Seconds;
    PartTimeRecord Last30Seconds;
    ZUV_RECORD(LevelRecord, First30Seconds, Middle30Seconds, Last30Seconds)
};

struct EntryRecord {
    std::vector<std::string> Colors;
    std::vector<BadgeTypeRecord> BadgeTypes;
    float SecondsBeforeDisplayCorrect = 0;
    float SecondsBetweenSequences = 0;
    std::vector<LevelRecord> DifficultyDataList;
    ZUV_RECORD(EntryRecord, Colors, BadgeTypes, SecondsBeforeDisplayCorrect, SecondsBetweenSequences, DifficultyDataList)
};

std::shared_ptr<MinigameData> BuildData(const std::string& entryJson, std::string* error) {
    std::optional<EntryRecord> record = Engine::Json::FromJson<EntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<Minigame2Data>();
    if (!Badges::ReadColors(record->Colors, &data->Colors, error)) return nullptr;
    for (const BadgeTypeRecord& type : record->BadgeTypes)
        data->BadgeTypes.push_back({type.Name, type.SpriteBackground, type.SpritePlain, type.SpriteHalf, type.SpriteBorder});
    data->SecondsBeforeDisplayCorrect = record->SecondsBeforeDisplayCorrect;
    data->SecondsBetweenSequences = record->SecondsBetweenSequences;
    for (const LevelRecord& level : record->DifficultyDataList) {
        auto entry = std::make_shared<Minigame2DificultyData>();
        entry->First30Seconds = level.First30Seconds.Part();
        entry->Middle30Seconds = level.Middle30Seconds.Part();
        entry->Last30Seconds = level.Last30Seconds.Part();
        data->DifficultyDataList.push_back(entry);
    }
    return data;
}

// The styles a stretch lets be drawn, in the order of the draw.
std::vector<Minigame2SpriteType> AllowedStyles(const PartTime& part) {
    std::vector<Minigame2SpriteType> styles;
    if (part.PlainSprites) styles.push_back(Minigame2SpriteType::Plain);
    if (part.HalfSprites) styles.push_back(Minigame2SpriteType::Half);
    if (part.BorderSprites) styles.push_back(Minigame2SpriteType::Border);
    return styles;
}

int DistinctColors(const std::vector<Engine::Color>& colors) {
    std::vector<Engine::Color> seen;
    for (Engine::Color c : colors)
        if (std::none_of(seen.begin(), seen.end(), [c](Engine::Color s) { return Badges::SameColor(s, c); }))
            seen.push_back(c);
    return static_cast<int>(seen.size());
}

// Whether the pairs can use up every look the single badge may still take. The pairs' styles T
// (at most one new one per pair, at most AllowedSpriteTypes of them) leave the single badge the
// pictures of T, or of every allowed style while T is below the limit.
bool PairsCanTakeEveryLook(const Minigame2Data& data, const PartTime& part) {
    const int pairs = part.NumberOfPairs;
    if (pairs < 1) return false;
    const int colors = DistinctColors(data.Colors);
    const std::vector<Minigame2SpriteType> allowed = AllowedStyles(part);
    if (part.AllowedSpriteTypes < 1) return colors <= pairs;  // every look is the empty one
    const int n = static_cast<int>(allowed.size());
    for (int mask = 1; mask < (1 << n); ++mask) {
        const int size = __builtin_popcount(static_cast<unsigned>(mask));
        if (size > part.AllowedSpriteTypes || size > pairs) continue;
        std::set<std::string> pictures;
        for (int s = 0; s < n; ++s) {
            if (size == part.AllowedSpriteTypes && !(mask & (1 << s))) continue;
            for (const BadgeType& type : data.BadgeTypes) pictures.insert(type.SpriteFor(allowed[static_cast<std::size_t>(s)]));
        }
        if (colors * static_cast<int>(pictures.size()) <= pairs) return true;
    }
    return false;
}

// Four columns of four places; a shape on a rounded tile in each.
void BuildTemplate(Engine::GameObject& root) {
    auto* minigame = root.AddComponent<Minigame2>();
    Engine::RectTransform* board = Badges::MakeBoard(root);
    const std::vector<Engine::Vector2> places = Badges::GridPlaces(4, 4, {245, 290});
    for (std::size_t i = 0; i < places.size(); ++i) {
        Badges::BadgeParts parts = Badges::MakeBadge("Badge " + std::to_string(i), board, 220, places[i]);
        parts.label->gameObject()->SetActive(false);
        parts.cover->gameObject()->SetActive(false);
        auto* badge = parts.root->AddComponent<BadgeDifferent>();
        badge->_imageNormalShape = parts.face;
        badge->_backgroundImage = parts.background;
        badge->_button = parts.button;
        badge->_minigame2 = minigame;
        parts.button->onClick.Add(badge, &BadgeDifferent::Btn_ClickBadge);
        minigame->_badges.push_back(badge);
    }
}

}  // namespace

const std::string& BadgeType::SpriteFor(Minigame2SpriteType type) const {
    switch (type) {
        case Minigame2SpriteType::Half: return SpriteHalf;
        case Minigame2SpriteType::Border: return SpriteBorder;
        case Minigame2SpriteType::Plain: break;
    }
    return SpritePlain;
}

std::string Minigame2Data::Problem() const {
    std::string why = MinigameData::Problem();
    if (!why.empty()) return why;
    if (Colors.empty()) return "it has no colours";
    if (BadgeTypes.empty()) return "it has no badge types";
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        const auto* level = dynamic_cast<const Minigame2DificultyData*>(DifficultyDataList[i].get());
        if (!level) continue;
        const PartTime& part = level->First30Seconds;
        const std::string name = "level " + std::to_string(i);
        if (level->Template == Minigame2::TEMPLATE_NAME && 2 * part.NumberOfPairs + 1 > Minigame2::SLOT_COUNT)
            return name + " needs " + std::to_string(2 * part.NumberOfPairs + 1) + " badges on a board of " +
                   std::to_string(Minigame2::SLOT_COUNT) + " places";
        if (AllowedStyles(part).empty()) return name + " allows no shape style";
        if (PairsCanTakeEveryLook(*this, part))
            return name + "'s " + std::to_string(part.NumberOfPairs) +
                   " pairs can take every colour and shape, leaving the single badge none of its own";
    }
    return {};
}

// The badge ------------------------------------------------------------------------------------

void BadgeDifferent::Awake() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (rect) {
        _targetPosition = rect->anchoredPosition();
        rect->SetAnchoredPosition({0, 0});
    }
    _hidden = true;
    _alphaZero = {0, 0, 0, 0};
}

void BadgeDifferent::Btn_ClickBadge() {
    if (_minigame2) _minigame2->OnClickBadge(this);
    PlayMinigameClick();
}

void BadgeDifferent::Touches(bool on) {
    if (_imageNormalShape) _imageNormalShape->SetRaycastTarget(on);
    if (_backgroundImage) _backgroundImage->SetRaycastTarget(on);
}

bool BadgeDifferent::TakesTouches() const {
    return _backgroundImage && _backgroundImage->raycastTarget();
}

Engine::Color BadgeDifferent::ShapeColor() const {
    return _imageNormalShape ? _imageNormalShape->color() : _alphaZero;
}

Engine::Color BadgeDifferent::BackgroundColor() const {
    return _backgroundImage ? _backgroundImage->color() : _alphaZero;
}

void BadgeDifferent::Place(float scale, Engine::Vector2 position) {
    transform()->SetLocalScale({scale, scale, scale});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition(position);
}

void BadgeDifferent::Play(Engine::Routine routine) {
    StopRoutine("effect");
    if (MinigameRunning()) StartRoutine("effect", std::move(routine));
}

void BadgeDifferent::Display(Engine::Color color, const std::string& shape, const std::string& background) {
    _shapePicture = shape;
    if (_backgroundImage) {
        _backgroundImage->SetEnabled(true);
        _backgroundImage->SetColor(Engine::Color::White());
        _backgroundImage->SetSprite(Badges::Picture(background.empty() ? Badges::TILE : background));
    }
    if (_imageNormalShape) {
        _imageNormalShape->SetColor(color);
        _imageNormalShape->SetSprite(Badges::Picture(shape));
        // An empty look shows no shape.
        _imageNormalShape->SetEnabled(!shape.empty());
    }
    Touches(false);
    Play(Grow());
}

Engine::Routine BadgeDifferent::Grow() {
    co_await Badges::Tween(_shrinkSeconds, [this](float u) {
        const float s = Badges::OutBack(u, _growElasticPower);
        Place(s, _targetPosition * s);
    });
    Place(1, _targetPosition);
    Touches(true);
    _hidden = false;
}

void BadgeDifferent::AnimateCorrect(bool shake) {
    if (_backgroundImage) _backgroundImage->SetColor(_correctColor);
    Touches(false);
    Play(Shrink(shake, true));
}

void BadgeDifferent::AnimateIncorrect(bool shake) {
    if (_backgroundImage) _backgroundImage->SetColor(_incorrectColor);
    Touches(false);
    Play(Shrink(shake, true));
}

void BadgeDifferent::AnimateHide(bool shake) {
    if (_imageNormalShape) _imageNormalShape->SetColor(_alphaZero);
    if (_backgroundImage) _backgroundImage->SetColor(_alphaZero);
    Touches(false);
    Play(Shrink(shake, false));
}

void BadgeDifferent::HideInstant() {
    if (_imageNormalShape) _imageNormalShape->SetColor(_alphaZero);
    if (_backgroundImage) _backgroundImage->SetColor(_alphaZero);
    Touches(false);
    _hidden = true;
}

Engine::Routine BadgeDifferent::Shrink(bool shake, bool inPlace) {
    if (shake) {
        co_await Badges::Tween(_shakeSeconds, [this](float u) {
            const float a = 0.5f + 0.5f * std::cos(3 * PI * u);
            const float s = 1 + _shakePower * (1 - a);
            transform()->SetLocalScale({s, s, s});
        });
    }
    co_await Badges::Tween(_shrinkSeconds, [this, inPlace](float u) {
        const float e = Badges::EaseOutQuad(u);
        transform()->SetLocalScale({1 - e, 1 - e, 1 - e});
        if (!inPlace)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition(_targetPosition * (1 - e));
    });
    HideInstant();
}

bool BadgeDifferent::IsEqual(Engine::Color otherColor, const std::string& otherSprite) const {
    return _shapePicture == otherSprite && Badges::SameColor(ShapeColor(), otherColor);
}

// The mini-game -------------------------------------------------------------------------------

void Minigame2::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    Minigame::SetUp(data, dificultyData);
    _localData = dynamic_cast<Minigame2Data*>(data);
}

void Minigame2::OnStartMinigame() {
    Minigame::OnStartMinigame();
    if (_localData) {
        SetPregameTipText(_localData->TipText);
        SetIngameTip(_localData->InGameTipText, "", Badges::ALPHA_ZERO);
    }
    HideAllBadgesInstant();
    DisplayNewBadges();
}

void Minigame2::Btn_TestGenerate() {
    DisplayNewBadges();
    PlayMinigameClick();
}

const PartTime* Minigame2::Part() const {
    const auto* level = dynamic_cast<const Minigame2DificultyData*>(_dificultyData);
    return level ? &level->First30Seconds : nullptr;
}

void Minigame2::HideAllBadgesInstant() {
    for (const auto& badge : _badges)
        if (badge) badge->HideInstant();
}

void Minigame2::HideAllBadgesNormal() {
    for (const auto& badge : _badges)
        if (badge && !badge->IsHidden()) badge->AnimateHide(false);
}

int Minigame2::SlotOf(const BadgeDifferent* badge) const {
    for (std::size_t i = 0; i < _badges.size(); ++i)
        if (_badges[i].Get() == badge) return static_cast<int>(i);
    return -1;
}

void Minigame2::DisplayNewBadges() {
    _badgesInSequence.clear();
    _spriteTypesInSequence.clear();
    _singleBadge = nullptr;
    _answered = false;
    const PartTime* part = Part();
    for (int p = 0; part && p < part->NumberOfPairs; ++p) SpawnPair();
    SpawnDifferent();
}

void Minigame2::SpawnPair() {
    const Engine::Color color = RandomColor();
    const BadgeLook look = DifficultyRandomSprite();
    BadgeDifferent* a = FindRandomBadge(TUTORIAL_PAIR_SLOTS[0]);
    BadgeDifferent* b = FindRandomBadge(TUTORIAL_PAIR_SLOTS[1]);
    if (a) a->Display(color, look.shape, look.background);
    if (b) b->Display(color, look.shape, look.background);
}

void Minigame2::SpawnDifferent() {
    BadgeDifferent* single = FindRandomBadge(TUTORIAL_SINGLE_SLOT);
    _singleBadge = single;
    if (!single) return;
    // The data check makes sure a look unlike every pair exists, so this ends.
    for (;;) {
        const Engine::Color color = RandomColor();
        const BadgeLook look = DifficultyRandomSprite();
        const bool taken = std::any_of(_badgesInSequence.begin(), _badgesInSequence.end(), [&](const auto& badge) {
            return badge && badge.Get() != single && badge->IsEqual(color, look.shape);
        });
        if (!taken) {
            single->Display(color, look.shape, look.background);
            return;
        }
    }
}

Engine::Color Minigame2::RandomColor() {
    if (!_localData || _localData->Colors.empty()) return {0, 0, 0, 1};
    const int i = ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(_localData->Colors.size()));
    return _localData->Colors[static_cast<std::size_t>(i)];
}

BadgeLook Minigame2::DifficultyRandomSprite() {
    const PartTime* part = Part();
    const std::vector<Minigame2SpriteType> allowed = part ? AllowedStyles(*part) : std::vector<Minigame2SpriteType>();
    // The data check leaves out a level without styles: nothing to draw from.
    if (allowed.empty() || !_localData || _localData->BadgeTypes.empty()) return {};
    Minigame2SpriteType style = allowed.front();
    for (int refused = 0;;) {
        style = allowed[static_cast<std::size_t>(ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(allowed.size())))];
        if (_spriteTypesInSequence.contains(style)) break;
        if (static_cast<int>(_spriteTypesInSequence.size()) < part->AllowedSpriteTypes) {
            _spriteTypesInSequence.insert(style);
            break;
        }
        if (++refused >= MAX_STYLE_DRAWS) return {};
    }
    const int k = ZuvFunctions::ZuvGameGetRandom(0, static_cast<int>(_localData->BadgeTypes.size()));
    const BadgeType& type = _localData->BadgeTypes[static_cast<std::size_t>(k)];
    return {type.SpriteFor(style), type.SpriteBackground};
}

BadgeDifferent* Minigame2::FindRandomBadge(int tutorialSlot) {
    auto taken = [this](const BadgeDifferent* badge) {
        return std::any_of(_badgesInSequence.begin(), _badgesInSequence.end(),
                           [badge](const auto& b) { return b.Get() == badge; });
    };
    BadgeDifferent* found = nullptr;
    const int slots = static_cast<int>(_badges.size());
    if (_isTutorial) {
        if (tutorialSlot < slots) found = _badges[static_cast<std::size_t>(tutorialSlot)].Get();
    } else {
        for (int k = 1; !found; ++k) {
            const int i = ZuvFunctions::ZuvGameGetRandom(0, slots);
            if (k >= slots) break;
            if (!taken(_badges[static_cast<std::size_t>(i)].Get())) found = _badges[static_cast<std::size_t>(i)].Get();
        }
        // The search gave up: the first free slot, with no further draw, keeps both players'
        // boards alike.
        for (int i = 0; i < slots && !found; ++i)
            if (!taken(_badges[static_cast<std::size_t>(i)].Get())) found = _badges[static_cast<std::size_t>(i)].Get();
    }
    if (found) _badgesInSequence.push_back(found);
    return found;
}

bool Minigame2::AcceptsTaps() const {
    return !_answered && _singleBadge && MinigameStarted();
}

void Minigame2::OnClickBadge(BadgeDifferent* sender) {
    if (!sender || !AcceptsTaps()) return;
    const bool correct = sender == _singleBadge.Get();
    if (_isTutorial) {
        if (correct) RaiseTutorialNextStep();
        return;
    }
    _answered = true;
    StartRoutine(HideAnim(sender, correct));
    if (correct)
        CorrectAnswer();
    else
        IncorrectAnswer();
}

Engine::Routine Minigame2::HideAnim(BadgeDifferent* clicked, bool correct) {
    if (correct) {
        clicked->AnimateCorrect(true);
        for (const auto& badge : _badges)
            if (badge && badge.Get() != clicked && !badge->IsHidden()) badge->AnimateHide(false);
        co_return;
    }
    clicked->AnimateIncorrect(true);
    co_await Engine::WaitSeconds(_localData ? _localData->SecondsBeforeDisplayCorrect : 0);
    for (const auto& badge : _badges) {
        if (!badge || badge.Get() == clicked || badge->IsHidden()) continue;
        if (badge.Get() == _singleBadge.Get())
            badge->AnimateCorrect(false);
        else
            badge->AnimateHide(false);
    }
}

void RegisterOddBadge() {
    MinigameKinds::Register(MinigameKind::OddBadge, BuildData);
    MinigameTemplates::Register(Minigame2::TEMPLATE_NAME, Engine::Template(Minigame2::TEMPLATE_NAME, BuildTemplate, true));
}

}  // namespace Logic
