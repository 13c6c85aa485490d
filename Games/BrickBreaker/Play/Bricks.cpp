/*
 * Builds and drives the descending rows of bricks. When a turn begins, the presenter takes a row
 * from the pool and the view places it at its origin, fills it, shows it and starts it downwards,
 * along with the rows already out. A ball's hit lowers a brick's health, and a callback handed
 * down through view and row brings it back to the presenter, which scores it and removes spent
 * bricks. A second callback reports a row that sinks past the limit with bricks left, which ends
 * the game. A separate helper resizes polygon colliders about their centre.
 */
#include "Games/BrickBreaker/Play/Bricks.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Text.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/Kits/WorldText.h"

namespace BrickBreaker {

namespace {

constexpr int BRICK_ORDER = 2;
constexpr int FLASH_ORDER = 3;
constexpr float MOVE_TIME = 0.25f;
// A row drops by slightly more than a brick's height, which leaves a narrow gap between rows.
constexpr float STEP_FACTOR = 1.05f;
constexpr float FIRST_MOVE_EXTRA = 0.8f;
constexpr float NO_BRICK_HEIGHT = 1.02f;

const BrickSpritesData& ShippedSprites() {
    // Built on first use and kept until the program ends, so bricks can hold a plain pointer to
    // it.
    static const BrickSpritesData data = BrickSpritesData::Shipped();
    return data;
}

}  // namespace

// ---------------------------------------------------------------- sprites

const BrickData* BrickSpritesData::GetBrickDataByHealth(int health) const {
    if (_brickSprites.empty()) return nullptr;
    // Health above the number of entries wraps round: with ten entries, 1 gives index 0, 10 gives
    // 9 and 11 gives 0 again. Health 0 gives -1, since the remainder keeps the sign, and the check
    // below turns that into null.
    const int index = (health - 1) % static_cast<int>(_brickSprites.size());
    if (index < 0) return nullptr;
    return &_brickSprites[static_cast<std::size_t>(index)];
}

BrickSpritesData BrickSpritesData::Shipped() {
    BrickSpritesData data;
    const Engine::Color tints[] = {
        {0.35f, 0.75f, 0.95f, 1}, {0.3f, 0.85f, 0.7f, 1},  {0.45f, 0.85f, 0.35f, 1}, {0.75f, 0.85f, 0.3f, 1},
        {0.98f, 0.8f, 0.25f, 1},  {0.98f, 0.6f, 0.25f, 1}, {0.95f, 0.4f, 0.3f, 1},   {0.9f, 0.3f, 0.5f, 1},
        {0.75f, 0.35f, 0.85f, 1}, {0.5f, 0.4f, 0.95f, 1},
    };
    // No entry has a picture, so bricks keep their plain rectangle and differ by tint. The flash
    // colour stays text here and is parsed when a brick is hit.
    for (const Engine::Color& tint : tints) data._brickSprites.push_back({std::nullopt, "#FFFFFFCC", tint});
    return data;
}

// ---------------------------------------------------------------- brick

void BrickItem::Initialize(int initialHealth, std::function<void(BrickItem*)> hit) {
    _health = initialHealth;
    if (Engine::Text* text = _healthText.Get()) text->SetText(std::to_string(_health));
    _hit = std::move(hit);
    // Bricks are reused with their rows, so a flash left on from earlier use is cleared here.
    if (Engine::GameObject* flash = _imageCollision.Get()) flash->SetActive(false);
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    SetSpriteByHealth(initialHealth);
}

// A hit does not call this, so a brick keeps the tint of its starting health while its number goes
// down. Missing sprite data, renderer or entry leaves the look as it was.
void BrickItem::SetSpriteByHealth(int health) {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!_brickSpritesData || !renderer) return;
    const BrickData* entry = _brickSpritesData->GetBrickDataByHealth(health);
    if (!entry) return;
    // The stand-in picture is the entry's tint.
    if (entry->sprite) renderer->SetSprite(entry->sprite);
    renderer->color = entry->tint;
    _currentCollisionColor = entry->collisionColor;
}

