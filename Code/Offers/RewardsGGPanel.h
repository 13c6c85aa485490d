#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Code/Server/ServerMiscCallsJson.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

class RewardItem;
class RewardsContainer;
class Tooltip;

// The video-rewards panel of the wallet and offers tabs: the server's short sequence of rewarded
// videos, each paying a fixed amount once watched, unlocked one after another, with a countdown
// bar until the sequence starts over. Every enabling asks for the list again.
class RewardsGGPanel : public LayoutWalletSection {
public:
    using VideoAdList = ServerMiscCallsJson::VideoAdList;

    // Minutes of a sequence when the server gives 0.
    static constexpr int REWARDS_FREQUENCY = 60;
    static constexpr const char* VIDEO_PLACEMENT = "video_reward";

    static Engine::Template PlaceholderTemplate();

    bool CheckSectionExistence(const WalletData&) override { return true; }
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData&) override {}
    void CleanBeforeErasing() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Ends the running countdown at its next step and shows it at zero.
    void StopTimer();
    bool ActiveVideoRewardByCode() const { return _activeVideoRewardByCode; }
    void SetActiveVideoRewardByCode(bool value) { _activeVideoRewardByCode = value; }
    // Presses the first available video of the kept list, or says none is there.
    void ShowAvailbleAd();
    void AskForVideos();
    void SetRewardsVideos(bool ok, const std::optional<VideoAdList>& list);
    void RestoreListener() {}

    RewardsContainer* RewardContainer() const { return _rewardContainer.Get(); }
    const std::string& CurrentVideoId() const { return _id; }
    bool AskingForVideos() const { return _askingForVideos; }
    bool CountdownRunning() const { return m_countdown != 0; }
    const Engine::DateTime& LastRewardTime() const { return _lastRewardTime; }

    Engine::Ref<Engine::Text> _headerGGText;
    Engine::Ref<Engine::GameObject> _timerGO;
    Engine::Ref<Engine::Slider> _timerSliderGO;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<RewardsContainer> _rewardContainer;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Tooltip> _infoTip;
    Engine::Ref<Tooltip> _infoVideoTip;

private:
    void SetUp();
    // Draws the slots and arms the countdown from a list.
    void ShowList(const VideoAdList& list);
    void SetTimer(const VideoAdList& list);
    void StartTimer(int minutes);
    void StopCountdown();
    Engine::Routine Countdown(uint64_t generation, int minutes);
    void ShowRemaining(int64_t remainingSeconds, int minutes);
    void WatchVideo();
    void VideoFinished();
    void VideoReported(bool ok, const std::optional<VideoAdList>& list);
    void BalanceLoaded();
    void ShowLockedTip(RewardItem* item);
    void ShowInfoTip();
    void NotAvailable();

    Engine::DateTime _lastRewardTime;
    bool _forceExitTimer = false;
    std::string _id;
    bool _setedUp = false;
    bool _activated = true;
    bool _activeVideoRewardByCode = false;
    std::optional<VideoAdList> _listVideoRewardInfo;
    bool _askingForVideos = false;
    // The generation of the running countdown, 0 when none runs.
    uint64_t m_countdown = 0;
    uint64_t m_generations = 0;
    bool m_watching = false;
    bool m_waitingForBalance = false;
};

}  // namespace VEDErire
