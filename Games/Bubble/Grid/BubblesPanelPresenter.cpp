/*
 * Runs the grid's side of a turn: it builds the level, settles each landed ball, explodes what it
 * matched, drops what no longer hangs from the top row, and hands the turn back. ChangedState is
 * the entry point, and CheckCollision leads through one of three paths, by ball type, towards
 * RemoveUnconnectedBubbles or straight to ChangeStateToWaitShoot. Explosions and drops finish
 * later through callbacks, so two counters, one for each stage, tell when the last bubble is done.
 * Each counter has to be set before its bubbles are started. The same cluster searches also serve
 * the aiming preview, where they mark bubbles and destroy none.
 */
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace {

const char* StateName(State state) {
    switch (state) {
        case State::Init: return "Init";
        case State::InitScreen: return "InitScreen";
        case State::WaitFirstShoot: return "WaitFirstShoot";
        case State::WaitShoot: return "WaitShoot";
        case State::Shoot: return "Shoot";
        case State::CheckCollision: return "CheckCollision";
        case State::Pause: return "Pause";
        case State::Settings: return "Settings";
        case State::Tutorial: return "Tutorial";
        case State::GameOver: return "GameOver";
    }
    return "?";
}

// Gives null both for a null bubble and for one that is not a BubbleItem, so callers test one
// result.
BubbleItem* Item(GridBubble* bubble) {
    return bubble ? bubble->AsItem() : nullptr;
}

bool Contains(const std::vector<GridBubble*>& list, const GridBubble* bubble) {
    return std::find(list.begin(), list.end(), bubble) != list.end();
}

// The type is tested first, so the booster id counts only on a bubble that is a booster.
bool IsBicolor(const GridBubble& ball) {
    return ball.GetBubbleType() == BubbleType::Booster && ball.GetBoosterType() == BoosterId::Bicolor;
}

}  // namespace

void BubblesPanelPresenter::Start() {
    Initialize();
}

void BubblesPanelPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(USE_BALL_BOOSTER, this, &BubblesPanelPresenter::SetBoosterBall);
    _Dispatcher->AddListener(MOVE_PREDICTION_BUBBLE, this, &BubblesPanelPresenter::OnPredictionBubbleMoved);
    _Dispatcher->AddListener(HIDE_PREDICTION_BUBBLE, this, &BubblesPanelPresenter::DeselectAllBubbles);
}

// Mirrors OnEnable pair by pair; a listener added there and not removed here would stay registered
// while the presenter is disabled.
void BubblesPanelPresenter::OnDisable() {
    Presenter::OnDisable();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(USE_BALL_BOOSTER, this, &BubblesPanelPresenter::SetBoosterBall);
    _Dispatcher->RemoveListener(MOVE_PREDICTION_BUBBLE, this, &BubblesPanelPresenter::OnPredictionBubbleMoved);
    _Dispatcher->RemoveListener(HIDE_PREDICTION_BUBBLE, this, &BubblesPanelPresenter::DeselectAllBubbles);
}

void BubblesPanelPresenter::Update() {
    _view.Advance(Engine::Time::deltaTime());
}

