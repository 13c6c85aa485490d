#pragma once

#include <optional>

#include "Code/Lobby/ProTipsData.h"
#include "Code/UI/SideMenus/SideMenuWidgets.h"

namespace VEDErire {

// The become-a-pro menu: the game's tutorial, the pro-tips pictures and the tutorial videos, as
// far as the server's pro-tips data offers them.
class SideMenuProTips : public LobbySideMenu {
public:
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;

    // Keeps the data and shows the entries it offers; with none only the tutorial is left.
    void ConfigProTips(const std::optional<ProTipsData>& data);
    void ConfigAndOpenVideos(const std::optional<ProTipsData>& data);

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<SideMenuButton> _tutorial;
    Engine::Ref<SideMenuButton> _protips;
    Engine::Ref<SideMenuButton> _video;
    std::optional<ProTipsData> _proTipsData;
    bool _isSwitchingVideos = false;

private:
    void OpenVideos();
};

// The tutorial videos by level, each opened in the system browser.
class SideMenuVideos : public LobbySideMenu {
public:
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;

    void ConfigProTips(const std::optional<ProTipsData>& data);

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<SideMenuButton> _beginnerVideo;
    Engine::Ref<SideMenuButton> _advancedVideo;
    Engine::Ref<SideMenuButton> _proVideo;
    std::optional<ProTipsData> _proTipsData;

private:
    void Open(std::string TutorialUrlVideos::*address);
};

}  // namespace VEDErire
