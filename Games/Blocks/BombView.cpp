/*
 * Draws the match's bombs from a fixed pool of disc, ring and counter widgets that
 * PlaceholderTemplate builds hidden. Every LateUpdate walks the board's cells, hands the next pool
 * slot to each bomb it meets and hides the slots left over, so a slot is not tied to a bomb from
 * one frame to the next. Sizes and text are read from the Bomb objects and positions from the
 * board view; nothing is written back to the match.
 */
#include "Games/Blocks/BombView.h"

#include <algorithm>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"

namespace QNU {

using namespace VEDErire::WidgetBuild;

// The three lists are filled in step, so one index picks the ring, disc and counter of one slot.
// The counter hangs under its disc and goes out of sight with it, while the ring is a sibling and
// has to be switched by itself.
Engine::GameObject* BombView::PlaceholderTemplate() {
    Engine::GameObject* root = Element("Bombs", nullptr, {1920, 1080});
    Stretch(root);
    auto* view = root->AddComponent<BombView>();
    for (int i = 0; i < MAX_BOMBS; ++i) {
        Engine::Image* ring = Picture("BombRing", root->transform(), {10, 10});
        ring->SetColor({0.98f, 0.62f, 0.2f, 1});
        ring->SetRaycastTarget(false);
        Engine::Image* bomb = Picture("Bomb", root->transform(), {10, 10});
        bomb->SetColor({0.12f, 0.1f, 0.12f, 1});
        bomb->SetRaycastTarget(false);
        Engine::Text* counter = Label("BombCounter", bomb->transform(), {10, 10});
        counter->SetColor({1, 1, 1, 1});
        ring->gameObject()->SetActive(false);
        bomb->gameObject()->SetActive(false);
        view->_rings.emplace_back(ring);
        view->_bombs.emplace_back(bomb);
        view->_counters.emplace_back(counter);
    }
    return root;
}

void BombView::LateUpdate() {
    LoadLevelData* level = LoadLevelData::Instance();
    const GamePlayUI* match = level ? level->Match() : nullptr;
    if (!_board) _board = Engine::FindObjectOfType<BlocksBoardView>(true);
    // Hidden while another board (the practice one) takes the match board's place.
    const BlocksBoardView* board = _board && _board->gameObject()->activeInHierarchy() ? _board.Get() : nullptr;
    std::size_t used = 0;
    if (match && board) {
        const float s = match->currentModeSettings.blockSize;
        for (const std::vector<Block*>& row : match->gamePlay.allRows)
            for (const Block* cell : row) {
                // Goes by thisBomb and not by isBomb, because a cleared cell drops isBomb at once
                // while its bomb is still shrinking. Bombs past the sixteenth are left undrawn.
                if (!cell->thisBomb || used >= _bombs.size()) continue;
                const Bomb& bomb = *cell->thisBomb;
                Engine::Image* disc = _bombs[used].Get();
                Engine::Image* ring = _rings[used].Get();
                Engine::Text* counter = _counters[used].Get();
                ++used;
                if (!disc || !ring || !counter) continue;
                const Engine::Vector2 at = board->CellCentre(cell->RowId, cell->ColumnId);
                // With a block size of 100 and a scale of 0.5 the disc is 45 wide and the ring 55.
                // The floor of 1 keeps the size above zero at scale 0.
                const float side = std::max(1.0f, s * 0.9f * bomb.scale);
                RectOf(disc->gameObject())->SetSizeDelta({side, side});
                RectOf(disc->gameObject())->SetAnchoredPosition(at);
                RectOf(ring->gameObject())->SetSizeDelta({side + s * 0.1f, side + s * 0.1f});
                RectOf(ring->gameObject())->SetAnchoredPosition(at);
                RectOf(counter->gameObject())->SetSizeDelta({side, side});
                counter->SetFontSize(std::max(8, static_cast<int>(s * 0.5f * bomb.counterScale)));
                counter->SetText(bomb.txtCounter);
                disc->gameObject()->SetActive(true);
                ring->gameObject()->SetActive(bomb.ringParticle);
            }
    }
    // Without a match or a visible board, used is still 0 here and the whole pool is hidden.
    for (; used < _bombs.size(); ++used) {
        if (Engine::Image* disc = _bombs[used].Get()) disc->gameObject()->SetActive(false);
        if (Engine::Image* ring = _rings[used].Get()) ring->gameObject()->SetActive(false);
    }
}

}  // namespace QNU