// Runs once, from Start or from the first state change, whichever comes first. The guard is set
// before the lookups, so a missing model is not looked for again later.
void BubblesPanelPresenter::Initialize() {
    if (_setUp) return;
    _setUp = true;
    if (_DataModels) {
        _bubbleData = _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData);
        _animalsData = _DataModels->GetModelAs<AnimalsData>(ModelsId::AnimalsData);
        _timerData = _DataModels->GetModelAs<TimerData>(ModelsId::TimerData);
        _boosterData = _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData);
    }
    // The cast gives null when the model is of another type, which the check below then reports
    // like a missing one.
    _gameData = dynamic_cast<GameData*>(_GameData);
    _states = dynamic_cast<StateData*>(_StateData);
    // These three are required: ChangedState stops without them, and the turn methods it leads to
    // use them unchecked. The animal, timer and booster models are optional and tested at each
    // use.
    if (!_bubbleData || !_gameData || !_states)
        Engine::Debug::LogError("BubblesPanelPresenter: the grid, match or state model is missing; no grid is played");
    if (_bubbleData) _bubbleData->SetActions([this](GridBubble& bubble) { DestroyBubbleSuperSonic(bubble); });
    // The panel takes its starting position from this transform, so it has to be set before the
    // level is generated.
    _view.SetTransform(_viewObject ? _viewObject->transform() : nullptr);
    _view.SetRoutineHost(this);
    _view.SetBubbleSource([this]() -> GridBubble* { return TakeBubble(); });
    _view.SetActions([this](GridBubble& item, int value) { SetColorBubble(item, value); },
                     [this](GridBubble& item, int value) { SetAnimalBubble(item, value); },
                     [this](std::vector<Engine::Vector3>& positions, int row) { SetLastLineData(positions, row); },
                     [this](std::vector<GridBubble*>& bubbles) { UpdateLevelBubbles(bubbles); });
    // Every cell, shot and preview is measured from the bubble itself.
    if (bubbleItem) {
        // The size is read from a temporary instance, which is removed at once so that no stray
        // bubble stays in the scene. It has to happen before any row is placed, because
        // GenerateNewLine spaces its cells by BubbleData's measures.
        Engine::GameObject* probe = Engine::Instantiate(bubbleItem);
        if (auto* collider = probe ? probe->GetComponentInChildren<Engine::CircleCollider2D>(true) : nullptr)
            BubbleData::SetBubbleData(collider->bounds().extents.x);
        if (probe) Engine::DestroyImmediate(probe);
    }
}

// Returns null if the pool, a free object or its BubbleItem is lacking; GenerateNewLine then logs
// it and leaves that cell out. The bubble is hung under the panel here, so the local position it
// gets next is relative to the panel.
BubbleItem* BubblesPanelPresenter::TakeBubble() {
    ObjectPooling* pool = GetPool(PoolsId::Bubbles);
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    BubbleItem* item = object ? object->GetComponent<BubbleItem>() : nullptr;
    if (!item) return nullptr;
    object->transform()->SetParent(_view.GetTransform(), false);
    item->SetPools(GetPool(PoolsId::Effects), GetPool(PoolsId::Scores));
    item->SetGameData(_gameData);
    item->SetRoutineHost(this);
    return item;
}

// The number in the level text is used directly as a BubbleColor. Without a data entry, or when
// the bubble is not a BubbleItem, it still gets its bare colour, so it can take part in matches.
void BubblesPanelPresenter::SetColorBubble(GridBubble& item, int value) {
    const auto color = static_cast<BubbleColor>(value);
    const BubbleDataValues* entry = _bubbleData ? _bubbleData->GetBubbleData(color) : nullptr;
    BubbleItem* bubble = Item(&item);
    if (bubble && entry) {
        bubble->SetColorType(*entry);
        return;
    }
    if (!entry) Engine::Debug::LogError("BubblesPanelPresenter: no colour entry for level value " + std::to_string(value));
    item.SetColorType(color);
}

// If the entry, the animal or the BubbleItem is missing, the bubble still becomes an animal, just
// without its data.
void BubblesPanelPresenter::SetAnimalBubble(GridBubble& item, int value) {
    const BubbleDataValues* entry = _bubbleData ? _bubbleData->GetBubbleData(static_cast<BubbleColor>(value)) : nullptr;
    const AnimalData* animal = _animalsData ? _animalsData->GetPanelAnimal() : nullptr;
    BubbleItem* bubble = Item(&item);
    if (bubble && entry && animal) {
        bubble->SetAnimalType(*entry, *animal);
        return;
    }
    item.SetAnimalType();
}

void BubblesPanelPresenter::SetLastLineData(std::vector<Engine::Vector3>& positions, int row) {
    if (_gameData) _gameData->SetLastLinePositions(positions, row);
}

