/*
 * Keeps the player's music choice in the preferences and shows it by icon colour: both kinds of
 * tap end in ChangeTrackSelected, which stores, recolours and asks for the music, while opening
 * the popup only recolours from the stored value.
 */
#include "Games/Sumtor/TrackSelectorPopup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

int TrackSelectorPopup::GetMusicTrackSelected() {
    return Engine::Preferences::GetInt(PLAYER_PREFS_TRACK_SELECTED_OPTION_STRING, SHUFFLE_TRACKS_ID);
}

void TrackSelectorPopup::OnEnable() {
    SetTrackSelectedColors(GetMusicTrackSelected());
}

void TrackSelectorPopup::SetTrackSelectedColors(int trackSelected) {
    // Tracks count from 1 and icons from 0, so track 2 lights icon 1. The shuffle's -1 matches no
    // track icon, and an empty slot is skipped.
    for (std::size_t i = 0; i < _trackIcons.size(); ++i)
        if (Engine::Image* icon = _trackIcons[i].Get())
            icon->SetColor(trackSelected == static_cast<int>(i) + 1 ? _selectedColor : _unselectedColor);
    if (Engine::Image* icon = _shuffleTracksIcon.Get())
        icon->SetColor(trackSelected == SHUFFLE_TRACKS_ID ? _selectedColor : _unselectedColor);
}

void TrackSelectorPopup::OnTrackSelected(int track) {
    ChangeTrackSelected(track);
}

void TrackSelectorPopup::OnShuffleTracksSelected() {
    ChangeTrackSelected(SHUFFLE_TRACKS_ID);
}

void TrackSelectorPopup::ChangeTrackSelected(int trackSelected) {
    // Stored before PlayMusic is called, so that GetMusicTrackSelected already gives the new
    // choice from there on.
    Engine::Preferences::SetInt(PLAYER_PREFS_TRACK_SELECTED_OPTION_STRING, trackSelected);
    SetTrackSelectedColors(trackSelected);
    GameManager* manager = GameManager::SharedManager();
    if (ISoundManager* sounds = manager ? manager->SoundManager() : nullptr) sounds->PlayMusic();
}

void TrackSelectorPopup::OnClosePopupTapped() {
    gameObject()->SetActive(false);
}

}  // namespace Sumtor