void BrickItem::OnCollisionEnter2D(const Engine::Collision2D&) {
    --_health;
    if (Engine::Text* text = _healthText.Get()) text->SetText(_health < 1 ? std::string() : std::to_string(_health));
    ShowCollisionEffect(false);
    ShowScaleAnimation();
    // Called last, so the receiver reads the lowered health. On the hit that takes it from 1 to 0
    // the label is already blank and the receiver answers with Hide.
    if (_hit) _hit(this);
}

// The flash lasts 0.1 s. With hide set, the brick starts to shrink when that time is up. If the
// colour text cannot be parsed, the flash keeps the colour it had.
void BrickItem::ShowCollisionEffect(bool hide) {
    Engine::GameObject* flash = _imageCollision.Get();
    if (!flash) return;
    flash->SetActive(true);
    if (auto* renderer = flash->GetComponent<Engine::SpriteRenderer>())
        if (Engine::Color color; Engine::ColorUtility::TryParseHtmlString(_currentCollisionColor, &color))
            renderer->color = color;
    StartRoutine(CollisionEffect(hide));
}

Engine::Routine BrickItem::CollisionEffect(bool hide) {
    co_await Engine::WaitSeconds(0.1f);
    if (hide) HideAnimation();
    if (Engine::GameObject* flash = _imageCollision.Get()) flash->SetActive(false);
}

void BrickItem::ShowScaleAnimation() {
    Engine::Text* text = _healthText.Get();
    if (!text) return;
    Engine::Transform* t = text->transform();
    Engine::Tweening::Kill(t);
    // The text is laid out large and scaled into the world: its first scale is the "1".
    if (!_textScale) _textScale = t->localScale();
    const Engine::Vector3 base = *_textScale;
    t->SetLocalScale(base);
    Engine::Tween::NewSequence()
        .Append(Engine::Tween::Scale(t, Engine::Vector3{base.x * 0.8f, base.y * 0.8f, base.z}, 0.1f)
                    .SetEase(Engine::Ease::InOutBack))
        .Append(Engine::Tween::Scale(t, base, 0.1f))
        .SetTarget(t);
}

void BrickItem::Hide() {
    // Switched off at once, so balls pass through during the flash and the shrinking that follow.
    // HideAnimation switches it on again for the next use.
    if (Engine::PolygonCollider2D* collider = _polygonCollider2D.Get()) collider->SetEnabled(false);
    ShowCollisionEffect(true);
}

void BrickItem::HideAnimation() {
    Engine::Transform* t = transform();
    // Remembered so the brick returns from the pool at its proper size. The size is restored only
    // after the object is inactive, so the brick does not reappear for a moment.
    const Engine::Vector3 scale = t->localScale();
    Engine::Tweening::Kill(t);
    Engine::Tween::Scale(t, Engine::Vector3{0, 0, 0}, 0.2f)
        .SetEase(Engine::Ease::InOutBack)
        .OnComplete([this, scale] {
            gameObject()->SetActive(false);
            if (Engine::PolygonCollider2D* collider = _polygonCollider2D.Get()) collider->SetEnabled(true);
            transform()->SetLocalScale(scale);
        });
}

Engine::Template BrickItem::PlaceholderTemplate() {
    return Engine::Template("Brick", [](Engine::GameObject& root) {
        auto* brick = root.AddComponent<BrickItem>();
        brick->_brickSpritesData = &ShippedSprites();
        auto* shape = root.AddComponent<Engine::SpriteRenderer>();
        shape->shape = Engine::SpriteRenderer::Shape::Rectangle;
        shape->size = {WIDTH, HEIGHT};
        shape->SetSortingOrder(BRICK_ORDER);
        brick->_spriteRenderer = shape;
        auto* collider = root.AddComponent<Engine::PolygonCollider2D>();
        const float w = WIDTH / 2, h = HEIGHT / 2;
        // The four corners lie half a width and half a height from the middle, so the collider
        // matches the drawn rectangle.
        collider->SetPoints({{-w, -h}, {w, -h}, {w, h}, {-w, h}});
        collider->SetSharedMaterial({0, 1});
        brick->_polygonCollider2D = collider;
        Engine::GameObject* flash = Engine::GameObject::Create("Flash", root.transform());
        auto* flashShape = flash->AddComponent<Engine::SpriteRenderer>();
        flashShape->shape = Engine::SpriteRenderer::Shape::Rectangle;
        flashShape->size = {WIDTH, HEIGHT};
        flashShape->SetSortingOrder(FLASH_ORDER);
        flash->SetActive(false);
        brick->_imageCollision = flash;
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Number", root.transform(), {WIDTH, HEIGHT});
        brick->_healthText =
            Kits::WorldText::MakeText("Health", canvas->transform(), {WIDTH, HEIGHT}, 0.42f, {0.1f, 0.1f, 0.15f, 1});
    });
}

