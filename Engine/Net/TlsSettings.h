#pragma once

#include <string>
#include <vector>

namespace Engine {

// Extra certificate authorities that every secure connection trusts besides the system store (the
// app reads them from its settings; tests add their own authority). Nothing here turns verification
// off: the chain and the host name are always checked. Main thread only.
class TlsSettings {
public:
    // A PEM file of one or more authority certificates; the same path is kept once.
    static void AddTrustedAuthorityFile(std::string pemPath);
    static const std::vector<std::string>& ExtraAuthorityFiles();
    static void ClearExtraAuthorities();
};

}  // namespace Engine
