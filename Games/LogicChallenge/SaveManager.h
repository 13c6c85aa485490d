#pragma once

#include "Engine/Core/Component.h"

namespace Logic {

// The game's own stored preferences: the two volumes (decibels, as the sliders give them), the
// first-time flag and the best final score on this device.
class SaveManager : public Engine::Behaviour {
public:
    float MusicVolume = 0;
    float SoundVolume = 0;
    bool FirstTimeTutorial = true;
    int BestPoints = 0;

    void Load();
    // Writes all four, then flushes the preferences to disk.
    void Save();
    int GetBestPoints() const { return BestPoints; }

    void OnApplicationQuit() override { Save(); }
};

}  // namespace Logic
