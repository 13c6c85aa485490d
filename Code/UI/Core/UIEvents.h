#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/LayoutManager.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

// The lobby UI's static events: the deployment chain, page changes, the loading blocker, the
// answers of the stock popups and a few play-page notices. Screens talk through them without
// holding each other. Handlers run synchronously in subscription order, and an event raised
// inside a handler runs its own handlers at once (the deployment chain relies on it). Every
// listener removes its handlers when it leaves, so no handler of an unloaded lobby stays.
class UIEvents {
public:
    UIEvents() = delete;

    // Handler types, named after their events.
    using RootItemDeploy = std::function<void()>;
    using ItemDeployed = std::function<void()>;
    using ManagerDeployed = std::function<void()>;
    using UIDeployed = std::function<void()>;
    using GoLayout = std::function<void(int item)>;
    using LayoutItemShown = std::function<void(int item)>;
    using ShowLoading = std::function<void()>;
    using HideLoading = std::function<void(bool unLockHide)>;
    using LoadingProgress = std::function<void(float amount)>;
    using LoadingProgressCounter = std::function<void(int number, int total)>;
    using LayoutHideFull = std::function<void()>;
    using LayoutHideItems = std::function<void(const std::vector<LayoutManager::Type>& types)>;
    using ViewHidden = std::function<void(const std::string& type)>;
    using AvatarChoosen = std::function<void(int index)>;
    using InputSent = std::function<void(const std::string& value)>;
    using ConfirmSent = std::function<void()>;
    using AlertOK = std::function<void()>;
    using InfiniteScrollReady = std::function<void()>;
    using ShowGamesPanel = std::function<void(bool hideHotMatchesPanel)>;
    using ShowGamesMatches = std::function<void(bool hideHotMatchesPanel)>;
    using ForceShowGamesPanel = std::function<void()>;

    // A screen manager's root objects exist (the UI manager lifts the loading blocker above them).
    static inline Engine::Event<> OnRootEventDeployed;
    // One pooled screen or layout item was made.
    static inline Engine::Event<> OnItemDeploy;
    // A screen manager finished its Deploy: the UI manager deploys the next one.
    static inline Engine::Event<> OnManagerDeployed;
    static inline Engine::Event<> OnUIDeployed;
    // The page index 0 to 4: "Layout games", "Layout offers", "Layout play", "Layout wallet",
    // "Layout league".
    static inline Engine::Event<int> OnGoLayout;
    static inline Engine::Event<int> OnLayoutItemShown;
    static inline Engine::Event<> OnShowLoading;
    // True releases every request at once.
    static inline Engine::Event<bool> OnHideLoading;
    static inline Engine::Event<float> OnLoadingProgress;
    static inline Engine::Event<int, int> OnLoadingProgressCounter;
    static inline Engine::Event<> OnLayoutHideFull;
    static inline Engine::Event<const std::vector<LayoutManager::Type>&> OnLayoutHideItems;
    // The name of the view the views manager has just hidden.
    static inline Engine::Event<const std::string&> OnViewHidden;
    static inline Engine::Event<int> OnAvatarChoosen;
    static inline Engine::Event<const std::string&> OnInputSent;
    static inline Engine::Event<> OnConfirmSent;
    static inline Engine::Event<> OnAlertOk;
    static inline Engine::Event<> OnInfiniteScrollReady;
    static inline Engine::Event<bool> OnShowGamesPanel;
    static inline Engine::Event<bool> OnShowGamesMatches;
    static inline Engine::Event<> OnForceShowGamesPanel;

    static void Trigger_RootItemDeployed();
    static void Trigger_ItemDeployed();
    static void Trigger_ManagerDeployed();
    static void Trigger_UIDeployed();
    static void Trigger_GoLayout(int item);
    static void Trigger_LayoutItemShown(int item);
    // Adds one request to the loading blocker.
    static void Trigger_ShowLoading();
    // Releases one request, or every request when unLockHide is true.
    static void Trigger_HideLoading(bool unLockHide);
    static void Trigger_UpdateLoadingProgress(float amount);
    static void Trigger_UpdateLoadingProgressCounter(int number, int total);
    static void Trigger_LayoutHideItems(const std::vector<LayoutManager::Type>& types);
    static void Trigger_ViewHidden(const std::string& type);
    static void Trigger_AvatarChoosen(int index);
    static void Trigger_InputSent(const std::string& value);
    // Also writes a log line.
    static void Trigger_ConfirmSent();
    static void Trigger_AlertOK();
    static void Trigger_InfiniteScrollReady();
    static void Trigger_ShowGamesPanel(bool hideHotMatchesPanel);
    static void Trigger_ShowGamesMatches(bool hideHotMatchesPanel);
    static void Trigger_ForceShowGamesPanel();
};

}  // namespace VEDErire
