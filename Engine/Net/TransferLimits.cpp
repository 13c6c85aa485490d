/*
 * Turns the setting's text into one cached set of byte caps. The first call of Current fills the
 * cache through Read, and later calls return the same object until Reload reads the text again.
 */
#include "Engine/Net/TransferLimits.h"

#include <optional>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace Engine {
namespace {

// The setting as written; 0 stands for a field the file does not give.
struct TransferLimitsSetting {
    std::uint64_t recordBytes = 0;
    std::uint64_t imageBytes = 0;
    std::uint64_t fileBytes = 0;
    std::uint64_t videoBytes = 0;
    std::uint64_t webSocketMessageBytes = 0;
    ZUV_RECORD(TransferLimitsSetting, recordBytes, imageBytes, fileBytes, videoBytes, webSocketMessageBytes)
};

// These strings must match the field names in ZUV_RECORD, or log lines would point at a setting
// that does not exist.
const char* FieldName(ContentKind kind) {
    switch (kind) {
        case ContentKind::Record:
            return "recordBytes";
        case ContentKind::Image:
            return "imageBytes";
        case ContentKind::File:
            return "fileBytes";
        case ContentKind::Video:
            return "videoBytes";
    }
    return "recordBytes";
}

TransferLimits Read() {
    TransferLimits limits;
    std::optional<std::string> text = BuildSettings::Load(TransferLimits::SETTING);
    TransferLimitsSetting setting;
    if (!text || !Json::FromJsonOverwrite(*text, setting)) {
        Debug::LogError(std::string("TransferLimits: the setting ") + TransferLimits::SETTING +
                        " cannot be read; the built-in caps apply");
        // Whatever a failed parse may have put into setting is dropped with it: no cap has been
        // taken over yet.
        return limits;
    }
    std::string missing;
    // Given only imageBytes = 1048576, that cap becomes 1 MiB, the other four keep their defaults,
    // and missing ends as "recordBytes, fileBytes, videoBytes, webSocketMessageBytes", reported in
    // one log line.
    auto take = [&missing](std::uint64_t given, std::uint64_t& cap, const char* name) {
        if (given > 0) {
            cap = given;
        } else {
            missing += missing.empty() ? name : std::string(", ") + name;
        }
    };
    take(setting.recordBytes, limits.recordBytes, "recordBytes");
    take(setting.imageBytes, limits.imageBytes, "imageBytes");
    take(setting.fileBytes, limits.fileBytes, "fileBytes");
    take(setting.videoBytes, limits.videoBytes, "videoBytes");
    take(setting.webSocketMessageBytes, limits.webSocketMessageBytes, "webSocketMessageBytes");
    if (!missing.empty()) {
        Debug::LogError(std::string("TransferLimits: the setting ") + TransferLimits::SETTING + " gives no " +
                        "positive number of bytes for " + missing + "; the built-in caps apply there");
    }
    return limits;
}

std::optional<TransferLimits>& Cached() {
    static std::optional<TransferLimits> limits;
    return limits;
}

}  // namespace

std::uint64_t TransferLimits::For(ContentKind kind) const {
    switch (kind) {
        case ContentKind::Record:
            return recordBytes;
        case ContentKind::Image:
            return imageBytes;
        case ContentKind::File:
            return fileBytes;
        case ContentKind::Video:
            return videoBytes;
    }
    // Reached only by a value outside the enum; FieldName falls back to the same field, so cap and
    // logged name agree.
    return recordBytes;
}

std::string TransferLimits::SettingName(ContentKind kind) {
    return std::string(SETTING) + "." + FieldName(kind);
}

const TransferLimits& TransferLimits::Current() {
    std::optional<TransferLimits>& limits = Cached();
    // The defaults from a failed read are cached too, so the error is logged once and not at every
    // call.
    if (!limits) limits = Read();
    return *limits;
}

void TransferLimits::Reload() {
    // The assignment goes into the same object, so references from Current see the new caps; a
    // transfer that already copied its bodyLimit keeps the old one.
    Cached() = Read();
}

}  // namespace Engine
