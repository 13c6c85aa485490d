#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/UI/Sprite.h"
#include "Games/BrickBreaker/Main.h"

namespace Engine {
class PolygonCollider2D;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace BrickBreaker {

class GameData;

// A brick's picture for a health and the colour it flashes when hit. Where the art is missing
// the brick is a plain box of `tint`.
struct BrickData {
    std::optional<Engine::Sprite> sprite;
    std::string collisionColor;
    Engine::Color tint = Engine::Color::White();
};

struct BrickSpritesData {
    std::vector<BrickData> _brickSprites;

    const std::vector<BrickData>& HealthSprites() const { return _brickSprites; }
    // Health 1 to n use entries 0 to n - 1, and then round again; none below 1.
    const BrickData* GetBrickDataByHealth(int health) const;

    // Ten tints from cool to hot.
    static BrickSpritesData Shipped();
};

// One numbered brick: every ball contact takes one from its number.
class BrickItem : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    static constexpr float WIDTH = 1.3f;
    static constexpr float HEIGHT = 0.7f;

    const BrickSpritesData* _brickSpritesData = nullptr;
    Engine::Ref<Engine::Text> _healthText;
    Engine::Ref<Engine::GameObject> _imageCollision;
    Engine::Ref<Engine::PolygonCollider2D> _polygonCollider2D;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

    void Initialize(int initialHealth, std::function<void(BrickItem*)> hit);
    void SetSpriteByHealth(int health);
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void ShowCollisionEffect(bool hide);
    void ShowScaleAnimation();
    // Balls pass through at once; the brick vanishes after its flash.
    void Hide();
    void HideAnimation();

    int Health() const { return _health; }
    const std::string& CurrentCollisionColor() const { return _currentCollisionColor; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine CollisionEffect(bool hide);

    int _health = 0;
    std::optional<Engine::Vector3> _textScale;
    std::function<void(BrickItem*)> _hit;
    std::string _currentCollisionColor;
};

// A row of brick slots: the seeded draws show some of them, and the row slides down a step
// after each volley.
class BricksRow : public Engine::Behaviour {
public:
    static constexpr int SLOTS = 7;
    static constexpr float SLOT_SPACING = 1.4f;

    std::vector<Engine::Ref<BrickItem>> _bricks;

    void Initialize(int initialHealth, std::function<void(BrickItem*)> hit, float limitPositionY,
                    std::function<void()> onExceededLimitY);
    void ActivateRandomBricks();
    void Show(bool shown);
    void AtLeastOneBrickAndHideIfAllVisible();
    float GetBrickHeight() const;
    void MoveDown();
    bool HasActiveBricks() const;
    void HideAll();
    bool IsFirstMove() const { return _isFirstMove; }

    static Engine::Template PlaceholderTemplate();

private:
    std::function<void()> _onExceededLimitY;
    float _limitPositionY = 0;
    bool _isFirstMove = true;
};

class BricksView : public Engine::Behaviour {
public:
    void Show(bool shown);
    void SpawnNewBricks(Engine::GameObject* currentBrick, int health, std::function<void(BrickItem*)> hit,
                        float limitPositionY, std::function<void()> onExceededLimitY);
    void MoveDownBricksRows();
    void HideAllBricksRows();

    const std::vector<Engine::Ref<BricksRow>>& Rows() const { return _bricksRow; }

private:
    std::vector<Engine::Ref<BricksRow>> _bricksRow;
};

// Spawns a row when play begins and one after each volley, scores each hit, and ends the match
// when a row that still holds bricks crosses the bottom limit.
class BricksPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;

    void SpawnNewBricks();
    void OnBrickCollision(BrickItem* brick);
    void OnExceededLimitY();

    int RowsSpawned() const { return _indexBrickRow; }
    BricksView* View() const { return _view; }

    // The rows enter from `top`, behind the top wall.
    static Engine::Template PlaceholderTemplate(Engine::Vector3 top);

private:
    BricksView* _view = nullptr;
    GameData* _gameData = nullptr;
    int _indexBrickRow = 0;
};

// A tool for the scene's author: scales a polygon collider's points about their centre.
class PolygonColliderScaler : public Engine::Behaviour {
public:
    float scaleX = 1;
    float scaleY = 1;
    bool scalePerPathCenter = true;
    Engine::Ref<Engine::PolygonCollider2D> col;

    // The author changed a value: the collider is found and a scale of 0 or less becomes 0.0001.
    void OnValidate();
    void Scale(float fx, float fy);
};

}  // namespace BrickBreaker
