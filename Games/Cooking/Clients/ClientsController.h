#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Games/Cooking/SceneSingleton.h"

namespace Engine {
class Transform;
}

namespace Cooking {

class KitchenChair;
class KitchenClient;
class KitchenController;

// The host of one match: the clock and its two notices, the client list drawn from the match seed
// before play, seating by the schedule, and the end when the clock reaches zero.
class ClientsController : public SceneSingleton<ClientsController> {
public:
    using ClientOrder = std::vector<std::optional<FoodInstance>>;
    // Makes a client object of a figure at the spawn point; the scene may give its own.
    using ClientFactory =
        std::function<KitchenClient*(const ClientFigureData&, Engine::Transform*, Engine::Vector3)>;

    Engine::Ref<KitchenController> kitchenController;
    bool isRunning = false;
    bool isPaused = false;
    float timer = 0;
    std::string timerText;
    Engine::Color timerColor = Engine::Color::White();
    float timeLimit = 120;
    float timeFactor = 1;
    Engine::Vector3 extraTimeAnimationTarget;
    float limit1NoticeThreshhold = 30;
    float limitNoticeDuration = 2;
    std::string limit1NoticeSound;
    bool limitNoticeGroup = false;  // the notice panel is shown
    std::string limitNoticeText;
    Engine::Color limitNoticeBlinkColor = Engine::Color(1, 0, 0, 1);
    float limit2NoticeThreshhold = 10;
    std::string limit2NoticeSound;
    float delayBetweenClients = 1;
    Engine::Ref<Engine::Transform> clientContainer;
    Engine::Vector3 clientsSpawnPoint;
    Engine::Vector3 clientsDespawnPoint;
    std::vector<ClientFigureData> clientTemplates;
    std::vector<Engine::Ref<KitchenChair>> clientChairs;
    std::vector<ClientSettingsTimeInterval> settingsEasy;
    std::vector<ClientSettingsTimeInterval> settingsNormal;
    std::vector<ClientSettingsTimeInterval> settingsHard;
    float nextClientDelay = 0;
    bool limit1NoticeShown = false;
    bool limit2NoticeShown = false;
    Engine::Color defaultTimerColor = Engine::Color::White();
    std::function<bool(KitchenClient*)> clientClickCallback;
    std::vector<const ClientFigureData*> clientsList;
    std::vector<ClientOrder> clientsListOrder;
    int numberClientsToGenerate = 50;
    int orderNumber = 0;
    ClientFactory clientFactory;

    // Takes the kitchen's schedules, figures, clock and client count.
    void Configure(const KitchenData& kitchen);

    void Update() override;

    void StartGame();
    void AddTime(float extraTime, Engine::Vector3 source);
    void SetTimeFactor(float factor) { timeFactor = factor; }
    void SetRunning(bool running) { isRunning = running; }
    bool IsRunning() const { return isRunning; }
    bool IsPaused() const { return isPaused; }
    float Remaining() const { return timeLimit - timer; }
    // The clock's stop has begun (it runs once).
    bool IsStopping() const { return m_stopping; }

    void SetupNextClientClick(std::function<bool(KitchenClient*)> callback) {
        clientClickCallback = std::move(callback);
    }
    bool HasNextClientClick() const { return static_cast<bool>(clientClickCallback); }
    bool RunNextClientClick(KitchenClient* client);

    const std::vector<ClientSettingsTimeInterval>& GetSettingsByDifficulty() const;
    // The last interval started by the elapsed time; none before the first.
    const ClientSettingsTimeInterval* GetCurrentInterval() const;
    const ClientSettingsTimeInterval* GetSettingByClientPosition(int position) const;
    const ClientFigureData* GetRandomClient();
    void CreateClientList();
    KitchenClient* TakeClientFromList(KitchenChair* chair);
    KitchenClient* GenerateClientForChair(const ClientSettingsTimeInterval& interval, KitchenChair* chair);

    // "m:ss" of the seconds, parts of a second cut; the tutorial's clock past zero shows no sign.
    static std::string FormatClock(float seconds);

private:
    KitchenController* Kitchen() const;
    std::string KitchenFoodPath() const;
    bool IsTutorialKitchen() const;
    KitchenClient* Seat(const ClientFigureData& figure, const ClientOrder& order, KitchenChair* chair);
    Engine::Routine StopMatch();
    Engine::Routine ShowNotice();
    Engine::Routine BonusTime(float extraTime, Engine::Vector3 source);

    bool m_stopping = false;
};

}  // namespace Cooking