void BubblesPanelPresenter::UpdateLevelBubbles(std::vector<GridBubble*>& bubbles) {
    if (_gameData) _gameData->SetLevelBubbles(bubbles);
}

void BubblesPanelPresenter::ChangedState(State state) {
    Engine::Debug::Log(std::string("===> BubblesPanel StateChange ") + StateName(state));
    // A state can arrive before Start has run, so the setup is made sure of here.
    Initialize();
    if (!_gameData || !_bubbleData || !_states) return;
    switch (state) {
        case State::WaitFirstShoot:
            // The level is built once; coming back to this state keeps the grid as it is.
            if (!_initialized) CreateLevel();
            break;
        case State::WaitShoot:
            // A row that fell due in another state was put off until now. The flag is cleared
            // first so that it is paid out once.
            if (_generateLineInNextWaitShoot) {
                _generateLineInNextWaitShoot = false;
                CreateNewLine();
            }
            break;
        case State::Shoot:
            // The countdown to timed rows begins with the first shot, not with the level; after
            // that CreateNewLine renews it.
            if (!_isInitializedLinesCreation) {
                _isInitializedLinesCreation = true;
                if (_timerData) _timerData->InitNewLineTime([this] { GenerateLineFromEvent(); });
            }
            break;
        case State::CheckCollision:
            if (_gameData->HasToCheckAllCollisions) {
                CheckCollision(false);
            } else {
                // A cleared flag means that this ball goes into the last row. It is set back only
                // after the check, because DestroyContiguos reads it to spare such a ball the
                // missed-shot penalty.
                CheckCollision(true);
                _gameData->HasToCheckAllCollisions = true;
            }
            break;
        case State::GameOver:
            _gameOver = true;
            Engine::Debug::Log("===> GAME OVER");
            break;
        default:
            break;
    }
}

// The level text has to be handed over before GenerateLevel, which reads its first rows from it at
// once.
void BubblesPanelPresenter::CreateLevel() {
    _initialized = true;
    _view.SetLevelData(_gameData->GetLevelData());
    if (_viewObject) _viewObject->SetActive(true);
    _view.GenerateLevel(_gameData->IsTutorial ? TUTORIAL_NUMBER_LINES : _gameData->InitialLoadedLines(),
                        _gameData->RingsAffectedByShoot(), _gameData->RingsTimeDelay());
}

// Outside WaitShoot the row is only noted, so the panel does not shift under a ball in flight or a
// collision being settled. The note is a flag and not a count: several events before the next
// WaitShoot still give one row.
void BubblesPanelPresenter::GenerateLineFromEvent() {
    if (!_states || _states->CurrentState() != State::WaitShoot) {
        _generateLineInNextWaitShoot = true;
        return;
    }
    if (!_gameOver) CreateNewLine();
}

void BubblesPanelPresenter::CreateNewLine() {
    // Hands the timer its callback again, so each timed row sets up the next.
    if (_timerData) _timerData->InitNewLineTime([this] { GenerateLineFromEvent(); });
    _view.CreateLines(1);
}

void BubblesPanelPresenter::PlaySound(const char* sound) {
    if (_AudioController) _AudioController->PlaySoundEffect(sound, 0, SOUND_VOLUME);
}

