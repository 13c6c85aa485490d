/*
 * Turns the contact between a ball and a bubble into a free cell of a hexagonal grid, and looks up
 * the pictures and colours that belong to each bubble colour. SetBubbleData sets the cell geometry
 * that the placement methods measure with. SetData has to run before the rules that read bubbles,
 * since they work on the match model it fetches and give empty answers without it.
 * SetLastBubbleTouched must name the bubble hit before a real shot is placed, because the new cell
 * is counted from that bubble's coordinates.
 */
#include "Games/Bubble/Grid/BubbleData.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Bubble {

namespace {

// The conversion to Vector2 drops z, so depth never affects which cell is nearest.
float Distance2D(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector2::Distance(Engine::Vector2(a), Engine::Vector2(b));
}

}  // namespace

BubbleDataConfig BubbleDataConfig::Shipped() {
    struct Entry {
        BubbleColor type;
        const char* name;
        Engine::Color color;
    };
    const Entry entries[] = {
        {BubbleColor::Transparent, "Transparent", {0.85f, 0.9f, 0.95f, 1}},
        {BubbleColor::Blue, "Blue", {0.2f, 0.45f, 0.95f, 1}},
        {BubbleColor::Red, "Red", {0.92f, 0.22f, 0.2f, 1}},
        {BubbleColor::Green, "Green", {0.25f, 0.78f, 0.3f, 1}},
        {BubbleColor::Yellow, "Yellow", {0.98f, 0.86f, 0.2f, 1}},
        {BubbleColor::Orange, "Orange", {0.98f, 0.55f, 0.15f, 1}},
        {BubbleColor::Purple, "Purple", {0.6f, 0.35f, 0.85f, 1}},
        {BubbleColor::Pink, "Pink", {0.97f, 0.55f, 0.75f, 1}},
    };
    BubbleDataConfig config;
    for (const Entry& entry : entries) {
        BubbleDataValues values;
        values.Type = entry.type;
        values.BubbleSprite = Engine::Sprite::Create(std::string("bubble_") + entry.name, {100, 100});
        values.BubbleHalfSprite = Engine::Sprite::Create(std::string("bubble_half_") + entry.name, {50, 100});
        values.Color = entry.color;
        // Halfway from the colour to white on each channel: Blue's red channel goes from 0.2 to
        // 0.6.
        const Engine::Color light{(entry.color.r + 1) / 2, (entry.color.g + 1) / 2, (entry.color.b + 1) / 2, 1};
        values.Effects = {entry.color, light, Engine::Color::White(), entry.color, ""};
        config.Bubbles.push_back(std::move(values));
    }
    return config;
}

void BubbleData::SetBubbleData(float radius) {
    Radius = radius;
    RadiusWithOffset = Offset * radius;
    Diameter = 2 * RadiusWithOffset;
    DistanceBetweenLines = std::sqrt(3 * RadiusWithOffset * RadiusWithOffset);
}

GridCoordinates BubbleData::GetCoordinatesFromRelativePosition(GridCoordinates c, int k) {
    // 1 on an odd row, which moves its diagonal neighbours one column to the right. Direction 1
    // leads from (3, 2) to (3, 1), but from (3, 1) to (4, 0).
    const int p = c.y & 1;
    switch (k) {
        case 0:
            return {c.x + p - 1, c.y - 1};
        case 1:
            return {c.x + p, c.y - 1};
        case 2:
            return {c.x - 1, c.y};
        case 3:
            return {c.x + 1, c.y};
        case 4:
            return {c.x + p - 1, c.y + 1};
        case 5:
            return {c.x + p, c.y + 1};
        default:
            // (0, 0) is also a real cell, so the result does not reveal a bad k; callers keep k
            // within 0 to 5.
            return {0, 0};
    }
}

void BubbleData::SetData(VEDErire::Dispatcher*, DataModels* dataModels) {
    _gameData = dataModels ? dataModels->GetModelAs<GameData>(ModelsId::GameData) : nullptr;
    if (!_gameData)
        Engine::Debug::LogError("BubbleData: no match model registered; the grid reads no bubbles");
}

// The pointer reaches into the table itself, so it holds only while the table is unchanged. Null
// means the colour has no entry, and the three lookups below pass that null on.
const BubbleDataValues* BubbleData::GetBubbleData(BubbleColor color) const {
    for (const BubbleDataValues& values : _data.Bubbles)
        if (values.Type == color) return &values;
    return nullptr;
}

const Engine::Color* BubbleData::GetBubbleColor(BubbleColor color) const {
    const BubbleDataValues* values = GetBubbleData(color);
    return values ? &values->Color : nullptr;
}

const Engine::Sprite* BubbleData::GetBubbleSprite(BubbleColor color) const {
    const BubbleDataValues* values = GetBubbleData(color);
    return values ? &values->BubbleSprite : nullptr;
}

const BubbleEffectValues* BubbleData::GetBubbleEffects(BubbleColor color) const {
    const BubbleDataValues* values = GetBubbleData(color);
    return values ? &values->Effects : nullptr;
}

