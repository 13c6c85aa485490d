#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <optional>
#include <string>

#include "Engine/Core/Component.h"

namespace VEDErire {

// A check by hand of the simple storage cipher: at start the input is encrypted and decrypted
// again, and both results are dropped.
class GenerateAES : public Engine::Behaviour {
public:
    std::string input;

    void Start() override;
    // The input after the trip through the cipher; none when either step fails.
    std::optional<std::string> RoundTrip() const;
};

}  // namespace VEDErire

#endif