// Turns the landed ball into a grid bubble: work out its cell, set its data, hang it under the
// panel, then let its type decide what happens. It is not yet in the list of generated bubbles at
// this point; the paths on which it stays add it themselves.
void BubblesPanelPresenter::CheckCollision(bool CheckOnlyTopBar) {
    BubbleShootData& shot = _bubbleData->LastBubbleShootData();
    BubbleItem* ball = Item(shot._bubble);
    // Clears the marks left by the aiming preview before the grid changes.
    DeselectAllBubbles();
    if (!ball) {
        Engine::Debug::LogError("BubblesPanelPresenter: a shot landed without its ball; the next one is awaited");
        // Without this the game would stay in the collision state and no further shot would come.
        ChangeStateToWaitShoot();
        return;
    }
    const Engine::Vector3 end{shot._endShootPosition.x, shot._endShootPosition.y, 0};
    GridPlace place;
    if (CheckOnlyTopBar) {
        place = _bubbleData->GetBubblePositionInLastLine(end);
        // A ball in the top row becomes one of the anchors from which RemoveUnconnectedBubbles
        // starts; otherwise it could be dropped as unattached.
        _view.AddBubbleToLastLine(*ball);
    } else {
        const GridBubble* touched = _bubbleData->LastBubbleTouched();
        // The place is worked out in world coordinates, so the touched bubble's panel-relative
        // position is converted first. With no touched bubble the zero vector stands in.
        place = _bubbleData->GetBubblePositionInGrid(touched ? _view.WorldPosition(*touched) : Engine::Vector3{}, end,
                                                     false);
    }
    ball->SetPools(GetPool(PoolsId::Effects), GetPool(PoolsId::Scores));
    ball->SetGameData(_gameData);
    ball->SetRoutineHost(this);
    ball->SetCoordinates(place.column, place.row);
    ball->ChangeParent(_view);
    ball->AnimateShootedBall({place.position.x, place.position.y});
    // Rings are measured from the ball's local position, so the shake starts after the ball has
    // been put under the panel.
    _view.MakeShakeContiguos(*ball);
    if (ball->GetBubbleType() == BubbleType::Booster && ball->GetBoosterType() == BoosterId::SuperSonic) {
        PlaySound("Supersonic Booster");
        StartRoutine(AnimateChangeToSupersonic(*ball));
    } else if (ball->GetBubbleType() == BubbleType::Booster && ball->GetBoosterType() == BoosterId::GoldBall) {
        PlaySound("GoldBooster");
        GetBubblesBelowAndDestroy(*ball, true);
    } else {
        PlaySound(IsBicolor(*ball) ? "BiColor Booster" : "Bubble");
        GetContiguos(*ball, true);
    }
}

// A bicolor ball is searched once per colour by switching its principal colour, and it keeps the
// second one afterwards. The ball itself is in each list that was searched, so a size of 1 means
// no match. Without PLAYER_TAG both lists stay empty.
void BubblesPanelPresenter::GetContiguos(BubbleItem& ball, bool destroy) {
    std::vector<GridBubble*> first, second;
    if (ball.gameObject()->CompareTag(PLAYER_TAG)) {
        if (IsBicolor(ball)) {
            ball.SetPrincipalColor(ball.GetBiColorType1());
            first = FindContiguousBubbles(ball);
            ball.SetPrincipalColor(ball.GetBiColorType2());
            second = FindContiguousBubbles(ball);
        } else {
            first = FindContiguousBubbles(ball);
        }
    }
    if (destroy)
        DestroyContiguos(ball, first, second);
    else
        MarkBubblesAsSelected(Merge(first, second));
}

// Flood fill over touching bubbles of the same colour, starting with the origin itself. Visited
// bubbles can enter tocheck again as neighbours of later ones, so checkedandsetted decides who is
// next and ends the loop. For a chain A, B, C it visits A, finds B, then C, and returns all three
// in that order, which ExplodeList later uses for its delays.
std::vector<GridBubble*> BubblesPanelPresenter::FindContiguousBubbles(GridBubble& origin) {
    std::vector<GridBubble*> checkedandsetted;
    std::vector<GridBubble*> tocheck;
    GridBubble* visiting = &origin;
    while (visiting) {
        checkedandsetted.push_back(visiting);
        for (GridBubble* neighbour : _view.GetNeighbours(*visiting, true))
            if (neighbour->IsActive() && !Contains(tocheck, neighbour)) tocheck.push_back(neighbour);
        std::erase(tocheck, visiting);
        visiting = nullptr;
        for (GridBubble* next : tocheck)
            if (!Contains(checkedandsetted, next)) {
                visiting = next;
                break;
            }
    }
    return checkedandsetted;
}

