#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace QNU {

class BlocksBoardView;

// The bombs over the board: a dark disc per bomb with its counter, grown and shrunk as the bomb is.
class BombView final : public Engine::Behaviour {
public:
    static constexpr int MAX_BOMBS = 16;

    std::vector<Engine::Ref<Engine::Image>> _bombs;
    std::vector<Engine::Ref<Engine::Image>> _rings;
    std::vector<Engine::Ref<Engine::Text>> _counters;

    static Engine::GameObject* PlaceholderTemplate();
    void LateUpdate() override;

private:
    // The board view whose cells the bombs sit on, found once.
    Engine::Ref<BlocksBoardView> _board;
};

}  // namespace QNU
