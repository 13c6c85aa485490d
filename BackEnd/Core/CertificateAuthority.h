#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace BackEnd {

// A server certificate and its key, as PEM text.
struct ServerIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

// The back end's own certificate authority: made on the first run and kept in its data folder
// ("authority.pem" for clients to trust, "authority-key.pem" readable by the owner only), so that
// the app trusts it through its TlsAuthorities setting and never turns verification off.
class CertificateAuthority {
public:
    // Loads the authority from the folder, or makes and writes one; nullopt, with `error`, when
    // neither works (a damaged key is an error, never silently replaced).
    static std::optional<CertificateAuthority> LoadOrCreate(const std::filesystem::path& folder,
                                                            std::string& error);

    const std::filesystem::path& CertificateFile() const { return m_certificateFile; }
    const std::string& CertificatePem() const { return m_certificatePem; }
    // A fresh server certificate for "localhost" and 127.0.0.1 that this authority signed.
    std::optional<ServerIdentity> IssueServerIdentity(std::string& error) const;

private:
    std::filesystem::path m_certificateFile;
    std::string m_certificatePem;
    std::string m_keyPem;
};

}  // namespace BackEnd