void BubblesPanelPresenter::ResetCombo() {
    _gameData->SetInfoCombo(0, BubbleColor::None, 0, BubbleColor::None);
}

// A cluster needs three bubbles, the ball included. Sizes 2 and 0 leave everything in place
// without a penalty; 1 and 0, or 1 and 1 for a bicolor ball, count as a miss.
void BubblesPanelPresenter::DestroyContiguos(BubbleItem& ball, const std::vector<GridBubble*>& first,
                                             const std::vector<GridBubble*>& second) {
    if (first.size() <= 2 && second.size() < 3) {
        ResetCombo();
        if (first.size() == 1 && second.size() <= 1 && _gameData->HasToCheckAllCollisions) {
            if (_Dispatcher) _Dispatcher->Invoke(MISSED_SHOOT);
            ball.ShowScore(_gameData->FailBubble());
        }
        // The ball stays in the grid, and it has to be listed before the turn ends so that its
        // colour is among the visible ones.
        _view.AddBubbleToGenerated(ball);
        ChangeStateToWaitShoot();
        return;
    }
    if (_Dispatcher) _Dispatcher->Invoke(SUCCESSFUL_SHOOT);
    const bool bicolor = IsBicolor(ball);
    _gameData->SetInfoCombo(static_cast<int>(first.size()), bicolor ? ball.GetBiColorType1() : ball.GetColorType(),
                            bicolor ? static_cast<int>(second.size()) : 0,
                            bicolor ? ball.GetBiColorType2() : BubbleColor::None);
    const bool firstExplodes = first.size() > 2;
    const bool secondExplodes = second.size() > 2;
    // Both clusters of a bicolor ball are awaited before the drop test and the next shot.
    if (firstExplodes && secondExplodes) {
        // The total is set before either list starts, so the first cannot bring it to zero while
        // the second is pending. Lists of 3 and 4 give 7: the ball is in both, and ExplodeList
        // settles each entry separately.
        _numberElementsToDestroy = static_cast<int>(first.size() + second.size());
        for (const std::vector<GridBubble*>* list : {&first, &second}) {
            if (_Dispatcher) _Dispatcher->Invoke(SHOW_BUBBLES_POPUP, static_cast<int>(list->size()));
            ExplodeList(*list, false, bicolor);
        }
        // Every entry was skipped, so no callback will come and the drop test has to be started
        // here.
        if (_numberElementsToDestroy == 0) RemoveUnconnectedBubbles();
        return;
    }
    // At most one of these two calls runs, since the case of both has returned above. That matters
    // because DestroyElements overwrites the counter.
    if (firstExplodes) DestroyElements(first, false, bicolor);
    if (secondExplodes) DestroyElements(second, false, bicolor);
}

void BubblesPanelPresenter::DestroyElements(const std::vector<GridBubble*>& list, bool goldball, bool bicolor) {
    if (_Dispatcher) _Dispatcher->Invoke(SHOW_BUBBLES_POPUP, static_cast<int>(list.size()));
    if (list.empty()) {
        if (!goldball) RemoveUnconnectedBubbles();
        return;
    }
    // Set before ExplodeList, which subtracts the entries it skips; the callbacks subtract the
    // others.
    _numberElementsToDestroy = static_cast<int>(list.size());
    ExplodeList(list, goldball, bicolor);
    if (_numberElementsToDestroy == 0 && !goldball) RemoveUnconnectedBubbles();
}

