/*
 * Shows the become-a-pro menu and, one level below it, the menu of videos by level. The pro-tips
 * data arrives through ConfigProTips, is kept as a copy and decides which entries are visible;
 * taps read that copy later. A single video address opens directly, otherwise the first menu
 * slides out and hands its data to the second. Going back runs the other way: VIDEOS returns to
 * PROTIPS, and PROTIPS to MAIN.
 */
#include "Code/UI/SideMenus/SideMenuProTips.h"

#include <any>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The levels count only as a full set: with beginner and intermediate filled but pro empty this is
// false, and the videos entry then depends on the single address.
bool HasAllLevels(const TutorialUrlVideos& videos) {
    return !videos.beginner.empty() && !videos.intermediate.empty() && !videos.pro.empty();
}

}  // namespace

void SideMenuProTips::Localize() {
    SetCaption(_headerText.Get(), Localized("#BECOME_A_PRO", true));
    SetCaption(_tutorial.Get(), Localized("#TUTORIAL", true));
    SetCaption(_protips.Get(), Localized("#PRO_TIPS", true));
    SetCaption(_video.Get(), Localized("#VIDEOS", true));
}

void SideMenuProTips::AddListeners() {
    SideMenu::AddListeners();
    Engine::Ref<SideMenuProTips> self(this);
    Bind(_tutorial.Get(), [self] {
        if (!self) return;
        // Fetched before Close, so the tutorial can still be started if closing lets go of this
        // menu.
        ZUVManager* app = self->zUVManager ? self->zUVManager : ZUVManager::Instance();
        self->Close();
        if (app) app->ShowOnlyTutorial();
    });
    Bind(_protips.Get(), [self] {
        if (!self || !self->popupsManager || !self->_proTipsData) return;
        self->popupsManager->OpenPopup(PopupTypes::PRO_TIPS, true, true);
        // Populate names no popup, so it has to follow the OpenPopup call that makes PRO_TIPS the
        // one to fill.
        self->popupsManager->Populate({*self->_proTipsData});
    });
    Bind(_video.Get(), [self] {
        if (self) self->OpenVideos();
    });
}

void SideMenuProTips::ClearListeners() {
    SideMenu::ClearListeners();
    Unbind(_tutorial.Get());
    Unbind(_protips.Get());
    Unbind(_video.Get());
}

// The single address wins over the levels, and this menu then stays open. Without it, the flag is
// raised and the menu hidden, and AnimationFinished goes on from there.
void SideMenuProTips::OpenVideos() {
    if (!_proTipsData) return;
    if (!_proTipsData->tutorialUrlVideo.empty()) {
        // A server's address: only a web page opens.
        ExternalLinkOpener::Open(_proTipsData->tutorialUrlVideo);
        return;
    }
    _isSwitchingVideos = true;
    if (sideMenuManager) sideMenuManager->HideView(false);
}

// A raised flag leads to the videos whatever the value of showing. Otherwise the end of a hide
// opens MAIN, and the end of a show does nothing.
void SideMenuProTips::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    if (!sideMenuManager) return;
    if (_isSwitchingVideos) {
        ConfigAndOpenVideos(_proTipsData);
        return;
    }
    if (!showing) sideMenuManager->OpenSideMenu(SideMenuManager::Type::MAIN, false);
}

void SideMenuProTips::ConfigAndOpenVideos(const std::optional<ProTipsData>& data) {
    if (!sideMenuManager) return;
    sideMenuManager->OpenSideMenu(SideMenuManager::Type::VIDEOS, false);
    if (auto* videos =
            dynamic_cast<SideMenuVideos*>(sideMenuManager->GetSideMenu(SideMenuManager::Type::VIDEOS)))
        videos->ConfigProTips(data);
    // Lowered here and not in AnimationFinished, after VIDEOS has been opened and given the data.
    _isSwitchingVideos = false;
}

void SideMenuProTips::ConfigProTips(const std::optional<ProTipsData>& data) {
    _proTipsData = data;
    // Both entries are hidden first, so a call without data also takes away what an earlier call
    // had shown. The tutorial entry is not touched.
    Show(_video.Get(), false);
    Show(_protips.Get(), false);
    if (!data) {
        Log::Show("SideMenuProTips: no pro-tips data; only the tutorial is offered", Log::LogType::ERROR);
        return;
    }
    // With no single address, all three levels filled and no picture addresses, the videos entry
    // shows and the pro-tips entry stays hidden.
    Show(_video.Get(), !data->tutorialUrlVideo.empty() || HasAllLevels(data->tutorialUrlVideos));
    Show(_protips.Get(), !data->proTipsUrls.empty());
}

void SideMenuVideos::Localize() {
    SetCaption(_headerText.Get(), Localized("#VIDEOS", true));
    SetCaption(_beginnerVideo.Get(), Localized("#BEGINNER", true));
    SetCaption(_advancedVideo.Get(), Localized("#ADVANCED", true));
    SetCaption(_proVideo.Get(), Localized("#PRO", true));
}

// The handlers pass a pointer to a field, not an address. The address is read at the tap, so
// ConfigProTips may run after the listeners are bound.
void SideMenuVideos::AddListeners() {
    SideMenu::AddListeners();
    Engine::Ref<SideMenuVideos> self(this);
    Bind(_beginnerVideo.Get(), [self] {
        if (self) self->Open(&TutorialUrlVideos::beginner);
    });
    Bind(_advancedVideo.Get(), [self] {
        if (self) self->Open(&TutorialUrlVideos::intermediate);
    });
    Bind(_proVideo.Get(), [self] {
        if (self) self->Open(&TutorialUrlVideos::pro);
    });
}

void SideMenuVideos::ClearListeners() {
    SideMenu::ClearListeners();
    Unbind(_beginnerVideo.Get());
    Unbind(_advancedVideo.Get());
    Unbind(_proVideo.Get());
}

void SideMenuVideos::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    if (!showing && sideMenuManager) sideMenuManager->OpenSideMenu(SideMenuManager::Type::PROTIPS, false);
}

void SideMenuVideos::ConfigProTips(const std::optional<ProTipsData>& data) {
    // Stored even when empty: the buttons then keep their visibility, but Open finds no data and
    // ignores taps.
    _proTipsData = data;
    if (!data) {
        Log::Show("SideMenuVideos: no pro-tips data", Log::LogType::ERROR);
        return;
    }
    // Here each level stands on its own, unlike in HasAllLevels. The advanced button goes by the
    // field named intermediate.
    Show(_beginnerVideo.Get(), !data->tutorialUrlVideos.beginner.empty());
    Show(_advancedVideo.Get(), !data->tutorialUrlVideos.intermediate.empty());
    Show(_proVideo.Get(), !data->tutorialUrlVideos.pro.empty());
}

// The argument picks one field of the stored addresses: a tap on the advanced button passes
// &TutorialUrlVideos::intermediate, and .* reads that string. An empty address opens nothing.
void SideMenuVideos::Open(std::string TutorialUrlVideos::*address) {
    if (!_proTipsData) return;
    const std::string& url = _proTipsData->tutorialUrlVideos.*address;
    if (!url.empty()) ExternalLinkOpener::Open(url);
}

}  // namespace VEDErire
