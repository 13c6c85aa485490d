#include "Games/Cooking/Scene/KitchenView.h"

#include <algorithm>
#include <cctype>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Cooking/Stations/ToppingsTable.h"
#include "Games/Kits/CardTable.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Cooking {

namespace {

namespace WB = VEDErire::WidgetBuild;

const Engine::Color INK{0.12f, 0.07f, 0.04f, 1};
const Engine::Color CHAIR{0.55f, 0.33f, 0.18f, 1};
const Engine::Color COIN{1, 0.84f, 0.2f, 1};
const Engine::Color COOK{0.96f, 0.96f, 0.96f, 1};
const Engine::Color READY{0.62f, 0.85f, 0.55f, 1};
const Engine::Color WAITING{0.7f, 0.7f, 0.7f, 1};
const Engine::Color COOKING{1, 0.72f, 0.3f, 1};
const Engine::Color DONE{0.45f, 0.8f, 0.35f, 1};
const Engine::Color BURNED{0.3f, 0.22f, 0.18f, 1};
const Engine::Color DEVICE{0.35f, 0.35f, 0.4f, 1};
const Engine::Color BOARD{0.8f, 0.65f, 0.45f, 1};
const Engine::Color BUBBLE{1, 1, 1, 0.95f};
const Engine::Color SERVED{0.7f, 0.95f, 0.7f, 0.95f};
const Engine::Color TRASH{0.3f, 0.45f, 0.35f, 1};
const Engine::Color PATIENCE{0.3f, 0.8f, 0.3f, 1};
const Engine::Color HIGHLIGHT{1, 0.9f, 0.3f, 1};
const Engine::Color FIGURES[] = {{0.85f, 0.45f, 0.55f, 1}, {0.4f, 0.55f, 0.85f, 1}, {0.6f, 0.45f, 0.8f, 1},
                                 {0.35f, 0.7f, 0.65f, 1}};
constexpr float TEXT = 3.2f;
// A station's words fit its box on one line where they can.
constexpr float STATION_TEXT = 2.0f;

std::string Word(const std::string& key) {
    return Kits::GameLocalizationManager::Instance()->GetGameLocalizedValue(GAME_ID, key);
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

const char* ToppingKey(CookingToppings topping) {
    switch (topping) {
        case CookingToppings::LETTUCE: return "#TOPPING_LETTUCE";
        case CookingToppings::CHEESE: return "#TOPPING_CHEESE";
        case CookingToppings::RED_SAUCE: return "#TOPPING_RED_SAUCE";
        case CookingToppings::PEPPER: return "#TOPPING_PEPPER";
        case CookingToppings::BBQ_SAUCE: return "#TOPPING_BBQ_SAUCE";
        case CookingToppings::PURE: return "#TOPPING_PURE";
        case CookingToppings::ALLIOLI: return "#TOPPING_ALLIOLI";
        case CookingToppings::SAFFRON: return "#TOPPING_SAFFRON";
    }
    return "";
}

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* own = object.Get(); own && own->activeSelf() != shown) own->SetActive(shown);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* own = label.Get(); own && own->text() != text) own->SetText(text);
}

void Paint(const Engine::Ref<Engine::Image>& image, Engine::Color color) {
    if (Engine::Image* own = image.Get()) own->SetColor(color);
}

void Fill(const Engine::Ref<Engine::Image>& image, float amount) {
    if (Engine::Image* own = image.Get()) own->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void Place(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 at) {
    if (Engine::GameObject* own = object.Get()) WB::RectOf(own)->SetAnchoredPosition(at);
}

Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                    float font, const std::string& text, Engine::Color color = INK) {
    Engine::Text* label = Kits::TableLabel(name, parent, size, at, font);
    label->SetColor(color);
    label->SetText(text);
    label->SetRaycastTarget(false);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(static_cast<int>(font * Kits::TABLE_TEXT_SCALE / 3));
    label->SetResizeTextMaxSize(static_cast<int>(font * Kits::TABLE_TEXT_SCALE));
    return label;
}

Engine::Image* FillBar(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                       Engine::Color color) {
    Engine::Image* fill = WB::Picture(name, parent, size, at);
    fill->SetColor(color);
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

}  // namespace

std::string FoodWords(const FoodData* food) {
    return food ? Word("#FOOD_" + Upper(food->name)) : std::string();
}

std::string FoodWords(const FoodInstance& food) {
    std::string words = FoodWords(food.foodData);
    for (CookingToppings topping : food.toppings) words += " + " + Word(ToppingKey(topping));
    return words;
}