// Tries the six cells around the bubble hit and keeps the one whose centre is nearest to
// endPosition. If none qualifies, the default GridPlace comes back, with column 0 and row 0.
GridPlace BubbleData::GetBubblePositionInGrid(Engine::Vector3 collisionBall, Engine::Vector3 endPosition,
                                              bool prediction) const {
    const GridCoordinates reference =
        _lastBubbleTouched ? _lastBubbleTouched->GetCoordinates() : GridCoordinates{};
    const float c = RadiusWithOffset;
    const float e = c * std::sqrt(3.f);
    // Listed in the direction order of GetCoordinatesFromRelativePosition; the two must stay in
    // step, since index k picks both the centre here and the cell there.
    const Engine::Vector3 candidates[6] = {
        {collisionBall.x - c, collisionBall.y - e, 0}, {collisionBall.x + c, collisionBall.y - e, 0},
        {collisionBall.x - 2 * c, collisionBall.y, 0}, {collisionBall.x + 2 * c, collisionBall.y, 0},
        {collisionBall.x - c, collisionBall.y + e, 0}, {collisionBall.x + c, collisionBall.y + e, 0},
    };
    GridPlace best;
    bool found = false;
    float bestDistance = 0;
    for (int k = 0; k < 6; ++k) {
        const Engine::Vector3& candidate = candidates[k];
        if (!IsInsideWalls(candidate.x)) continue;
        GridCoordinates cell;
        // A preview needs only the position, so its column and row stay at the defaults of
        // GridCoordinates.
        if (!prediction) {
            cell = GetCoordinatesFromRelativePosition(reference, k);
            if (IsBusyInPanel(cell.x, cell.y)) continue;
        }
        const float distance = Distance2D(candidate, endPosition);
        // Only a strictly shorter distance replaces the best, so on a tie the lower direction
        // wins.
        if (found && !(distance < bestDistance)) continue;
        found = true;
        bestDistance = distance;
        best = {{candidate.x, candidate.y, 0}, cell.x, cell.y};
    }
    return best;
}

GridPlace BubbleData::GetBubblePositionInLastLine(Engine::Vector3 endPosition) const {
    GridPlace best;
    best.row = _gameData ? _gameData->GetGeneratedRows() : 0;
    if (!_gameData) return best;
    const std::vector<Engine::Vector3>& positions = _gameData->GetLastLinePositions();
    bool found = false;
    float bestDistance = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!IsInsideWalls(positions[i].x)) continue;
        const float distance = Distance2D(positions[i], endPosition);
        if (found && !(distance < bestDistance)) continue;
        found = true;
        bestDistance = distance;
        best.position = {positions[i].x, positions[i].y, 0};
        // The index counts the positions skipped at the walls too, so it remains the column within
        // the full row.
        best.column = static_cast<int>(i);
    }
    return best;
}

bool BubbleData::IsBusyInPanel(int x, int y) const {
    if (!_gameData) return false;
    for (const GridBubble* bubble : _gameData->GetLevelBubbles()) {
        // A bubble that is hidden or already popping no longer holds its cell, so a new ball may
        // land there.
        if (!bubble || !bubble->IsActive() || bubble->IsDeactivating()) continue;
        if (bubble->GetCoordinates() == GridCoordinates{x, y}) return true;
    }
    return false;
}

// The first bubble hit sets the starting row, with -1 meaning none yet, and is always bored
// through. Starting at row 5 with 3 lines to cross, rows up to 8 are destroyed and row 9 stops the
// ball. ResetValuesSuperSonic must run before the next such shot, or it would count from the old
// row.
bool BubbleData::CheckCollisionSuperSonic(GridBubble& bubble) {
    if (_initialSupersonicPosition == -1) {
        _initialSupersonicPosition = bubble.GetYPosition();
    } else {
        const int rows = _gameData ? _gameData->AmountLinesTranspassedBySupersonic() : 0;
        if (bubble.GetYPosition() > _initialSupersonicPosition + rows) return true;
    }
    if (_destroySupersonicBubble) _destroySupersonicBubble(bubble);
    return false;
}

std::vector<BubbleDataValues> BubbleData::GenerateRandomColorsVariants() {
    std::vector<BubbleDataValues> offered;
    if (!_gameData) return offered;
    const BubbleColor shooter = _bubbleShootData._type;
    std::vector<BubbleColor>& colors = _gameData->VisibleBubbleColors();
    if (auto it = std::find(colors.begin(), colors.end(), shooter); it != colors.end()) colors.erase(it);
    // Tops up to four colours only when fewer than two remain. With Red and Blue visible and a
    // Blue shooter, Red alone is left and up to three possible colours join it; with two left,
    // nothing is added.
    if (colors.size() < 2) {
        for (BubbleColor possible : _gameData->PossiblesBubblesColors()) {
            if (colors.size() >= 4) break;
            if (possible == shooter || std::find(colors.begin(), colors.end(), possible) != colors.end())
                continue;
            colors.push_back(possible);
        }
    }
    for (BubbleColor color : colors)
        if (const BubbleDataValues* values = GetBubbleData(color)) offered.push_back(*values);
    return offered;
}

}  // namespace Bubble
