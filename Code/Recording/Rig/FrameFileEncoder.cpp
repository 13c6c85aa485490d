/*
 * Feeds stored raw frames to a video encoder one by one, in list order, and returns the path of
 * the finished file.
 */
#include <memory>

#include "Code/Recording/Rig/Assembler.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Engine/Media/VideoEncoder.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire::RecordScreen {

std::string EncodeFrameFiles(const std::vector<std::string>& paths, int width, int height, int frameRate,
                             int& committed) {
    committed = 0;
    Engine::VideoEncoder::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.frameRate = frameRate;
    settings.audioSampleRate = 0;
    settings.audioChannelCount = 0;
    settings.videoBitRate = 10'000'000;
    settings.keyFrameInterval = 2;
    settings.audioBitRate = 64'000;
    std::string error;
    std::unique_ptr<Engine::VideoEncoder> encoder = Engine::VideoEncoder::Create(settings, error);
    if (!encoder) return {};
    Engine::FixedIntervalClock clock(frameRate);
    // Four bytes per pixel: 1280 x 720 gives 3,686,400. The casts come before the product so that
    // it is not computed in int.
    const std::size_t frameBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    for (const std::string& path : paths) {
        // A missing frame is skipped and takes no time stamp, so the video has no gap.
        if (!RigFiles::Exists(path)) continue;
        std::optional<std::vector<std::uint8_t>> bytes = Engine::DataFolder::ReadFile(path);
        // A file of any other size, such as a half-written one, is passed over like a missing
        // frame.
        if (!bytes || bytes->size() != frameBytes) continue;
        // The time stamp is drawn before AddFrame answers, so a refused frame uses one up but is
        // not counted.
        if (encoder->AddFrame(*bytes, clock.Next())) ++committed;
    }
    if (committed == 0) return {};
    return encoder->Finish();
}

}  // namespace VEDErire::RecordScreen