KitchenView::Shape KitchenView::MakeShape(const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                                          Engine::Color color, const std::string& label, bool tappable) {
    Shape shape;
    Engine::Image* body = WB::Picture(name, world.Get(), size, at);
    body->SetColor(color);
    body->SetRaycastTarget(tappable);
    if (tappable) body->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(body);
    shape.root = body->gameObject();
    shape.body = body;
    if (!label.empty() || tappable)
        shape.label = Label("Label", body->transform(), {size.x - 0.6f, std::min(size.y - 1, 6.0f)}, {0, 0},
                            size.x < 12 ? STATION_TEXT : TEXT, label);
    return shape;
}

void KitchenView::Build() {
    KitchenController* kitchen = parts.kitchen.Get();
    m_secondsLeft = Word("#SECONDS_LEFT");
    for (const auto& chair : parts.chairs) {
        Shape seat = MakeShape("Chair", Flat(chair->transform()->position()), {20, 7}, CHAIR, "", false);
        Shape coins = MakeShape("Coins", Flat(chair->transform()->position()) + Engine::Vector2{0, -7}, {12, 6}, COIN,
                                Word("#COOKING_TIP"), true);
        KitchenChair* own = chair.Get();
        coins.root->GetComponent<Engine::Button>()->onClick.Add([own] { own->PickupCoins(); });
        coins.root->SetActive(false);
        m_chairs.push_back(coins);
        Shape feedback = MakeShape("Feedback", Flat(chair->transform()->position()) + Engine::Vector2{0, 20}, {22, 6},
                                   {0, 0, 0, 0}, " ", false);
        feedback.label->SetColor(HIGHLIGHT);
        feedback.root->SetActive(false);
        m_feedback.push_back(feedback);
        (void)seat;
    }
    for (const auto& source : parts.sources) {
        Shape shape = MakeShape("Source", Flat(source->transform()->position()), {9, 9}, READY,
                                FoodWords(source->foodData), true);
        shape.fill = FillBar("Refill", shape.root->transform(), {9, 2}, {0, -5.5f}, COOKING);
        FoodSource* own = source.Get();
        shape.root->GetComponent<Engine::Button>()->onClick.Add([own] { own->OnFoodStorageClick(); });
        m_sources.push_back(shape);
    }
    for (const auto& device : parts.preparators) {
        Shape body = MakeShape("Device", Flat(device->transform()->position()) + Engine::Vector2{0, -5}, {22, 5}, DEVICE,
                               " ", true);
        body.label->SetColor({1, 1, 1, 1});
        // The device is named by what it cooks.
        const FoodData* cooks = device->preparationSlots.empty() ? nullptr : device->preparationSlots[0]->preparedFood;
        body.label->SetText(cooks ? FoodWords(cooks) : Word("#COOKING_COOK_HERE"));
        FoodPreparator* own = device.Get();
        body.root->GetComponent<Engine::Button>()->onClick.Add([own] { own->TryStartPreparation(); });
        std::vector<Shape> places;
        for (const auto& slot : device->preparationSlots) {
            Shape place = MakeShape("Place", Flat(slot->transform()->position()), {9, 8}, WAITING, " ", true);
            place.fill = FillBar("Progress", place.root->transform(), {9, 1.5f}, {0, -4.8f}, DONE);
            FoodPreparationSlot* cooking = slot.Get();
            place.root->GetComponent<Engine::Button>()->onClick.Add([cooking] { cooking->GivePreparedFood(); });
            places.push_back(place);
        }
        m_places.push_back(places);
    }
    for (const auto& table : parts.toppingTables) {
        for (const auto& slot : table->toppingSlots) {
            Shape place = MakeShape("ToppingPlace", Flat(slot->transform()->position()), {9, 9}, BOARD,
                                    Word(ToppingKey(slot->topping)), true);
            place.lines.emplace_back(Label("Food", place.root->transform(), {12, 3}, {0, 6.5f}, 2.6f, ""));
            place.fill = FillBar("Cutting", place.root->transform(), {9, 1.5f}, {0, -5.3f}, COOKING);
            ToppingsTableSlot* own = slot.Get();
            place.root->GetComponent<Engine::Button>()->onClick.Add([own] { own->OnSlotClick(); });
            m_toppingPlaces.push_back(place);
        }
        Shape chef = MakeShape("Chef", Flat(table->chef->position()) + Engine::Vector2{0, 8}, {5, 7}, COOK, "", false);
        m_chefs.push_back(chef);
    }
    if (Engine::GameObject* bin = parts.trash.Get()) {
        Shape trash = MakeShape("Trash", Flat(bin->transform()->position()), {10, 10}, TRASH, Word("#COOKING_TRASH"), true);
        trash.label->SetColor({1, 1, 1, 1});
        trash.root->GetComponent<Engine::Button>()->onClick.Add([kitchen] {
            if (kitchen) kitchen->TriggerGarbage();
        });
    }
    if (KitchenCook* cook = parts.cook.Get()) {
        m_cook = MakeShape("Cook", Flat(cook->transform()->position()), {7, 11}, COOK, "", false);
        for (int hand = 0; hand < 2; ++hand)
            m_cook.lines.emplace_back(Label("Hand", m_cook.root->transform(), {16, 3},
                                            {hand == 0 ? -9.0f : 9.0f, 0}, 2.6f, ""));
    }
}