// ---------------------------------------------------------------- row

void BricksRow::Initialize(int initialHealth, std::function<void(BrickItem*)> hit, float limitPositionY,
                           std::function<void()> onExceededLimitY) {
    _limitPositionY = limitPositionY;
    _onExceededLimitY = std::move(onExceededLimitY);
    // Rows come from a pool, so the flag left by an earlier use has to be set again for the longer
    // first drop.
    _isFirstMove = true;
    for (const Engine::Ref<BrickItem>& brick : _bricks)
        if (BrickItem* b = brick.Get()) b->Initialize(initialHealth, hit);
    ActivateRandomBricks();
}

void BricksRow::ActivateRandomBricks() {
    // Each brick has an even chance, so the row may come out empty or full; Show corrects both
    // cases afterwards. An extra draw here would shift the values that later ZuvRandom calls
    // receive.
    for (const Engine::Ref<BrickItem>& brick : _bricks)
        if (BrickItem* b = brick.Get()) b->gameObject()->SetActive(VEDErire::ZuvRandom::Range(0, 2) == 1);
}

void BricksRow::Show(bool shown) {
    // The row has to be active before the count, which uses activeInHierarchy: under an inactive
    // row every brick would count as hidden.
    gameObject()->SetActive(shown);
    AtLeastOneBrickAndHideIfAllVisible();
}

// A row with no visible brick gets its first one back, and a full row loses one at random, so
// there is always something to hit and a gap to pass through. The count > 1 test keeps a row of a
// single brick from being emptied.
void BricksRow::AtLeastOneBrickAndHideIfAllVisible() {
    if (_bricks.empty()) return;
    int active = 0;
    for (const Engine::Ref<BrickItem>& brick : _bricks)
        if (BrickItem* b = brick.Get(); b && b->gameObject()->activeInHierarchy()) ++active;
    const int count = static_cast<int>(_bricks.size());
    if (active == 0) {
        if (BrickItem* first = _bricks.front().Get()) first->gameObject()->SetActive(true);
    } else if (active == count && count > 1) {
        if (BrickItem* hidden = _bricks[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, count))].Get())
            hidden->gameObject()->SetActive(false);
    }
}

// Reads the world bounds of the first visible brick, so scaling is included. With no visible brick
// a fixed height is used, and an empty row still moves.
float BricksRow::GetBrickHeight() const {
    for (const Engine::Ref<BrickItem>& brick : _bricks)
        if (BrickItem* b = brick.Get(); b && b->gameObject()->activeInHierarchy())
            if (Engine::SpriteRenderer* renderer = b->_spriteRenderer.Get()) return renderer->worldBounds().height;
    return NO_BRICK_HEIGHT;
}

void BricksRow::MoveDown() {
    // With a height of 1.02 a normal step is 1.071, and the first one 1.871 because of the extra
    // 0.8.
    const float step = GetBrickHeight() * STEP_FACTOR + (_isFirstMove ? FIRST_MOVE_EXTRA : 0);
    Engine::Transform* t = transform();
    auto tween = Engine::Tween::MoveY(t, t->position().y - step, MOVE_TIME);
    tween.OnUpdate([this] {
        // Checked while the row moves, so the game can end before the step is finished. A row
        // whose bricks are all gone may pass the limit without effect.
        if (transform()->position().y >= _limitPositionY || !HasActiveBricks()) return;
        VEDErire::Log::Show("BricksRow: OnExceededLimitY GameOver");
        // Stops the movement before reporting, so this check does not go on firing for the same
        // step.
        Engine::Tweening::Kill(transform());
        if (_onExceededLimitY) _onExceededLimitY();
    });
    // Cleared only when the move is complete, since MoveDown uses the flag to work out the longer
    // first step.
    tween.OnComplete([this] { _isFirstMove = false; });
}

