#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The stored item "ServerSessionData": the JSON text of the signed-in session. It stands in for
// the session store's own record until that subsystem exists; the file layout is the same.
struct StoredCredentials {
    std::string credentialsJSON;

    ZUV_RECORD(StoredCredentials, credentialsJSON)
};

}  // namespace VEDErire
