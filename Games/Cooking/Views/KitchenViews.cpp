/*
 * Draws the kitchen from plain shapes and turns mouse presses into calls on its models.
 * AttachKitchenViews hangs shapes on the parts it is given and stores in them refresh functions,
 * which LateUpdate runs to copy model state into colours, words and bars. Input goes the other
 * way: the router turns a press into a world point, TapTarget::At picks one target from a shared
 * list, and its onTap calls the model. The stored functions hold Refs, not raw pointers, and test
 * them on each call, because a model may be destroyed before its view.
 */
#include "Games/Cooking/Views/KitchenViews.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Cooking/Stations/ToppingsTable.h"
#include "Games/Kits/WorldText.h"

namespace Cooking {

namespace {

constexpr float FONT = 2.4f;
constexpr float SMALL_FONT = 2.0f;
const Engine::Color COUNTER(0.55f, 0.42f, 0.3f, 1);
const Engine::Color READY(0.95f, 0.9f, 0.75f, 1);
const Engine::Color WAITING(0.6f, 0.58f, 0.55f, 1);
const Engine::Color COOKING(0.95f, 0.7f, 0.35f, 1);
const Engine::Color DONE(0.55f, 0.85f, 0.45f, 1);
const Engine::Color BURNED(0.35f, 0.3f, 0.28f, 1);
const Engine::Color PROGRESS(0.3f, 0.75f, 0.3f, 1);
const Engine::Color BURNING(0.9f, 0.3f, 0.2f, 1);
const Engine::Color BUBBLE(1, 1, 1, 1);
const Engine::Color COIN(1, 0.82f, 0.2f, 1);
const Engine::Color ANGRY(0.9f, 0.35f, 0.3f, 1);
const Engine::Color CALM(0.45f, 0.65f, 0.9f, 1);
const Engine::Color SELECTABLE(1, 0.9f, 0.3f, 1);
const Engine::Color COOK_COLOR(0.95f, 0.95f, 0.95f, 1);
const Engine::Color TEXT(0.12f, 0.1f, 0.1f, 1);

// Enabled targets in the order they were enabled, which TapTarget::At uses to settle ties. The
// pointers are not owned: OnEnable and OnDisable keep the list in step with the live components.
std::vector<TapTarget*>& Targets() {
    static std::vector<TapTarget*> targets;
    return targets;
}

const char* ToppingWord(CookingToppings topping) {
    switch (topping) {
        case CookingToppings::LETTUCE:
            return "lettuce";
        case CookingToppings::CHEESE:
            return "cheese";
        case CookingToppings::RED_SAUCE:
            return "sauce";
        case CookingToppings::PEPPER:
            return "pepper";
        case CookingToppings::BBQ_SAUCE:
            return "barbecue sauce";
        case CookingToppings::PURE:
            return "mash";
        case CookingToppings::ALLIOLI:
            return "aioli";
        case CookingToppings::SAFFRON:
            return "saffron";
    }
    return "";
}

// Changes only a first letter from a to z, so "barbecue sauce" becomes "Barbecue sauce" and an
// empty word stays empty.
std::string Capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// Falls back to the name when the food has no title, and gives an empty string for a null food, so
// callers can pass an empty slot's food directly.
std::string Title(const FoodData* food) {
    return food ? (food->title.empty() ? food->name : food->title) : "";
}

TapTarget* AddTap(Engine::GameObject* object, Engine::Vector2 size, int order, std::function<void()> onTap) {
    auto* tap = object->AddComponent<TapTarget>();
    tap->size = size;
    tap->order = order;
    tap->onTap = std::move(onTap);
    return tap;
}

}  // namespace

// Toppings start on a second line and are parted by commas: a food titled "Burger" with lettuce
// and cheese reads "Burger", then "lettuce, cheese" below it.
std::string FoodWords(const FoodInstance& food) {
    std::string words = Title(food.foodData);
    for (std::size_t i = 0; i < food.toppings.size(); ++i)
        words += (i == 0 ? "\n" : ", ") + std::string(ToppingWord(food.toppings[i]));
    return words;
}

LabelledShape* LabelledShape::Create(const std::string& name, Engine::Transform* parent,
                                     Engine::Vector3 offset, Engine::Vector2 size, bool circle,
                                     Engine::Color color, float fontSize) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(offset);
    auto* shape = object->AddComponent<LabelledShape>();
    shape->size = size;
    auto* body = object->AddComponent<Engine::SpriteRenderer>();
    body->shape = circle ? Engine::SpriteRenderer::Shape::Circle : Engine::SpriteRenderer::Shape::Rectangle;
    body->size = size;
    body->color = color;
    shape->body = body;
    // Without a font size, label and words stay null; SetText, Show and LateUpdate test for that,
    // so a wordless shape can use the same calls.
    if (fontSize > 0) {
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Words", object->transform(), size);
        shape->words = canvas;
        shape->label = Kits::WorldText::MakeText("Label", canvas->transform(), size, fontSize, TEXT);
    }
    return shape;
}

