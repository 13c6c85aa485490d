/*
 * Keeps the player's settings in memory and mirrors them in one file. Loading falls back to a
 * fresh record when the file is missing or cannot be decoded, and each setter that changes
 * something writes the whole record at once, so no separate save is needed after it.
 */
#include "Games/Pool/Settings/PEGameSettings.h"

#include <algorithm>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace Pool {

// When CreationStep() returns false the file is not read and `data` keeps its defaults.
void PEGameSettings::Awake() {
    if (CreationStep()) Load();
}

std::string PEGameSettings::FilePath() {
    return Engine::DataFolder::Resolve(FILE_NAME);
}

void PEGameSettings::Load() {
    const std::string path = FilePath();
    std::optional<std::vector<uint8_t>> file = Engine::DataFolder::ReadFile(path);
    if (!file) {
        Reset();
        return;
    }
    std::optional<GameData> read = DecodeGameData(*file);
    if (!read) {
        Engine::Debug::LogWarning("PEGameSettings: " + std::string(FILE_NAME) +
                                  " does not hold a settings record; starting with new settings");
        // Reset removes the undecodable file and writes the defaults in its place, so the next
        // start loads normally.
        Reset();
        return;
    }
    data = *read;
}

void PEGameSettings::Save() {
    const Engine::Nrbf::Bytes file = EncodeGameData(data);
    // Stopping here leaves the previous file as it was instead of replacing it with an empty one.
    if (file.empty()) return;  // logged by the encoder
    Engine::DataFolder::WriteFileAtomic(FilePath(), file);
}

void PEGameSettings::Reset() {
    Delete();
    data = GameData{};
    Save();
}

void PEGameSettings::Delete() {
    const std::string path = FilePath();
    if (Engine::DataFolder::Exists(path)) Engine::DataFolder::Remove(path);
}

std::unique_ptr<std::fstream> PEGameSettings::GetFileStream() const {
    const std::string path = FilePath();
    constexpr auto mode = std::ios::in | std::ios::out | std::ios::binary;
    auto stream = std::make_unique<std::fstream>(path, mode);
    // Opening for reading fails on a missing file: make it, then open it again.
    if (!stream->is_open()) {
        // Append mode creates the file without cutting off content that may already be there.
        std::ofstream(path, std::ios::out | std::ios::binary | std::ios::app);
        stream->open(path, mode);
    }
    if (!stream->is_open()) {
        Engine::Debug::LogError("PEGameSettings: " + std::string(FILE_NAME) + " cannot be opened");
        return nullptr;
    }
    return stream;
}

void PEGameSettings::SetSound(bool on) {
    if (on == data.sound) return;
    data.sound = on;
    Save();
}

void PEGameSettings::SetMusic(bool on) {
    if (on == data.music) return;
    data.music = on;
    Save();
}

// Takes the new total, not the number of wins to add.
void PEGameSettings::SetTotalwin(int32_t wins) {
    if (wins == data.totalwin) return;
    data.totalwin = wins;
    Save();
}

// Each call counts as one game, record or not. With 2 games, a total of 300 and a best of 200, a
// score of 250 gives 3 games, 550 and 250.
void PEGameSettings::SetHighscore(int64_t score) {
    // The counters wrap as the stored 32- and 64-bit fields do, rather than overflow.
    data.playcount = static_cast<int32_t>(static_cast<uint32_t>(data.playcount) + 1u);
    data.totalscore =
        static_cast<int64_t>(static_cast<uint64_t>(data.totalscore) + static_cast<uint64_t>(score));
    data.highscore = std::max(data.highscore, score);
    Save();
}

}  // namespace Pool
