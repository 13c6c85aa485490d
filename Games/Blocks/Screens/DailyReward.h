#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Blocks/Singleton.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace QNU {

struct SessionInfo;

// Decides the reward day from the date of the last collection.
class DailyRewardManager final : public Singleton<DailyRewardManager> {
public:
    static constexpr const char* LAST_DATE_KEY = "lastRewardCollectionDate";
    static constexpr const char* LAST_DAY_KEY = "lastRewardDay";

    bool hasInitialised = false;
    bool isDailyRewardAvailable = false;
    int currentRewardDay = 1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void Initialise() { hasInitialised = true; }
    void CheckForDailyReward();
    void SaveCollectRewardInfo();
    void OnSessionUpdated(const SessionInfo& info);

    // Whole calendar days from the stored collection to now; 0 when none is stored.
    static long long DaysSinceCollection(const Engine::DateTime& now);

private:
    Engine::Event<const SessionInfo&>::Id _session = 0;
};

// One day's tile.
class DailyRewardPanel final : public Engine::Behaviour {
public:
    static constexpr float COLLECT_DELAY = 1.0f;

    int rewardAmount = 0;
    Engine::Ref<Engine::Text> txtDay;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::Image> imgCheckmark;
    Engine::Ref<Engine::Image> imgCollectedBorder;
    Engine::Ref<Engine::RectTransform> GemsRewardPlacement;
    // The day's number shown, and the tile's own opacity.
    int shownDay = 0;
    float alpha = 1;
    // The theme's colours by tag ("DCReward", "DCCollectBorder"), where the theme layer gives them.
    static inline std::function<Engine::Color(const std::string&)> themeColour;

    void SetReward(int day, int currentRewardDay, int reward);
    void AnimateAndProcessRewards();
};

// The daily-reward screen: the tiles around the current day.
class DailyRewards final : public Engine::Behaviour {
public:
    static constexpr float CONTINUE_DELAY = 3.0f;

    std::vector<Engine::Ref<DailyRewardPanel>> allDayRewards;
    Engine::Ref<Engine::Button> btnContinue;

    static Engine::GameObject* PlaceholderTemplate();

    void OnEnable() override;
    void OnDisable() override;
    void PrepareDailyRewardScreen(int currentRewardDay);
    static int GetRewardForDay(int day);
    void EnableContinueButton();
    void OnContinueButtonPressed();
    void OnCloseButtonPressed();
    // The day numbers of n tiles around the current day.
    static std::vector<int> TileDays(int currentRewardDay, int tiles);

private:
    Engine::Routine ContinueLater();
};

// The flying gems: ten of them, one after the other, to a point.
class RewardAddAnimation final : public Engine::Behaviour {
public:
    static constexpr const char* RESOURCE = "RewardAnimation";
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float GAP_SECONDS = 0.05f;

    std::vector<Engine::Ref<Engine::RectTransform>> allElements;
    Engine::Vector3 elementMovePosition{0, 0, 0};
    // Each gem's arrival and step give a light haptic where the vibration switch allows it.
    static inline std::function<void()> hapticLight;

    // The "RewardAnimation" object.
    static Engine::Template PlaceholderTemplate();

    void PlayGemsBalanceUpdateAnimation(Engine::Vector3 toPosition, float delay);
    Engine::Routine PlayAddRewardAnimationCoroutine(float delay);
};

// Shows the flying gems when shown itself.
class GemsRewardAnimationPlacer final : public Engine::Behaviour {
public:
    Engine::Ref<RewardAddAnimation> rewardAddAnimation;
    float animationDelay = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ShowAddRewardAnimation();

private:
    Engine::Routine FlyLater();
    Engine::Ref<Engine::GameObject> _copy;
};

}  // namespace QNU