void LabelledShape::LateUpdate() {
    // A shape built with its scene, before the camera was found, sees the world through it now.
    if (Engine::Canvas* canvas = words.Get())
        if (!canvas->worldCamera()) Kits::WorldText::SeeThroughWorldCamera(canvas);
    if (refresh) refresh(*this);
}

// Refresh functions call this every frame, so the label is touched only when its words really
// change.
void LabelledShape::SetText(const std::string& text) {
    if (Engine::Text* words = label.Get())
        if (words->text() != text) words->SetText(text);
}

// Switches the drawing components, not the game object. If the object were deactivated, LateUpdate
// would stop and the refresh function could never show the shape again. Hiding also hides the bar,
// but showing does not bring it back; that takes a new SetBar call with a fraction of 0 or more.
void LabelledShape::Show(bool shown) {
    if (Engine::SpriteRenderer* shape = body.Get())
        if (shape->enabled() != shown) shape->SetEnabled(shown);
    if (Engine::Text* words = label.Get())
        if (words->enabled() != shown) words->SetEnabled(shown);
    if (!shown) SetBar(-1, Engine::Color::White());
}

void LabelledShape::SetColor(Engine::Color color) {
    if (Engine::SpriteRenderer* shape = body.Get()) shape->color = color;
}

// The bar is made on the first call with a fraction of 0 or more, so shapes that never show
// progress carry no extra object. Later calls reuse it and only switch it on or off.
void LabelledShape::SetBar(float fraction, Engine::Color color) {
    if (!bar) {
        if (fraction < 0) return;
        Engine::GameObject* object = Engine::GameObject::Create("Progress");
        object->transform()->SetParent(transform(), false);
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->shape = Engine::SpriteRenderer::Shape::Rectangle;
        renderer->SetSortingOrder(1);
        bar = renderer;
    }
    Engine::SpriteRenderer* renderer = bar.Get();
    renderer->gameObject()->SetActive(fraction >= 0);
    if (fraction < 0) return;
    // A fraction above 1 counts as full, so the bar never grows wider than its shape.
    const float filled = std::clamp(fraction, 0.0f, 1.0f) * size.x;
    renderer->size = {std::max(filled, 0.01f), 1.2f};
    renderer->color = color;
    // The bar is placed by its centre, so the centre moves as it fills to keep the left edge
    // still. On a shape 14 wide and 10 high, a fraction of 0.5 gives a width of 7 centred at x =
    // -3.5, from -7 to 0; y = -4.4 rests its 1.2 height on the lower edge at -5.
    renderer->transform()->SetLocalPosition({(filled - size.x) / 2, -size.y / 2 + 0.6f, 0});
}

// Being in the list is what makes a target tappable, so disabling the component is enough to take
// it out of reach.
void TapTarget::OnEnable() {
    Targets().push_back(this);
}

void TapTarget::OnDisable() {
    std::erase(Targets(), this);
}

const std::vector<TapTarget*>& TapTarget::All() {
    return Targets();
}

// The box is centred on the object and includes its edges: a size of 12 by 12 reaches 6 units each
// way. Depth, rotation and scale play no part, so size must be given in world units.
bool TapTarget::Contains(Engine::Vector2 world) const {
    const Engine::Vector3 at = transform()->position();
    return std::fabs(world.x - at.x) <= size.x / 2 && std::fabs(world.y - at.y) <= size.y / 2;
}

TapTarget* TapTarget::At(Engine::Vector2 world) {
    TapTarget* best = nullptr;
    // Among equal orders the >= lets the target enabled later win. Across orders the higher wins
    // whatever the sequence: coins (3) beat a client (2), which beats a food place (1).
    for (TapTarget* target : Targets())
        if (target->Contains(world) && (!best || target->order >= best->order)) best = target;
    return best;
}

// Acts only in the frame the button goes down, so holding it does not repeat the tap. A press over
// a UI element is left to the UI, and without a world camera the press is dropped, since it cannot
// be mapped to a point.
void KitchenTapRouter::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    if (Engine::EventSystem* events = Engine::EventSystem::current())
        if (events->IsPointerOverGameObject()) return;
    const Engine::Camera* camera = Engine::WorldCamera();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // At has finished walking the list before onTap runs, so a handler may create or remove
    // targets without disturbing the search. One press reaches one target at most.
    if (TapTarget* target = TapTarget::At({world.x, world.y}))
        if (target->onTap) target->onTap();
}