Engine::GameObject* KitchenView::ClientShape(const KitchenClient* client) const {
    for (const ClientShapes& each : m_clients)
        if (each.client.Get() == client) return each.shape.root.Get();
    return nullptr;
}

void KitchenView::SyncClients() {
    // Gone clients lose their shapes; new ones get theirs.
    for (auto it = m_clients.begin(); it != m_clients.end();) {
        if (it->client) {
            ++it;
            continue;
        }
        if (Engine::GameObject* shape = it->shape.root.Get()) Engine::Destroy(shape);
        it = m_clients.erase(it);
    }
    const ClientsController* clients = parts.clients.Get();
    Engine::Transform* container = clients ? clients->clientContainer.Get() : nullptr;
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i) {
        auto* client = container->GetChild(i)->gameObject()->GetComponent<KitchenClient>();
        if (!client || ClientShape(client)) continue;
        ClientShapes made;
        made.client = client;
        made.shape = MakeShape("Client", Flat(client->transform()->position()), {12, 16},
                               FIGURES[static_cast<std::size_t>(client->clientId) % std::size(FIGURES)],
                               client->figureName, true);
        made.shape.label->SetColor({1, 1, 1, 1});
        made.shape.root->GetComponent<Engine::Button>()->onClick.Add([ref = made.client] {
            if (KitchenClient* own = ref.Get()) own->OnClientClick();
        });
        Engine::Transform* t = made.shape.root->transform();
        made.shape.boxes.emplace_back(WB::Picture("Patience", t, {12, 1.5f}, {0, -9}));
        made.shape.boxes.back()->SetColor({0, 0, 0, 0.5f});
        made.shape.fill = FillBar("Left", t, {12, 1.5f}, {0, -9}, PATIENCE);
        for (int r = 0; r < 3; ++r) {
            // Beside the client, where the bar above the kitchen leaves them in sight.
            Engine::Image* bubble = WB::Picture("Order", t, {16, 4}, {15, 5.5f - 4.5f * static_cast<float>(r)});
            bubble->SetColor(BUBBLE);
            bubble->SetRaycastTarget(false);
            made.shape.boxes.emplace_back(bubble);
            made.shape.lines.emplace_back(Label("Dish", bubble->transform(), {15.5f, 3.6f}, {0, 0}, 2.4f, ""));
        }
        m_clients.push_back(std::move(made));
    }
    for (ClientShapes& each : m_clients) {
        KitchenClient* client = each.client.Get();
        Place(each.shape.root, Flat(client->transform()->position()));
        Paint(each.shape.boxes[0], client->requestGroup ? Engine::Color{0, 0, 0, 0.5f} : Engine::Color{0, 0, 0, 0});
        Fill(each.shape.fill, client->requestGroup ? client->TimerPercent() : 0);
        for (std::size_t r = 0; r < 3; ++r) {
            const ClientDishRequest& request = client->requests[r];
            const bool shown = client->requestGroup && request.requestGroup && request.requestedFood;
            Show(each.shape.boxes[r + 1]->gameObject(), shown);
            if (!shown) continue;
            Paint(each.shape.boxes[r + 1], request.fulfilled ? SERVED : BUBBLE);
            Write(each.shape.lines[r], FoodWords(*request.requestedFood));
        }
        Paint(each.shape.body, client->showOnSelectable
                                   ? HIGHLIGHT
                                   : FIGURES[static_cast<std::size_t>(client->clientId) % std::size(FIGURES)]);
    }
}