bool BricksRow::HasActiveBricks() const {
    for (const Engine::Ref<BrickItem>& brick : _bricks)
        if (BrickItem* b = brick.Get(); b && b->gameObject()->activeSelf()) return true;
    return false;
}

void BricksRow::HideAll() {
    // Goes straight to the shrinking, without the flash and the collider switch that Hide adds for
    // a destroyed brick.
    for (const Engine::Ref<BrickItem>& brick : _bricks)
        if (BrickItem* b = brick.Get()) b->HideAnimation();
}

Engine::Template BricksRow::PlaceholderTemplate() {
    return Engine::Template("BricksRow", [](Engine::GameObject& root) {
        auto* row = root.AddComponent<BricksRow>();
        const Engine::Template brick = BrickItem::PlaceholderTemplate();
        for (int i = 0; i < SLOTS; ++i) {
            Engine::GameObject* made = Engine::Instantiate(brick, root.transform());
            made->SetName("Brick" + std::to_string(i + 1));
            // Centres the slots on the row: with 7 of them the first would sit 3 spacings to the
            // left and the fourth at 0. Dividing by 2.f keeps the half step that an even number
            // needs.
            made->transform()->SetLocalPosition({(static_cast<float>(i) - (SLOTS - 1) / 2.f) * SLOT_SPACING, 0, 0});
            row->_bricks.emplace_back(made->GetComponent<BrickItem>());
        }
    });
}

// ---------------------------------------------------------------- view

void BricksView::Show(bool shown) {
    gameObject()->SetActive(shown);
}

// The order matters: the position is reset first because MoveDown measures its target from where
// the row stands, and Show comes before MoveDown because the brick height is read from visible
// bricks.
void BricksView::SpawnNewBricks(Engine::GameObject* currentBrick, int health, std::function<void(BrickItem*)> hit,
                                float limitPositionY, std::function<void()> onExceededLimitY) {
    auto* row = currentBrick ? currentBrick->GetComponent<BricksRow>() : nullptr;
    if (!row) return;
    _bricksRow.emplace_back(row);
    row->transform()->SetLocalPosition({0, 0, 0});
    row->Initialize(health, std::move(hit), limitPositionY, std::move(onExceededLimitY));
    row->Show(true);
    row->MoveDown();
}

void BricksView::MoveDownBricksRows() {
    // Inactive rows are passed over, and so are rows whose object no longer exists.
    for (const Engine::Ref<BricksRow>& row : _bricksRow)
        if (BricksRow* r = row.Get(); r && r->gameObject()->activeSelf()) r->MoveDown();
}

void BricksView::HideAllBricksRows() {
    for (const Engine::Ref<BricksRow>& row : _bricksRow)
        if (BricksRow* r = row.Get()) r->HideAll();
}

// ---------------------------------------------------------------- presenter

void BricksPresenter::Awake() {
    Presenter::Awake();
    _gameData = dynamic_cast<GameData*>(_GameData);
    _view = _viewObject ? _viewObject->GetComponent<BricksView>() : nullptr;
}

void BricksPresenter::ChangedState(State state) {
    // Without state data the previous state counts as Init.
    const State last = _StateData ? _StateData->LastState() : State::Init;
    switch (state) {
        case State::WaitFirstShoot:
            // Coming back from Pause enters this state again, and setting up the pool and adding a
            // row must not be repeated then.
            if (last == State::Pause) break;
            if (_view) _view->Show(true);
            if (ObjectPooling* pool = GetPool(PoolsId::Bricks); pool && _view) pool->InitPool(_view->transform());
            SpawnNewBricks();
            break;
        case State::WaitShoot:
            // A new row is due only when a volley has just been played out. Reaching this state
            // from elsewhere, such as Pause, leaves the field as it is.
            if (last != State::CheckCollision) break;
            SpawnNewBricks();
            if (_view) _view->MoveDownBricksRows();
            break;
        case State::GameOver:
            if (_view) _view->HideAllBricksRows();
            break;
        default:
            break;
    }
}