// Starts a delayed explosion for each live bubble of the list and leaves the counting down to
// OnDestroyElement. The caller has to have set _numberElementsToDestroy to cover the whole list.
void BubblesPanelPresenter::ExplodeList(const std::vector<GridBubble*>& list, bool goldball, bool bicolor) {
    const float size = static_cast<float>(list.size());
    int k = 0;
    for (GridBubble* bubble : list) {
        BubbleItem* item = Item(bubble);
        if (!bubble->IsActive() || !item) {
            // A skipped entry gets no callback, so it is taken off here; otherwise the count would
            // never reach zero.
            --_numberElementsToDestroy;
            continue;
        }
        ++k;
        if (bubble->GetBubbleType() == BubbleType::Animal) Free(*bubble);
        // The first three go together and the later ones follow in a cascade. In a list of 6 live
        // bubbles the fourth waits an extra 2/6 of TIME_TO_DESTROY_ALL_COMBO and the sixth 4/6. A
        // gold ball explodes its whole list at once.
        const float delay = k < 4 || goldball ? TIME_TO_DEACTIVATE_BUBBLE
                                              : TIME_TO_DEACTIVATE_BUBBLE + TIME_TO_DESTROY_ALL_COMBO *
                                                                                static_cast<float>(k - 2) / size;
        // Marked at once, although the bubble goes only after its delay: until then the drop test
        // must not treat it as support, nor a supersonic hit collect its animal again.
        item->SetDeactivating(true);
        item->DesactivateObject(
            delay, [this] { OnDestroyElement(); }, [this](ExplodedBubbleType type) { return GetBubbleScore(type); },
            goldball, bicolor);
    }
}

// Called once per exploded bubble; only the last one moves the turn on to the drop test.
void BubblesPanelPresenter::OnDestroyElement() {
    if (--_numberElementsToDestroy == 0) RemoveUnconnectedBubbles();
}

// Passed to the bubbles as a callback, so sound and score come when a bubble asks for its points
// and not when the list is put together.
int BubblesPanelPresenter::GetBubbleScore(ExplodedBubbleType type) {
    PlaySound("Explode");
    return _gameData->ExplodedBubble(type);
}

// Records a collected animal. It does not check for repeats itself, so callers first make sure
// that the bubble is not already on its way out.
void BubblesPanelPresenter::Free(GridBubble& bubble) {
    if (!_animalsData) return;
    if (BubbleItem* item = Item(&bubble)) _animalsData->SetCollectedAnimal(item->GetAnimalType());
}

// The gold ball's counterpart of GetContiguos, with destroy false for the preview. A gold shot
// does not build on colours, so the combo is reset.
void BubblesPanelPresenter::GetBubblesBelowAndDestroy(BubbleItem& ball, bool destroy) {
    std::vector<GridBubble*> list;
    if (ball.gameObject()->CompareTag(PLAYER_TAG)) list = FindBubblesBelow(ball);
    if (!destroy) {
        MarkBubblesAsSelected(list);
        return;
    }
    ResetCombo();
    DestroyElements(list, true, false);
}

// Takes the ball and every active bubble at its height or lower, so its own row goes as well.
// Colour plays no part, and Contains keeps a bubble that is listed twice from being counted twice.
std::vector<GridBubble*> BubblesPanelPresenter::FindBubblesBelow(GridBubble& ball) {
    std::vector<GridBubble*> below{&ball};
    const float height = _view.WorldPosition(ball).y;
    for (GridBubble* bubble : _view.GetListBubblesGenerated()) {
        if (bubble == &ball || !bubble->IsActive() || Contains(below, bubble)) continue;
        if (_view.WorldPosition(*bubble).y <= height) below.push_back(bubble);
    }
    return below;
}

// Gives the ball an ordinary colour, adds it to the grid and waits before the drop test, which
// then ends the turn. The ball is held by reference over the wait, so it has to stay alive until
// then.
Engine::Routine BubblesPanelPresenter::AnimateChangeToSupersonic(BubbleItem& ball) {
    if (_boosterData && _boosterData->GetSupersonicParticles()) {
        Engine::GameObject* particles = Engine::Instantiate(_boosterData->GetSupersonicParticles());
        if (particles) {
            particles->transform()->SetPosition(ball.transform()->position());
            Engine::Destroy(particles, SUPERSONIC_PARTICLES_LIFE);
        }
    }
    const GridBubble* touched = _bubbleData->LastBubbleTouched();
    // Takes the colour of the bubble it hit; with none hit, or an animal, it keeps its own.
    const BubbleColor color = touched && touched->GetBubbleType() != BubbleType::Animal ? touched->GetColorType()
                                                                                        : ball.GetColorType();
    if (const BubbleDataValues* entry = _bubbleData->GetBubbleData(color))
        ball.SetColorType(*entry);
    else
        ball.GridBubble::SetColorType(color);
    ball.CheckToEnableExtraCollider();
    _view.AddBubbleToGenerated(ball);
    // Bubbles that DestroyBubbleSuperSonic removes during this wait are already gone, or on their
    // way out, when the drop test looks for support.
    co_await Engine::WaitSeconds(SUPERSONIC_WAIT);
    RemoveUnconnectedBubbles();
}

