/*
 * Turns level text into rows of grid bubbles, slides the panel down to bring them in, and answers
 * distance and colour queries over the bubbles made. CreateLines picks the next text lines,
 * GenerateNewLine places them above the rows already there and starts a move, and Advance, stepped
 * by the frame, eases the panel until FinishMove settles it. Bubble positions are kept relative to
 * the panel, so a move changes one position and not each bubble's. Level data and a bubble source
 * have to be set before rows are asked for. Nothing in this class takes entries out of the list of
 * generated bubbles, so it holds inactive ones too.
 */
#include "Games/Bubble/Grid/BubblesPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Games/Bubble/Grid/BubbleData.h"

namespace Bubble {

namespace {

// Empty pieces are dropped: two spaces in a row make no extra cell, and a blank line disappears.
// The views point into the given text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A cell that is not a whole number reads as an empty cell; placing a row writes it to the log.
int CellValue(std::string_view token, bool report) {
    int value = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The end check refuses a token that merely starts as a number: "3x" stops at the x and counts
    // as empty.
    if (error != std::errc{} || end != token.data() + token.size()) {
        if (report)
            Engine::Debug::LogError("BubblesPanel: level cell \"" + std::string(token) + "\" is not a number; left empty");
        return 0;
    }
    return value;
}

// Asks with logging off, since the same cells are read again, and reported, when the row is
// placed.
bool HasBubbles(std::string_view line) {
    for (std::string_view token : Split(line, ' '))
        if (CellValue(token, false) != 0) return true;
    return false;
}

}  // namespace

void BubblesPanel::SetActions(DressBubble setColorBubble, DressBubble setAnimalBubble,
                              ReportLastLine setLastLinePositions, ReportBubbles updateLevelBubbles) {
    _setColorBubble = std::move(setColorBubble);
    _setAnimalBubble = std::move(setAnimalBubble);
    _setLastLinePositions = std::move(setLastLinePositions);
    _setLevelBubbles = std::move(updateLevelBubbles);
}

void BubblesPanel::SetTransform(Engine::Transform* transform) {
    _transform = transform;
    if (_transform) _position = _transform->position();
}

void BubblesPanel::SetPosition(Engine::Vector3 position) {
    _position = position;
    if (_transform) _transform->SetPosition(position);
}

void BubblesPanel::MakeShakeContiguos(GridBubble& ball) {
    if (_routineHost && _routineHost->isActiveAndEnabled()) _routineHost->StartRoutine(ShakeEffectContiguos(ball));
}

// The coroutine holds a reference to the ball across its waits, so the ball has to outlive the
// last ring.
Engine::Routine BubblesPanel::ShakeEffectContiguos(GridBubble& ball) {
    for (int ring = 0; ring <= _ringsAffectedByShoot; ++ring) {
        ReboundEffectInRing(ball, static_cast<float>(ring));
        co_await Engine::WaitSeconds(_ringsTimeDelay);
    }
}

void BubblesPanel::ReboundEffectInRing(GridBubble& ball, float range) {
    const Engine::Vector3 origin = ball.GetLocalPosition();
    // With Diameter 1 and RadiusWithOffset 0.5, ring 0 ends below zero and catches nothing, ring 1
    // spans -0.5 to 0.5, and ring 2 spans 0.5 to 1.5, which takes in the bubbles touching the
    // ball. Both bounds are exclusive.
    const float inner = (range - 1) * BubbleData::Diameter - BubbleData::RadiusWithOffset;
    const float outer = range * BubbleData::Diameter - BubbleData::RadiusWithOffset;
    for (GridBubble* bubble : _allBubblesGenerated) {
        if (bubble == &ball || !bubble->IsActive()) continue;
        const float distance = Engine::Vector3::Distance(bubble->GetLocalPosition(), origin);
        if (distance > inner && distance < outer) bubble->BounceFrom(origin, range);
    }
}

void BubblesPanel::StoreShake(int ringsAffectedByShoot, float ringsTimeDelay) {
    _ringsAffectedByShoot = ringsAffectedByShoot;
    _ringsTimeDelay = ringsTimeDelay;
    // New rows lower this target step by step, so it has to start from where the panel stands.
    _actualPos = _position;
}

void BubblesPanel::GenerateLevel(int initialLoadedLines, int ringsAffectedByShoot, float ringsTimeDelay) {
    StoreShake(ringsAffectedByShoot, ringsTimeDelay);
    CreateLines(initialLoadedLines);
}

void BubblesPanel::GenerateLevelForTutorial(int initialLoadedLines, int ringsAffectedByShoot, float ringsTimeDelay) {
    // A move still under way ends first: the new rows are placed from where it was going, not
    // from where it had got to, or they would stop above the top wall.
    if (_moving) FinishMove();
    for (GridBubble* bubble : _allBubblesGenerated) bubble->SetActive(false);
    // Rewinds the text alone; _generatedRows keeps counting, which is what puts the new rows above
    // the old ones.
    _lineToCheck = 0;
    StoreShake(ringsAffectedByShoot, ringsTimeDelay);
    CreateLines(initialLoadedLines);
}

void BubblesPanel::CreateLines(int amount) {
    GenerateNewLine(GetLinesFromBubbleData(_levelData, amount));
}

// _lineToCheck remembers the place between calls and counts only lines with bubbles. For the lines
// "0 0", "2 3", "4 5" and an amount of 1, the first call returns "4 5" and the second "2 3"; the
// line of zeros is passed over but still counts in _totalLevelLines.
std::vector<std::string> BubblesPanel::GetLinesFromBubbleData(std::string_view currentLevel, int amount) {
    std::vector<std::string_view> lines = Split(currentLevel, '\n');
    _totalLevelLines = static_cast<int>(lines.size());
    std::vector<std::string_view> rows;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (HasBubbles(*line)) rows.push_back(*line);
    std::vector<std::string> taken;
    for (int i = 0; i < amount && _lineToCheck < static_cast<int>(rows.size()); ++i)
        taken.emplace_back(rows[static_cast<std::size_t>(_lineToCheck++)]);
    return taken;
}

void BubblesPanel::GenerateNewLine(const std::vector<std::string>& lines) {
    const bool evenText = _totalLevelLines % 2 == 0;
    std::size_t created = 0;
    for (const std::string& line : lines) {
        // Cleared for each row, so after the loop it holds just the topmost one, from which the
        // rest of the grid hangs.
        _lastLine.clear();
        _lastLinePositions.clear();
        const bool oddRow = _generatedRows % 2 != 0;
        // Every other row moves half a bubble sideways, and the line count decides which: 4 lines
        // shift rows 1 and 3, 3 lines shift rows 0 and 2.
        const float shift = evenText == oddRow ? BubbleData::Diameter / 2 : 0.f;
        const std::vector<std::string_view> tokens = Split(line, ' ');
        bool shortOfBubbles = false;
        for (std::size_t j = 0; j < tokens.size(); ++j) {
            const int value = CellValue(tokens[j], true);
            // j still advances over an empty cell, so the gap stays in the row.
            if (value == 0) continue;
            GridBubble* bubble = _takeBubble ? _takeBubble() : nullptr;
            if (!bubble) {
                if (!shortOfBubbles) Engine::Debug::LogError("BubblesPanel: no bubble to place; the row stays short");
                shortOfBubbles = true;
                continue;
            }
            bubble->SetLocalPosition({0, 0, 0});
            bubble->SetActive(true);
            // A pooled bubble may still carry this flag from its last use, and the presenter's
            // drop test passes over flagged bubbles.
            bubble->SetDeactivating(false);
            bubble->SetName("bubble_" + std::to_string(_amountGeneratedBubbles++));
            _lastLine.push_back(bubble);
            AddBubbleToGenerated(*bubble);
            if (value == 1) {
                if (_setAnimalBubble) _setAnimalBubble(*bubble, 1);
            } else if (_setColorBubble) {
                _setColorBubble(*bubble, value);
            }
            // Row 0 sits one spacing above the panel's origin and row n sits n + 1 spacings above
            // it. The panel then comes down one spacing per row, so the newest row ends at the
            // height where the panel began.
            const Engine::Vector3 local{BubbleData::Diameter * static_cast<float>(j) + shift + BubbleData::RadiusWithOffset,
                                        BubbleData::DistanceBetweenLines * static_cast<float>(_generatedRows + 1),
                                        _position.z};
            bubble->SetLocalPosition(local);
            bubble->SetCoordinates(static_cast<int>(j), _generatedRows);
            _lastLinePositions.push_back(local);
        }
        // These are panel-relative positions; FinishMove refills the same vector with world ones.
        if (_setLastLinePositions) _setLastLinePositions(_lastLinePositions, _generatedRows);
        ++_generatedRows;
        ++created;
    }
    // Lowering the target, not the current position, keeps the full distance when rows arrive
    // during a move. With no lines left the target stays put, yet a move is still started.
    _actualPos.y -= BubbleData::DistanceBetweenLines * static_cast<float>(created);
    _startMovePosition = _position.y;
    _actualMovement = 0;
    _moveFrom = _position;
    _moveElapsed = 0;
    _moving = true;
}

void BubblesPanel::Advance(float deltaTime) {
    if (!_moving) return;
    _moveElapsed += deltaTime;
    // OutQuad is fast at first: at 0.25 of 0.5 seconds the panel has covered three quarters of the
    // way.
    if (_moveElapsed < MOVE_TIME) {
        const float t = Engine::Easing::Evaluate(Engine::Ease::OutQuad, _moveElapsed, MOVE_TIME);
        SetPosition(Engine::Vector3::Lerp(_moveFrom, _actualPos, t));
        _actualMovement = _position.y - _startMovePosition;
        return;
    }
    FinishMove();
}

void BubblesPanel::FinishMove() {
    SetPosition(_actualPos);
    _moving = false;
    _actualMovement = 0;
    // From here on the last row's positions are world ones.
    _lastLinePositions.clear();
    for (const GridBubble* bubble : _lastLine) _lastLinePositions.push_back(WorldPosition(*bubble));
}

// Inactive bubbles are returned too, so callers filter them. The bubble asked about need not be in
// the grid's list, which lets a preview or a ball that has just landed be tested.
std::vector<GridBubble*> BubblesPanel::GetNeighbours(const GridBubble& bubble, bool onlySameColor) const {
    const std::vector<GridBubble*> candidates = onlySameColor ? GetListOfSameColorElements(bubble) : _allBubblesGenerated;
    const Engine::Vector2 centre(WorldPosition(bubble));
    const float reach = BubbleData::Diameter + 0.1f;
    std::vector<GridBubble*> neighbours;
    for (GridBubble* candidate : candidates) {
        if (candidate == &bubble) continue;
        // A pooled bubble that is used again is listed again, so the same pointer can come up
        // twice.
        if (std::find(neighbours.begin(), neighbours.end(), candidate) != neighbours.end()) continue;
        if (Engine::Vector2::Distance(Engine::Vector2(WorldPosition(*candidate)), centre) < reach)
            neighbours.push_back(candidate);
    }
    return neighbours;
}

// Although const, this recolours matching bicolor bubbles anywhere in the grid, so a cluster
// search that reaches one carries on in the colour it started with. Animals never match.
std::vector<GridBubble*> BubblesPanel::GetListOfSameColorElements(const GridBubble& bubble) const {
    const BubbleColor color = bubble.GetColorType();
    std::vector<GridBubble*> same;
    for (GridBubble* candidate : _allBubblesGenerated) {
        if (candidate->GetBubbleType() == BubbleType::Color) {
            if (candidate->GetColorType() == color) same.push_back(candidate);
        } else if (candidate->GetBubbleType() == BubbleType::Booster &&
                   candidate->GetBoosterType() == BoosterId::Bicolor &&
                   (candidate->GetBiColorType1() == color || candidate->GetBiColorType2() == color)) {
            // A bicolor bubble counts as the colour it is found for.
            candidate->SetPrincipalColor(color);
            same.push_back(candidate);
        }
    }
    return same;
}

int BubblesPanel::GetAmountVisibleRows() const {
    bool any = false;
    float lowest = 0, highest = 0;
    for (const GridBubble* bubble : _allBubblesGenerated) {
        if (!bubble->IsActive()) continue;
        const float y = bubble->GetLocalPosition().y;
        lowest = any ? std::min(lowest, y) : y;
        highest = any ? std::max(highest, y) : y;
        any = true;
    }
    // The lowest possible answer keeps an empty grid under any minimum row count, so new rows get
    // requested.
    if (!any) return -INT_MAX;
    // Measures the span, so emptied rows in between still count: with a spacing of 1, heights 3 to
    // 7 give 5 rows. Rounding absorbs small float errors.
    return static_cast<int>(std::nearbyint((highest - lowest) / BubbleData::DistanceBetweenLines)) + 1;
}

void BubblesPanel::AddBubbleToGenerated(GridBubble& bubble) {
    _allBubblesGenerated.push_back(&bubble);
    if (_setLevelBubbles) _setLevelBubbles(_allBubblesGenerated);
}

}  // namespace Bubble
