/*
 * Runs a match from its first client to the score screen. Configure has to come first, since
 * StartGame draws the whole client list from the copied schedules and figures before the clock
 * moves. Update then adds frame time to timer, which decides the notices, the end of the match and
 * the interval that limits the seats. Clients leave the prepared list in order through
 * TakeClientFromList and Seat, while GenerateClientForChair seats an extra one without touching
 * that list.
 */
#include "Games/Cooking/Clients/ClientsController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Views/FloatingText.h"
#include "Games/Kits/MatchPlatform.h"

namespace Cooking {

namespace {

Engine::Vector3 ToWorld(KitchenPoint point) {
    return {point.x, point.y, 0};
}

}  // namespace

// clientsList holds pointers into clientTemplates, so replacing the templates here invalidates a
// list drawn earlier; CreateClientList has to run again before anyone is seated from it.
void ClientsController::Configure(const KitchenData& kitchen) {
    timeLimit = kitchen.timeLimit;
    numberClientsToGenerate = kitchen.numberClientsToGenerate;
    delayBetweenClients = kitchen.delayBetweenClients;
    settingsEasy = kitchen.settingsEasy;
    settingsNormal = kitchen.settingsNormal;
    settingsHard = kitchen.settingsHard;
    clientTemplates = kitchen.clients;
    clientsSpawnPoint = ToWorld(kitchen.clientsSpawnPoint);
    clientsDespawnPoint = ToWorld(kitchen.clientsDespawnPoint);
}

// The assigned reference wins over the scene's singleton, and the result can still be null;
// callers then fall back to an empty food path, no tutorial and normal difficulty.
KitchenController* ClientsController::Kitchen() const {
    if (KitchenController* kitchen = kitchenController.Get()) return kitchen;
    return KitchenController::Instance();
}

std::string ClientsController::KitchenFoodPath() const {
    KitchenController* kitchen = Kitchen();
    return kitchen ? kitchen->kitchenFoodPath : std::string();
}

bool ClientsController::IsTutorialKitchen() const {
    KitchenController* kitchen = Kitchen();
    return kitchen && kitchen->IsTutorial;
}

// The sign is dropped by fabs and the minutes wrap at sixty: 90.9 gives "1:30", -5.2 gives "0:05"
// and 3600 gives "0:00".
std::string ClientsController::FormatClock(float seconds) {
    const long whole = static_cast<long>(std::fabs(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%ld:%02ld", (whole / 60) % 60, whole % 60);
    return text;
}

void ClientsController::StartGame() {
    // GetCurrentInterval and GetSettingByClientPosition both read a schedule by its order, so all
    // three are sorted before the list is drawn.
    for (auto* schedule : {&settingsEasy, &settingsNormal, &settingsHard}) SortSchedule(*schedule);
    defaultTimerColor = timerColor;
    limitNoticeGroup = false;
    Kits::MatchPlatform::BeginRecording(IsTutorialKitchen());
    CreateClientList();
    isRunning = true;
}

const std::vector<ClientSettingsTimeInterval>& ClientsController::GetSettingsByDifficulty() const {
    KitchenController* kitchen = Kitchen();
    switch (kitchen ? kitchen->KitchenDifficulty() : KitchenDiffulty::NORMAL) {
        case KitchenDiffulty::EASY:
            return settingsEasy;
        case KitchenDiffulty::HARD:
            return settingsHard;
        default:
            return settingsNormal;
    }
}

// Relies on ascending start times, as the last match wins: starts of 0, 30 and 60 with timer at 45
// give the second entry. AddTime lowers timer, so an earlier interval can come back.
const ClientSettingsTimeInterval* ClientsController::GetCurrentInterval() const {
    const ClientSettingsTimeInterval* current = nullptr;
    for (const ClientSettingsTimeInterval& interval : GetSettingsByDifficulty())
        if (interval.startAtSeconds <= timer) current = &interval;
    return current;
}

const ClientSettingsTimeInterval* ClientsController::GetSettingByClientPosition(int position) const {
    const auto& schedule = GetSettingsByDifficulty();
    if (schedule.empty()) return nullptr;
    // Positions, not clock time, pick the weights: five clients per entry, the fourth from 15 on.
    const std::size_t entry = static_cast<std::size_t>(std::min(position / 5, 3));
    // The second min covers short schedules: position 22 gives entry 3, which becomes 1 when there
    // are only two entries.
    return &schedule[std::min(entry, schedule.size() - 1)];
}

const ClientFigureData* ClientsController::GetRandomClient() {
    if (clientTemplates.empty()) return nullptr;
    return &clientTemplates[static_cast<std::size_t>(
        VEDErire::ZuvRandom::Range(0, static_cast<int>(clientTemplates.size())))];
}

// Both vectors grow together, so one index names a figure and its order. An empty schedule or
// template list ends the loop at once and leaves nobody to seat.
void ClientsController::CreateClientList() {
    clientsList.clear();
    clientsListOrder.clear();
    const std::string path = KitchenFoodPath();
    const bool tutorial = IsTutorialKitchen();
    for (int p = 0; p < numberClientsToGenerate; ++p) {
        const ClientSettingsTimeInterval* interval = GetSettingByClientPosition(p);
        if (!interval) break;
        const ClientFigureData* figure = GetRandomClient();
        if (!figure) break;
        clientsList.push_back(figure);
        clientsListOrder.push_back(interval->GenerateFoodClientRequest(path, tutorial));
    }
}

KitchenClient* ClientsController::Seat(const ClientFigureData& figure, const ClientOrder& order,
                                       KitchenChair* chair) {
    KitchenClient* client = clientFactory
                                ? clientFactory(figure, clientContainer.Get(), clientsSpawnPoint)
                                : KitchenClient::Create(figure, clientContainer.Get(), clientsSpawnPoint);
    if (!client) return nullptr;
    client->SetupClient(order, chair, clientsDespawnPoint, IsTutorialKitchen());
    // Makes IsVacant false while the client is still walking in, so the next pass of Update
    // doesn't give the same chair away.
    chair->activeClient = client;
    return client;
}

KitchenClient* ClientsController::TakeClientFromList(KitchenChair* chair) {
    if (!chair || orderNumber >= static_cast<int>(clientsList.size())) return nullptr;
    const std::size_t index = static_cast<std::size_t>(orderNumber);
    KitchenClient* client = Seat(*clientsList[index], clientsListOrder[index], chair);
    // Advances even when Seat returned null, so a client that could not be made is skipped and not
    // tried again.
    orderNumber += 1;
    return client;
}

KitchenClient* ClientsController::GenerateClientForChair(const ClientSettingsTimeInterval& interval,
                                                         KitchenChair* chair) {
    if (!chair || clientTemplates.empty()) return nullptr;
    const ClientOrder order = interval.GenerateFoodClientRequest(KitchenFoodPath(), IsTutorialKitchen());
    if (std::any_of(order.begin(), order.end(), [](const auto& dish) { return !dish; })) return nullptr;
    std::vector<const ClientFigureData*> candidates;
    for (const ClientFigureData& figure : clientTemplates) {
        const bool seated = std::any_of(clientChairs.begin(), clientChairs.end(), [&](const auto& seat) {
            return seat && seat->activeClient && seat->activeClient->ClientId() == figure.clientId;
        });
        if (!seated) candidates.push_back(&figure);
    }
    // With every figure already seated, repeats are allowed rather than leaving the chair empty.
    if (candidates.empty())
        for (const ClientFigureData& figure : clientTemplates) candidates.push_back(&figure);
    const ClientFigureData* figure = candidates[static_cast<std::size_t>(
        VEDErire::ZuvRandom::Range(0, static_cast<int>(candidates.size())))];
    return Seat(*figure, order, chair);
}

bool ClientsController::RunNextClientClick(KitchenClient* client) {
    if (!clientClickCallback) return false;
    // Moved out and cleared before the call, so the callback may set up a following one without it
    // being wiped afterwards. It is used up even when it returns false.
    std::function<bool(KitchenClient*)> callback = std::move(clientClickCallback);
    clientClickCallback = nullptr;
    return callback(client);
}

void ClientsController::Update() {
    if (!isRunning) return;
    const float dt = Engine::Time::deltaTime();
    timer += timeFactor * dt;
    const float remaining = timeLimit - timer;
    timerText = FormatClock(remaining);
    if (remaining <= 0 && !IsTutorialKitchen() && !m_stopping) StartRoutine(StopMatch());

    // The "+ 1" makes each notice fire when the clock first shows its number of seconds.
    if (remaining <= limit1NoticeThreshhold + 1) {
        // Counts half seconds, so the colour flips twice a second: 30.4 gives 60, even, the blink
        // colour, and 29.9 gives 59, odd, the default.
        const long halves = static_cast<long>(std::floor(2 * remaining));
        timerColor = (halves % 2 != 0) ? defaultTimerColor : limitNoticeBlinkColor;
        if (!limit1NoticeShown) {
            limit1NoticeShown = true;
            AudioManager::SetLoopSoundsPitch(1.08f);
            AudioManager::PlaySound(limit1NoticeSound);
            StartRoutine(ShowNotice());
        }
    }
    if (remaining <= limit2NoticeThreshhold + 1 && !limit2NoticeShown) {
        limit2NoticeShown = true;
        AudioManager::PlaySound(limit2NoticeSound);
    }

    nextClientDelay -= dt;
    // The delay keeps falling below zero while no chair is free, so a chair that frees up later is
    // filled without a further wait.
    if (nextClientDelay > 0) return;
    const ClientSettingsTimeInterval* interval = GetCurrentInterval();
    if (!interval || orderNumber >= static_cast<int>(clientsList.size())) return;
    // Limits how many chairs from the front are looked at: a cap of 2 leaves the third unused even
    // when it is vacant. The comparison is in floats, so 2.5 opens three chairs.
    const float chairs = std::min(interval->maxClientCount, static_cast<float>(clientChairs.size()));
    for (std::size_t i = 0; static_cast<float>(i) < chairs; ++i) {
        KitchenChair* chair = clientChairs[i].Get();
        if (!chair || !chair->IsVacant()) continue;
        TakeClientFromList(chair);
        nextClientDelay = delayBetweenClients;
        break;
    }
}

Engine::Routine ClientsController::ShowNotice() {
    KitchenController* kitchen = Kitchen();
    limitNoticeText = kitchen ? kitchen->GetLocalizedText("#SECONDS_LEFT") : "#SECONDS_LEFT";
    limitNoticeGroup = true;
    co_await Engine::WaitSeconds(limitNoticeDuration);
    limitNoticeGroup = false;
}

Engine::Routine ClientsController::StopMatch() {
    m_stopping = true;
    // Stops Update, and with it the clock and the seating, before the clients are sent away.
    isRunning = false;
    co_await Engine::NextFrame{};
    // The two false arguments make clients leave without anger, coins or a loss being scored.
    for (const Engine::Ref<KitchenChair>& chair : clientChairs)
        if (chair && chair->activeClient) chair->activeClient->LeaveKitchen(false, false);
    co_await Engine::WaitSeconds(2);
    if (KitchenController* kitchen = Kitchen()) kitchen->ShowScoreScreen();
}

void ClientsController::AddTime(float extraTime, Engine::Vector3 source) {
    StartRoutine(BonusTime(extraTime, source));
}

Engine::Routine ClientsController::BonusTime(float extraTime, Engine::Vector3 source) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "+%g", static_cast<double>(extraTime));
    Engine::Ref<FloatingText> text = FloatingText::Create(transform(), source + Engine::Vector3(0, 0, -30),
                                                          amount, Engine::Color::White());
    co_await FloatingText::Rise(text);
    co_await FloatingText::FlyTo(text, extraTimeAnimationTarget);
    // The clock gains only once the text has landed. The clamp keeps the remaining time within
    // timeLimit: with timer at 5, ten extra seconds give 0, not -5.
    timer = std::clamp(timer - extraTime, 0.0f, timeLimit);
    co_await Engine::WaitSeconds(1);
    if (FloatingText* shown = text.Get()) Engine::Destroy(shown->gameObject());
}

}  // namespace Cooking