void KitchenView::SyncStations() {
    for (std::size_t i = 0; i < parts.chairs.size() && i < m_chairs.size(); ++i) {
        const KitchenChair* chair = parts.chairs[i].Get();
        if (!chair) continue;
        Show(m_chairs[i].root, chair->coins);
        const FeedbackText* texts[] = {&chair->awesomeText, &chair->perfectText, &chair->goodText, &chair->okText};
        const char* keys[] = {"#COOKING_AWESOME", "#COOKING_PERFECT", "#COOKING_GOOD", "#COOKING_OK"};
        int shown = -1;
        for (int k = 0; k < 4; ++k)
            if (texts[k]->shown) shown = k;
        Show(m_feedback[i].root, shown >= 0);
        if (shown >= 0) {
            Write(m_feedback[i].label, Word(keys[shown]));
            Place(m_feedback[i].root, Flat(chair->transform()->position()) + Engine::Vector2{0, 20 + texts[shown]->risen});
        }
    }
    for (std::size_t i = 0; i < parts.sources.size() && i < m_sources.size(); ++i) {
        const FoodSource* source = parts.sources[i].Get();
        if (!source) continue;
        Paint(m_sources[i].body, source->isPrepared ? READY : WAITING);
        Fill(m_sources[i].fill, source->isPreparing ? source->imageFill : 0);
    }
    for (std::size_t d = 0; d < parts.preparators.size() && d < m_places.size(); ++d) {
        const FoodPreparator* device = parts.preparators[d].Get();
        if (!device) continue;
        for (std::size_t p = 0; p < device->preparationSlots.size() && p < m_places[d].size(); ++p) {
            const FoodPreparationSlot* slot = device->preparationSlots[p].Get();
            Shape& place = m_places[d][p];
            switch (slot->state) {
                case SlotState::EMPTY:
                    Paint(place.body, WAITING);
                    Write(place.label, " ");
                    Fill(place.fill, 0);
                    break;
                case SlotState::PREPARING:
                    Paint(place.body, COOKING);
                    Write(place.label, FoodWords(slot->preparedFood));
                    Fill(place.fill, slot->imageFillDone);
                    break;
                case SlotState::PREPARED:
                    Paint(place.body, DONE);
                    Write(place.label, FoodWords(slot->preparedFood));
                    Fill(place.fill, 1 - slot->imageFillBurned);
                    break;
                case SlotState::BURNED:
                    Paint(place.body, BURNED);
                    Write(place.label, FoodWords(slot->burnedFood));
                    Fill(place.fill, 0);
                    break;
            }
            if (Engine::Text* label = place.label.Get())
                label->SetColor(slot->state == SlotState::BURNED ? Engine::Color{1, 1, 1, 1} : INK);
        }
    }
    std::size_t k = 0;
    for (const auto& table : parts.toppingTables) {
        for (const auto& slot : table->toppingSlots) {
            if (k >= m_toppingPlaces.size()) break;
            Shape& place = m_toppingPlaces[k++];
            Write(place.lines[0], slot->foodInstance ? FoodWords(*slot->foodInstance) : std::string());
            Fill(place.fill, slot->clockGroup ? slot->clockFill : 0);
        }
    }
    for (std::size_t c = 0; c < parts.toppingTables.size() && c < m_chefs.size(); ++c)
        if (const Engine::Transform* chef = parts.toppingTables[c]->chef.Get())
            Place(m_chefs[c].root, Flat(chef->position()) + Engine::Vector2{0, 8});
    if (KitchenCook* cook = parts.cook.Get(); cook && m_cook.root) {
        Place(m_cook.root, Flat(cook->transform()->position()));
        for (std::size_t hand = 0; hand < 2 && hand < cook->cookHands.size(); ++hand) {
            const CookFoodSlot& held = cook->cookHands[hand];
            Write(m_cook.lines[hand], held.food ? FoodWords(*held.food) : std::string());
        }
    }
}

void KitchenView::SyncBars() {
    if (const ClientsController* clients = parts.clients.Get()) {
        Write(clock, clients->timerText.empty() ? ClientsController::FormatClock(clients->Remaining())
                                                : clients->timerText);
        if (Engine::Text* own = clock.Get()) own->SetColor(clients->timerColor);
        Show(noticeGroup, clients->limitNoticeGroup);
        Write(noticeText, clients->limitNoticeText.empty() ? m_secondsLeft : clients->limitNoticeText);
    }
    if (const ScoreController* points = parts.score.Get()) Write(score, points->scoreText);
    if (const PowerupController* powerups = parts.powerups.Get()) {
        Fill(powerBar, powerups->powerUpSlider);
        const std::string* icons[] = {&powerups->nextPowerUpImage, &powerups->nextPowerUpImage2,
                                      &powerups->nextPowerUpImage3};
        for (std::size_t i = 0; i < stack.size() && i < 3; ++i) {
            Write(stack[i], *icons[i]);
            if (Engine::Text* own = stack[i].Get()) Show(own->transform()->parent()->gameObject(), !icons[i]->empty());
        }
        Write(powerTime, powerups->powerUpTimeShown ? powerups->powerUpTimeText : std::string());
        if (Engine::Text* own = powerTime.Get()) own->SetColor(powerups->powerUpTimeColor);
        Paint(freezeOverlay, {0.75f, 0.9f, 1, powerups->freezeOverlayAlpha});
    }
}

void KitchenView::LateUpdate() {
    SyncClients();
    SyncStations();
    SyncBars();
}

}  // namespace Cooking
