#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
}

namespace Sumtor {

// The settings menu's fold-out of music tracks: one of three, or a shuffle. A choice is stored
// and heard at once.
class TrackSelectorPopup : public Engine::Behaviour {
public:
    static constexpr int SHUFFLE_TRACKS_ID = -1;
    static constexpr const char* PLAYER_PREFS_TRACK_SELECTED_OPTION_STRING = "zUvsumtor_track_selected";

    // One per track, in order.
    std::vector<Engine::Ref<Engine::Image>> _trackIcons;
    Engine::Ref<Engine::Image> _shuffleTracksIcon;
    Engine::Color _selectedColor{0.95f, 0.76f, 0.22f, 1};
    Engine::Color _unselectedColor{0.35f, 0.42f, 0.38f, 1};

    // 1, 2 or 3, or SHUFFLE_TRACKS_ID.
    static int GetMusicTrackSelected();

    void OnEnable() override;

    void SetTrackSelectedColors(int trackSelected);
    void OnTrackSelected(int track);
    void OnShuffleTracksSelected();
    void ChangeTrackSelected(int trackSelected);
    void OnClosePopupTapped();
};

}  // namespace Sumtor