namespace {

// Adds a figure, one bubble per request and a tap box to a newly made client. The shapes hang
// under the client's transform and so move with it.
void ClientView(KitchenClient* client) {
    Engine::Transform* at = client->transform();
    Engine::Ref<KitchenClient> model(client);
    LabelledShape* figure = LabelledShape::Create("Figure", at, {}, {11, 11}, true, CALM, FONT);
    figure->refresh = [model](LabelledShape& view) {
        KitchenClient* c = model.Get();
        if (!c) return;
        view.SetText(c->figureName);
        // Being selectable outranks anger, so an angry client that can be chosen still shows the
        // selectable colour.
        view.SetColor(c->showOnSelectable ? SELECTABLE : c->isAngry ? ANGRY : CALM);
        // A bar of -1 is hidden, so the timer shows only while requestGroup is set. At 0.5 the bar
        // has the PROGRESS colour; at 0.34 or less it turns to BURNING.
        view.SetBar(c->requestGroup ? c->TimerPercent() : -1, c->TimerPercent() > 0.34f ? PROGRESS : BURNING);
    };
    // Bubbles stack downward beside the client, 7.5 apart for a height of 7: the first at y = 8.5,
    // the second at 1, the third at -6.5. Their number is fixed here and each refresh indexes
    // requests by i, so the list must not become shorter while the client lives.
    for (std::size_t i = 0; i < client->requests.size(); ++i) {
        LabelledShape* bubble = LabelledShape::Create(
            "Order", at, {20, 8.5f - 7.5f * static_cast<float>(i), 0}, {27, 7}, false, BUBBLE, SMALL_FONT);
        bubble->refresh = [model, i](LabelledShape& view) {
            KitchenClient* c = model.Get();
            const bool shown =
                c && c->requestGroup && c->requests[i].requestGroup && c->requests[i].requestedFood;
            view.Show(shown);
            if (shown) view.SetText(FoodWords(*c->requests[i].requestedFood));
        };
    }
    AddTap(client->gameObject(), {12, 12}, 2, [model] {
        if (KitchenClient* c = model.Get()) c->OnClientClick();
    });
}

}  // namespace

