/*
 * Raises the lobby's static events, one per function, and passes the arguments on unchanged.
 * Handlers run inside the call, so a trigger returns when the last handler has finished, along
 * with whatever those handlers raised in turn.
 */
#include "Code/UI/Core/UIEvents.h"

#include "Code/Core/Log.h"

namespace VEDErire {

void UIEvents::Trigger_RootItemDeployed() {
    OnRootEventDeployed.Invoke();
}

void UIEvents::Trigger_ItemDeployed() {
    OnItemDeploy.Invoke();
}

void UIEvents::Trigger_ManagerDeployed() {
    // Its handler in the UI manager starts the next Deploy within this call, so a manager has to
    // finish its own setup before it calls this.
    OnManagerDeployed.Invoke();
}

void UIEvents::Trigger_UIDeployed() {
    OnUIDeployed.Invoke();
}

void UIEvents::Trigger_GoLayout(int item) {
    OnGoLayout.Invoke(item);
}

void UIEvents::Trigger_LayoutItemShown(int item) {
    OnLayoutItemShown.Invoke(item);
}

void UIEvents::Trigger_ShowLoading() {
    OnShowLoading.Invoke();
}

void UIEvents::Trigger_HideLoading(bool unLockHide) {
    OnHideLoading.Invoke(unLockHide);
}

void UIEvents::Trigger_UpdateLoadingProgress(float amount) {
    OnLoadingProgress.Invoke(amount);
}

void UIEvents::Trigger_UpdateLoadingProgressCounter(int number, int total) {
    OnLoadingProgressCounter.Invoke(number, total);
}

void UIEvents::Trigger_LayoutHideItems(const std::vector<LayoutManager::Type>& types) {
    // The list is passed by reference and need only live until this call returns; a handler that
    // wants it later has to copy it.
    OnLayoutHideItems.Invoke(types);
}

void UIEvents::Trigger_ViewHidden(const std::string& type) {
    OnViewHidden.Invoke(type);
}

void UIEvents::Trigger_AvatarChoosen(int index) {
    OnAvatarChoosen.Invoke(index);
}

void UIEvents::Trigger_InputSent(const std::string& value) {
    OnInputSent.Invoke(value);
}

void UIEvents::Trigger_ConfirmSent() {
    // Logged before the handlers run, so the line comes ahead of anything they log.
    Log::Show("UIEvents: confirm sent");
    OnConfirmSent.Invoke();
}

void UIEvents::Trigger_AlertOK() {
    OnAlertOk.Invoke();
}

void UIEvents::Trigger_InfiniteScrollReady() {
    OnInfiniteScrollReady.Invoke();
}

void UIEvents::Trigger_ShowGamesPanel(bool hideHotMatchesPanel) {
    OnShowGamesPanel.Invoke(hideHotMatchesPanel);
}

void UIEvents::Trigger_ShowGamesMatches(bool hideHotMatchesPanel) {
    OnShowGamesMatches.Invoke(hideHotMatchesPanel);
}

void UIEvents::Trigger_ForceShowGamesPanel() {
    OnForceShowGamesPanel.Invoke();
}

}  // namespace VEDErire
