#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// Raw error texts that mean one app error code.
struct ErrorTranslatorDB {
    std::string errorCode;
    std::vector<std::string> errorSource;

    ZUV_RECORD(ErrorTranslatorDB, errorCode, errorSource)
};

// Turns a failed call's text (the back end's error JSON, a bare message, or nothing) into an app
// error code. The first entry with a matching source wins.
struct ErrorTranslator {
    static constexpr const char* DEFAULT_CODE = "999";
    static constexpr const char* ASSET_NAME = "ErrorTranslator";

    std::vector<ErrorTranslatorDB> errorDB;

    std::string GetErrorCode(const std::string& source) const;
    // The candidate code a text names before it is looked up (exposed for the tests).
    static std::string ExtractCandidate(const std::string& source);

    // Assets/Settings/ErrorTranslator.json (or the settings override).
    static ErrorTranslator LoadFromAssets();

    ZUV_RECORD(ErrorTranslator, errorDB)
};

}  // namespace VEDErire
