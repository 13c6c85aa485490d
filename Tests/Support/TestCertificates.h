#pragma once

#include <string>

namespace Tests {

// An authority and a server certificate it signed for "localhost" and 127.0.0.1.
struct CertificateSet {
    std::string caCertificatePem;
    std::string caFile;  // the authority's certificate as a PEM file, for a client to trust
    std::string serverCertificatePem;
    std::string serverKeyPem;
};

// Made once per process with OpenSSL, on first use; the files are removed when the process ends.
class TestCertificates {
public:
    // The authority that tests trust through Engine::TlsSettings.
    static const CertificateSet& Trusted();
    // An unrelated authority that nothing trusts, for the "unknown authority" cases.
    static const CertificateSet& Unknown();
    // Signed by the trusted authority, but for "elsewhere.invalid" only: the host name check fails.
    static const CertificateSet& WrongName();
};

}  // namespace Tests
