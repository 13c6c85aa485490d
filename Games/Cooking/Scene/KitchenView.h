#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Cooking {

class KitchenClient;
struct FoodInstance;

// The words a person reads for a food: its dish's name and its toppings.
std::string FoodWords(const FoodInstance& food);
std::string FoodWords(const FoodData* food);

// Draws the kitchen's working parts as plain shapes on the world canvas and takes their taps: the
// chairs and their coins, the clients with their orders and patience, the cook's hands, the
// stations, the trash; and writes the match into the top bar and the power bar. The parts keep
// their state; this only shows it.
class KitchenView : public Engine::Behaviour {
public:
    KitchenParts parts;
    // The world canvas the shapes stand on, in world units.
    Engine::Ref<Engine::Transform> world;
    // The screen's bars.
    Engine::Ref<Engine::Text> clock;
    Engine::Ref<Engine::GameObject> noticeGroup;
    Engine::Ref<Engine::Text> noticeText;
    Engine::Ref<Engine::Text> score;
    Engine::Ref<Engine::Image> powerBar;
    std::vector<Engine::Ref<Engine::Text>> stack;
    Engine::Ref<Engine::Button> stackButton;
    Engine::Ref<Engine::Text> powerTime;
    Engine::Ref<Engine::Image> freezeOverlay;

    // Makes the shapes of the parts that stand for the whole match (the clients come and go).
    void Build();
    void LateUpdate() override;

    // The shape drawn for a seated client, none once it has gone.
    Engine::GameObject* ClientShape(const KitchenClient* client) const;

private:
    struct Shape {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::Image> body;
        Engine::Ref<Engine::Image> fill;
        Engine::Ref<Engine::Text> label;
        std::vector<Engine::Ref<Engine::Text>> lines;
        std::vector<Engine::Ref<Engine::Image>> boxes;
    };
    struct ClientShapes {
        Engine::Ref<KitchenClient> client;
        Shape shape;
    };

    Shape MakeShape(const std::string& name, Engine::Vector2 at, Engine::Vector2 size, Engine::Color color,
                    const std::string& label, bool tappable);
    void SyncClients();
    void SyncStations();
    void SyncBars();

    std::vector<Shape> m_chairs;
    std::vector<Shape> m_feedback;
    std::vector<ClientShapes> m_clients;
    Shape m_cook;
    std::vector<Shape> m_sources;
    std::vector<std::vector<Shape>> m_places;
    std::vector<Shape> m_toppingPlaces;
    std::vector<Shape> m_chefs;
    std::string m_secondsLeft;
};

}  // namespace Cooking
