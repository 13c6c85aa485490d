#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// What a reply body holds; it picks the body's size cap.
enum class ContentKind { Record, Image, File, Video };

// The largest reply body of each kind and the largest web-socket message the app takes, from the
// "TransferLimits" setting. Past its cap a reply ends as a DataProcessingError and a web-socket
// connection is closed, both at once: the rest is never buffered. Main thread only.
struct TransferLimits {
    static constexpr const char* SETTING = "TransferLimits";

    std::uint64_t recordBytes = 8ull << 20;
    std::uint64_t imageBytes = 64ull << 20;
    std::uint64_t fileBytes = 512ull << 20;
    std::uint64_t videoBytes = 512ull << 20;
    std::uint64_t webSocketMessageBytes = 8ull << 20;

    std::uint64_t For(ContentKind kind) const;
    // "TransferLimits.recordBytes": the setting that holds the cap, for log lines.
    static std::string SettingName(ContentKind kind);

    // Read from the setting at first use; a missing field, or one that is not a positive number
    // of bytes, keeps the default above (logged).
    static const TransferLimits& Current();
    // Reads the setting again, for example after the override changed.
    static void Reload();
};

}  // namespace Engine
