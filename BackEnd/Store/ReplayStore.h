#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"

namespace BackEnd {

// What one upload or block may hold.
struct RecordingLimits {
    std::size_t videoBytes = 256 * 1024 * 1024;  // one "video.mp4"
    std::size_t backupBytes = 16 * 1024 * 1024;  // one "backup.txt"
    std::size_t blockBytes = 2 * 1024 * 1024;    // one frame block's request body
    int imagesPerBlock = 150;
    int blocksPerRecording = 400;  // of one match and player
    int firstTimeBlocks = 100;     // of one recording GUID
};

// One block of recorded frames as it arrived: a match's (or a turn's) block of one player, or a
// first-time block of one installation's recording.
struct ReplayBlock {
    std::string key;  // the match or turn id; the recording GUID for a first-time block
    std::string playerId;
    int blockNumber = 0;
    int images = 0;
    bool live = false;
    std::int64_t bytes = 0;
    std::int64_t receivedAt = 0;
    std::string body;  // the block's JSON as sent
};

// The frame blocks the app sends while it records, and the backups it says it uploaded. A block
// sent again under its number replaces the first; the number of blocks of one recording is bounded
// by the caller.
class ReplayStore {
public:
    enum class Outcome { Ok, TooMany, Failed };

    explicit ReplayStore(Database& db) : m_db(db) {}
    bool Prepare();

    Outcome AddMatchBlock(const ReplayBlock& block, int maxBlocks);
    Outcome AddFirstTimeBlock(const ReplayBlock& block, int maxBlocks);
    std::vector<ReplayBlock> MatchBlocks(const std::string& matchId, const std::string& playerId);
    std::vector<ReplayBlock> FirstTimeBlocks(const std::string& recordingGuid);

    bool NoteBackup(const std::string& matchId, const std::string& playerId, std::int64_t now);
    std::int64_t BackupNotices(const std::string& matchId, const std::string& playerId);

private:
    Database& m_db;
};

}  // namespace BackEnd
