#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "Games/Kits/Presenter/Singleton.h"
#include "Games/Pool/Settings/GameData.h"

namespace Pool {

// Keeps the game's GameData in "settings.dat" in the data folder: read once when the scene's
// instance wakes, written whole whenever a switch or a statistic changes. Nothing of it goes to
// the platform.
class PEGameSettings : public Kits::Presenter::Singleton<PEGameSettings> {
public:
    static constexpr const char* SINGLETON_NAME = "PEGameSettings";
    static constexpr const char* FILE_NAME = "settings.dat";

    PEGameSettings() { _DestroyOnLoad = true; }

    // The live instance, or null.
    static PEGameSettings* instance() { return Existing(); }

    int64_t currentScore = 0;  // the HUD score, mirrored on every change
    GameData data;

    void Awake() override;

    static std::string FilePath();
    // A file that is missing or does not read as a GameData record (logged) starts afresh.
    void Load();
    // Writes the whole record through the atomic write, so a crash never leaves half a file.
    void Save();
    // Removes the file and writes a new record.
    void Reset();
    void Delete();
    // The file opened for reading and writing, made empty when it did not exist; null (logged)
    // when it cannot be opened.
    std::unique_ptr<std::fstream> GetFileStream() const;

    bool sound() const { return data.sound; }
    void SetSound(bool on);
    bool music() const { return data.music; }
    void SetMusic(bool on);
    int32_t totalwin() const { return data.totalwin; }
    void SetTotalwin(int32_t wins);
    int32_t playcount() const { return data.playcount; }
    int64_t highscore() const { return data.highscore; }
    // Counts a finished match of this score: one more game, its score added, the best kept.
    void SetHighscore(int64_t score);
    int64_t average() const { return data.average(); }
};

}  // namespace Pool