// The score's game object serves as the root for the router and the power bar; without it nothing
// is attached. The parts must already be filled in, because the loops below run once and do not
// notice chairs, stations or hands added later.
void AttachKitchenViews(KitchenParts& parts) {
    Engine::GameObject* root = parts.score ? parts.score->gameObject() : nullptr;
    if (!root) return;
    // A second router on the root would fire onTap twice for one press, so an existing one is
    // kept.
    if (!root->GetComponent<KitchenTapRouter>()) root->AddComponent<KitchenTapRouter>();

    // Clients come and go during play, so their views cannot be attached here once. Wrapping
    // creation in the factory gives a view to each client made through it from now on.
    if (ClientsController* clients = parts.clients.Get())
        clients->clientFactory = [](const ClientFigureData& figure, Engine::Transform* parent,
                                    Engine::Vector3 at) {
            KitchenClient* client = KitchenClient::Create(figure, parent, at);
            ClientView(client);
            return client;
        };

    for (const auto& seat : parts.chairs) {
        Engine::Ref<KitchenChair> chair(seat);
        LabelledShape::Create("Seat", seat->transform(), {0, -7, 0}, {16, 4}, false, COUNTER, 0);
        LabelledShape* coins =
            LabelledShape::Create("Coins", seat->transform(), {0, 9, 0}, {8, 8}, true, COIN, FONT);
        coins->SetText("Tip");
        coins->refresh = [chair](LabelledShape& view) {
            const bool shown = chair && chair->coins;
            view.Show(shown);
        };
        // Show hides only the drawing and leaves this tap box enabled, so the handler tests for
        // coins itself before picking them up.
        AddTap(coins->gameObject(), {8, 8}, 3, [chair] {
            if (chair && chair->coins) chair->PickupCoins();
        });
        // The grade of a delivery, rising over the client; the model's 50 units of rise drawn as 8.
        LabelledShape* grade = LabelledShape::Create("Grade", seat->transform(), {0, 14, 0}, {14, 4}, false,
                                                     Engine::Color(0, 0, 0, 0), FONT);
        // The body colour is fully transparent, so only the words are seen. The first grade in the
        // list that is shown wins and the rest are not looked at; with none shown, the label is
        // hidden.
        grade->refresh = [chair](LabelledShape& view) {
            if (!chair) return;
            const struct {
                const FeedbackText* text;
                const char* words;
                Engine::Color color;
            } grades[] = {{&chair->awesomeText, "Awesome!", Engine::Color(1, 0.55f, 0.1f, 1)},
                          {&chair->perfectText, "Perfect!", Engine::Color(0.2f, 0.6f, 0.2f, 1)},
                          {&chair->goodText, "Good", Engine::Color(0.2f, 0.4f, 0.8f, 1)},
                          {&chair->okText, "OK", Engine::Color(0.4f, 0.4f, 0.4f, 1)}};
            for (const auto& g : grades)
                if (g.text->shown) {
                    view.Show(true);
                    view.SetText(g.words);
                    if (view.label) view.label->SetColor(g.color);
                    // A rise of 25 gives y = 14 + 8 * 25 / 50 = 18, and from 50 on the label stays
                    // at 22.
                    view.transform()->SetLocalPosition({0, 14 + 8 * std::min(g.text->risen, 50.0f) / 50, 0});
                    return;
                }
            view.Show(false);
        };
    }

    for (const auto& store : parts.sources) {
        Engine::Ref<FoodSource> source(store);
        LabelledShape* view =
            LabelledShape::Create("Look", store->transform(), {}, {14, 10}, false, READY, FONT);
        // The title is set once here and not refreshed, unlike the colour and bar, so a later
        // change of the source's food would not appear.
        view->SetText(Title(store->foodData));
        view->refresh = [source](LabelledShape& look) {
            if (!source) return;
            look.SetColor(source->isPrepared ? READY : WAITING);
            look.SetBar(source->isPreparing ? source->imageFill : -1, PROGRESS);
        };
        AddTap(store->gameObject(), {14, 10}, 1, [source] {
            if (source) source->OnFoodStorageClick();
        });
    }

    for (const auto& device : parts.preparators) {
        Engine::Ref<FoodPreparator> preparator(device);
        // Each place has its own look and tap box, but all places of a device share the one
        // preparator that starts the cooking.
        for (const auto& place : device->preparationSlots) {
            Engine::Ref<FoodPreparationSlot> slot(place);
            LabelledShape* view =
                LabelledShape::Create("Look", place->transform(), {}, {14, 10}, false, WAITING, FONT);
            view->refresh = [slot](LabelledShape& look) {
                if (!slot) return;
                // The same bar serves two clocks: first the cooking, then, in another colour, the
                // time until the finished food burns.
                switch (slot->state) {
                    case SlotState::EMPTY:
                        look.SetColor(WAITING);
                        look.SetText(Title(slot->preparedFood));
                        look.SetBar(-1, PROGRESS);
                        break;
                    case SlotState::PREPARING:
                        look.SetColor(COOKING);
                        look.SetText(Title(slot->preparedFood));
                        look.SetBar(slot->imageFillDone, PROGRESS);
                        break;
                    case SlotState::PREPARED:
                        look.SetColor(DONE);
                        look.SetText(Title(slot->preparedFood));
                        look.SetBar(slot->imageFillBurned, BURNING);
                        break;
                    case SlotState::BURNED:
                        look.SetColor(BURNED);
                        look.SetText(Title(slot->burnedFood));
                        look.SetBar(-1, PROGRESS);
                        // White words stay readable on the dark burned colour. This case returns
                        // early to skip the line after the switch, which gives the other states
                        // their dark words back when the place is used again.
                        if (look.label) look.label->SetColor(Engine::Color::White());
                        return;
                }
                if (look.label) look.label->SetColor(TEXT);
            };
            // An empty place starts its device; a done or burned one is taken.
            AddTap(place->gameObject(), {14, 10}, 1, [slot, preparator] {
                if (!slot || !preparator) return;
                // TryStartPreparation is not told which place was tapped, so the choice of slot is
                // the preparator's. A place still cooking also goes to GivePreparedFood, which
                // therefore has to deal with unfinished food itself.
                if (slot->IsAvailable())
                    preparator->TryStartPreparation();
                else
                    slot->GivePreparedFood();
            });
        }
    }

    for (const auto& board : parts.toppingTables) {
        for (const auto& place : board->toppingSlots) {
            Engine::Ref<ToppingsTableSlot> slot(place);
            LabelledShape* view =
                LabelledShape::Create("Look", place->transform(), {}, {14, 10}, false, READY, SMALL_FONT);
            view->refresh = [slot](LabelledShape& look) {
                if (!slot) return;
                const std::string topping = Capitalised(ToppingWord(slot->topping));
                // The topping's name stays visible while food lies on the slot, with the food's
                // title on a second line.
                look.SetText(slot->foodInstance ? topping + "\n" + Title(slot->foodInstance->foodData)
                                                : topping);
                look.SetColor(slot->IsWorkDone() ? DONE : READY);
                look.SetBar(slot->clockGroup ? slot->clockFill : -1, PROGRESS);
            };
            AddTap(place->gameObject(), {14, 10}, 1, [slot] {
                if (slot) slot->OnSlotClick();
            });
        }
        // A table may have no chef. The figure has no refresh function; it follows the chef only
        // by being its child.
        if (board->chef) {
            LabelledShape* chef =
                LabelledShape::Create("Figure", board->chef.Get(), {}, {9, 9}, true, COOK_COLOR, FONT);
            chef->SetText("Chef");
        }
    }

    if (KitchenCook* cook = parts.cook.Get()) {
        Engine::Ref<KitchenCook> model(cook);
        LabelledShape* figure =
            LabelledShape::Create("Figure", cook->transform(), {}, {11, 11}, true, COOK_COLOR, FONT);
        figure->SetText("Cook");
        for (std::size_t i = 0; i < cook->cookHands.size(); ++i) {
            // Centres two hands on the cook: x = -14 and 14, which leaves a gap of 1 between
            // bubbles 27 wide. A third hand would land at 42, so the 0.5 must change with the
            // number of hands.
            const float x = (static_cast<float>(i) - 0.5f) * 28;
            LabelledShape* hand = LabelledShape::Create("Hand", cook->transform(), {x, 10, 0}, {27, 7}, false,
                                                        BUBBLE, SMALL_FONT);
            hand->refresh = [model, i](LabelledShape& view) {
                KitchenCook* c = model.Get();
                // The index is checked on each refresh, so a list of hands that has become shorter
                // hides the bubble instead of being read past its end.
                const bool held = c && i < c->cookHands.size() && c->cookHands[i].food;
                view.Show(held);
                if (held) view.SetText(FoodWords(*c->cookHands[i].food));
            };
        }
    }

    if (Engine::GameObject* bin = parts.trash.Get()) {
        LabelledShape::Create("Look", bin->transform(), {}, {14, 10}, false, WAITING, FONT)->SetText("Trash");
        Engine::Ref<KitchenController> kitchen = parts.kitchen;
        AddTap(bin, {14, 10}, 1, [kitchen] {
            if (kitchen) kitchen->TriggerGarbage();
        });
    }

    if (PowerupController* powerups = parts.powerups.Get()) {
        Engine::Ref<PowerupController> model(powerups);
        Engine::GameObject* holder = Engine::GameObject::Create("PowerBar");
        holder->transform()->SetParent(root->transform(), false);
        // Set after parenting, so the bar stands at the given position wherever the root is.
        holder->transform()->SetPosition(parts.powerBarPosition);
        LabelledShape* bar =
            LabelledShape::Create("Look", holder->transform(), {}, {30, 6}, false, WAITING, SMALL_FONT);
        bar->SetText("Power");
        bar->refresh = [model](LabelledShape& view) {
            if (!model) return;
            // The bar is always shown here, and only its colour tells whether a freeze is running.
            view.SetBar(model->powerUpSlider, model->freezeBarVisuals > 0 ? CALM : SELECTABLE);
        };
        LabelledShape* stack = LabelledShape::Create("Stack", holder->transform(), {25, 0, 0}, {16, 8}, false,
                                                     READY, SMALL_FONT);
        stack->refresh = [model](LabelledShape& view) {
            if (!model) return;
            // An empty stack still says what it holds.
            std::string words = model->availablePowerUps.empty() ? "Power-ups" : model->nextPowerUpImage;
            // The next power-up is named and the others only counted: with three available, the
            // name is followed by "+2" on its own line. A running time adds one more line, such as
            // "5 s".
            if (model->availablePowerUps.size() > 1)
                words += "\n+" + std::to_string(model->availablePowerUps.size() - 1);
            if (model->powerUpTimeShown) words += (words.empty() ? "" : "\n") + model->powerUpTimeText + " s";
            view.SetText(words);
            view.SetColor(model->availablePowerUps.empty() ? WAITING : SELECTABLE);
        };
        AddTap(stack->gameObject(), {16, 8}, 1, [model] {
            if (model) model->ActivateNextPowerUp();
        });
    }
}

}  // namespace Cooking