void BricksPresenter::SpawnNewBricks() {
    // Advanced even if no row can be had from the pool, so the health of later rows follows the
    // number of attempts.
    ++_indexBrickRow;
    ObjectPooling* pool = GetPool(PoolsId::Bricks);
    Engine::GameObject* row = pool ? pool->GetPooledObject() : nullptr;
    if (!row || !_view) return;
    // Both callbacks keep a plain pointer to this presenter, which must therefore outlive the rows
    // that hold them.
    _view->SpawnNewBricks(
        row, GameData::GetHealthByRowIndex(_indexBrickRow), [this](BrickItem* brick) { OnBrickCollision(brick); },
        GameData::LIMIT_POSITION_Y, [this] { OnExceededLimitY(); });
}

void BricksPresenter::OnBrickCollision(BrickItem* brick) {
    if (GameData::IsVibrationActive()) Engine::Haptics::Impact(Engine::HapticImpact::Light);
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::BRICK_HIT);
    // Scored for each hit, not for each destroyed brick: a brick with health 3 brings three
    // increases.
    if (_gameData) _gameData->IncreaseScore();
    if (brick->Health() < 1) brick->Hide();
}

void BricksPresenter::OnExceededLimitY() {
    VEDErire::Log::Show("BricksPresenter: OnExceededLimitY GameOver");
    // The rows are sent away before the state changes, so their shrinking has begun when others
    // learn of the game over.
    if (_view) _view->HideAllBricksRows();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
}

Engine::Template BricksPresenter::PlaceholderTemplate(Engine::Vector3 top) {
    return Engine::Template("BricksPresenter", [top](Engine::GameObject& root) {
        Engine::GameObject* view = Engine::GameObject::Create("BricksView", root.transform());
        // New rows are placed at the view's origin, so this is the height from which each makes
        // its first drop.
        view->transform()->SetPosition(top);
        view->AddComponent<BricksView>();
        // Keeps Awake from running until _viewObject is assigned, because Awake looks up the view
        // through it.
        root.SetActive(false);
        root.AddComponent<BricksPresenter>()->_viewObject = view;
        root.SetActive(true);
    });
}

// ---------------------------------------------------------------- scaler

void PolygonColliderScaler::OnValidate() {
    if (!col) col = GetComponent<Engine::PolygonCollider2D>();
    // Zero and negative scales are raised to a tiny positive value, so the shape can neither
    // collapse completely nor be mirrored by these fields.
    if (scaleX <= 0) scaleX = 0.0001f;
    if (scaleY <= 0) scaleY = 0.0001f;
}

// Scales by the arguments, not by the scaleX and scaleY fields, and starts from the current
// points, so repeated calls multiply: doubling twice gives four times the size.
void PolygonColliderScaler::Scale(float fx, float fy) {
    Engine::PolygonCollider2D* collider = col.Get();
    if (!collider) return;
    // The collider holds one path: its centre serves either way.
    std::vector<Engine::Vector2> points = collider->points();
    Engine::Vector2 centre{0, 0};
    for (const Engine::Vector2& p : points) centre = {centre.x + p.x, centre.y + p.y};
    // The centre is the average of the corners, and the check avoids dividing by zero when there
    // are none.
    if (!points.empty()) centre = {centre.x / static_cast<float>(points.size()), centre.y / static_cast<float>(points.size())};
    // Moves each point along its line from the centre: for x values 0 and 2 the centre is 1, and a
    // factor of 2 gives -1 and 3.
    for (Engine::Vector2& p : points) p = {centre.x + (p.x - centre.x) * fx, centre.y + (p.y - centre.y) * fy};
    collider->SetPoints(std::move(points));
}

}  // namespace BrickBreaker
