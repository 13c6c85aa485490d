#include "Code/DevTools/GenerateAES.h"

#if ZUV_DEVELOPER_TOOLS

#include "Code/Core/Storage/StorageUtilities.h"

namespace VEDErire {

void GenerateAES::Start() {
    (void)RoundTrip();
}

std::optional<std::string> GenerateAES::RoundTrip() const {
    const std::optional<std::string> encrypted = StorageUtilities::SimpleAESEncrypt(input);
    if (!encrypted) return std::nullopt;
    return StorageUtilities::SimpleAESDecrypt(*encrypted);
}

}  // namespace VEDErire

#endif