// Called through BubbleData for one bubble at a time. The completion callback is empty because
// these bubbles belong to neither counter; the end of the wait in AnimateChangeToSupersonic moves
// the turn on.
void BubblesPanelPresenter::DestroyBubbleSuperSonic(GridBubble& bubble) {
    BubbleItem* item = Item(&bubble);
    if (!item) return;
    // An animal already on its way out was collected when it was marked, so it is not collected
    // again.
    if (bubble.GetBubbleType() == BubbleType::Animal && !bubble.IsDeactivating()) Free(bubble);
    item->DesactivateObjectUnconnected({}, [this](ExplodedBubbleType type) { return GetBubbleScore(type); }, true);
}

void BubblesPanelPresenter::SetBoosterBall(BoosterId booster) {
    if (booster == BoosterId::SuperSonic && _bubbleData) _bubbleData->ResetValuesSuperSonic();
}

// Spreads from the last row through touching bubbles of any colour; what is not reached is cut off
// and falls. Inactive bubbles and those on their way out support nothing.
void BubblesPanelPresenter::RemoveUnconnectedBubbles() {
    std::vector<GridBubble*> connected = _view.GetLastLineGenerated();
    std::unordered_set<const GridBubble*> inConnected(connected.begin(), connected.end());
    // The list grows while it is walked, so it is indexed: push_back could invalidate iterators.
    for (std::size_t i = 0; i < connected.size(); ++i) {
        GridBubble* bubble = connected[i];
        if (!bubble->IsActive() || bubble->IsDeactivating()) continue;
        for (GridBubble* neighbour : _view.GetNeighbours(*bubble, false)) {
            if (!neighbour->IsActive() || neighbour->IsDeactivating() || inConnected.contains(neighbour)) continue;
            connected.push_back(neighbour);
            inConnected.insert(neighbour);
        }
    }
    std::vector<GridBubble*> cutOff;
    std::unordered_set<const GridBubble*> listed;
    for (GridBubble* bubble : _view.GetListBubblesGenerated())
        if (!inConnected.contains(bubble) && listed.insert(bubble).second) cutOff.push_back(bubble);
    // Starts from the full number, then loses the skipped ones here and the fallen ones by
    // callback. With 5 cut off and 3 of them inactive, the second callback ends the turn.
    _amountUnconnectedBubbles = static_cast<int>(cutOff.size());
    for (GridBubble* bubble : cutOff) {
        BubbleItem* item = Item(bubble);
        if (!item || !bubble->IsActive() || bubble->IsDeactivating()) {
            --_amountUnconnectedBubbles;
            continue;
        }
        if (bubble->GetBubbleType() == BubbleType::Animal) Free(*bubble);
        item->DesactivateObjectUnconnected([this] { FinishCheckingUnconnectedBubbles(); },
                                           [this](ExplodedBubbleType type) { return GetBubbleScore(type); }, false);
    }
    // Nothing is falling, so no callback will hand the turn back.
    if (_amountUnconnectedBubbles == 0) ChangeStateToWaitShoot();
}

void BubblesPanelPresenter::FinishCheckingUnconnectedBubbles() {
    if (--_amountUnconnectedBubbles == 0) ChangeStateToWaitShoot();
}

// The single way back to waiting for a shot. The visible colours are refreshed before the state
// changes, so whoever reacts to the new state reads the grid as it now is. The row check runs as a
// routine and so needs the presenter to be active.
void BubblesPanelPresenter::ChangeStateToWaitShoot() {
    if (isActiveAndEnabled()) StartRoutine(CheckVisibleRowsToAddNewLines());
    _gameData->ResetExplodedBubbles();
    _gameData->VisibleBubbleColors() = GetLevelVisibleColors();
    _states->WaitingForShoot();
}

// Looks after a delay, not at once. A full batch of TotalNewLines is requested however few rows
// are short; once the level text has run out, the panel adds nothing.
Engine::Routine BubblesPanelPresenter::CheckVisibleRowsToAddNewLines() {
    co_await Engine::WaitSeconds(VISIBLE_ROWS_WAIT);
    if (_view.GetAmountVisibleRows() < _gameData->AmountMinLines()) _view.CreateLines(_gameData->TotalNewLines());
}

// Lists each colour once, in the order first met, from active bubbles only; Transparent is left
// out.
std::vector<BubbleColor> BubblesPanelPresenter::GetLevelVisibleColors() const {
    std::vector<BubbleColor> colors;
    for (const GridBubble* bubble : _view.GetGeneratedBubbles()) {
        if (!bubble->IsActive()) continue;
        const BubbleColor color = bubble->GetColorType();
        if (color == BubbleColor::Transparent || std::find(colors.begin(), colors.end(), color) != colors.end())
            continue;
        colors.push_back(color);
    }
    return colors;
}

// The ball is in both lists of a bicolor search but appears once in the result.
std::vector<GridBubble*> BubblesPanelPresenter::Merge(const std::vector<GridBubble*>& first,
                                                      const std::vector<GridBubble*>& second) {
    std::vector<GridBubble*> all = first;
    for (GridBubble* bubble : second)
        if (!Contains(all, bubble)) all.push_back(bubble);
    return all;
}

// Also unmarks the bubbles outside the list, so a preview that has moved on leaves no old marks
// behind.
void BubblesPanelPresenter::MarkBubblesAsSelected(const std::vector<GridBubble*>& list) {
    for (GridBubble* bubble : _view.GetListBubblesGenerated())
        if (BubbleItem* item = Item(bubble)) item->SetSelectedBubble(Contains(list, bubble));
}

void BubblesPanelPresenter::DeselectAllBubbles() {
    for (GridBubble* bubble : _view.GetListBubblesGenerated())
        if (BubbleItem* item = Item(bubble)) item->SetSelectedBubble(false);
}

void BubblesPanelPresenter::OnPredictionBubbleMoved(const BubbleNotice& moved) {
    BubbleItem* preview = moved.bubble;
    if (!preview || preview->GetBubbleType() != BubbleType::Booster) return;
    // The preview hangs outside the panel: its place among the grid's bubbles is read from the world.
    preview->GridBubble::SetLocalPosition(preview->transform()->position() - _view.GetPosition());
    if (preview->GetBoosterType() == BoosterId::GoldBall)
        GetBubblesBelowAndDestroy(*preview, false);
    else if (preview->GetBoosterType() == BoosterId::Bicolor)
        GetContiguos(*preview, false);
}

// The shooting area is stored in either case; only with setBalls is the grid replaced. The
// tutorial text has to be set first, because the generation rewinds and reads it straight away.
void BubblesPanelPresenter::SetComboForTutorial(bool setBalls, Engine::Rect rectToShoot) {
    if (!_gameData) return;
    _gameData->TutorialShootRect = rectToShoot;
    if (!setBalls) return;
    _view.SetLevelData(GameData::GetTutorialComboData());
    if (_viewObject) _viewObject->SetActive(true);
    _view.GenerateLevelForTutorial(_gameData->InitialLoadedLines(), _gameData->RingsAffectedByShoot(),
                                   _gameData->RingsTimeDelay());
}

void BubblesPanelPresenter::CleanAreaToShoot() {
    if (_gameData) _gameData->TutorialShootRect = {};
}

}  // namespace Bubble
