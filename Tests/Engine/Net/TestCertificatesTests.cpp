/*
 * Runs OpenSSL's own verification over the test certificate sets in memory, with no connection
 * involved. Verify takes the server certificate of one set and the authority of another, so the
 * table can pair sets freely and compare the exact error code. The second test checks that the
 * sets are shared between calls and that the authority file holds the same PEM text as the string.
 */
#include "Tests/Support/TestCertificates.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Tests::CertificateSet;
using Tests::TestCertificates;

// The caller owns the result and frees it; text with no certificate in it gives null. The BIO
// reads straight from the string's memory without copying it.
X509* ReadCertificate(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

// Verifies a server certificate against one authority for a host name or an address, as a client would.
int Verify(const CertificateSet& server, const CertificateSet& authority, const std::string& host) {
    X509* cert = ReadCertificate(server.serverCertificatePem);
    X509* ca = ReadCertificate(authority.caCertificatePem);
    X509_STORE* store = X509_STORE_new();
    // The store takes its own reference, so ca still has to be freed below.
    X509_STORE_add_cert(store, ca);
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    X509_STORE_CTX_init(ctx, store, cert, nullptr);
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
    if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1)
        X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0);
    // The error code lives in the context, so it is read before the context is freed.
    int result = X509_verify_cert(ctx) == 1 ? X509_V_OK : X509_STORE_CTX_get_error(ctx);
    X509_STORE_CTX_free(ctx);
    X509_STORE_free(store);
    X509_free(ca);
    X509_free(cert);
    return result;
}

TEST(TestCertificates, ServerCertificatesVerifyOnlyForTheirAuthorityAndNames) {
    const CertificateSet& trusted = TestCertificates::Trusted();
    const CertificateSet& unknown = TestCertificates::Unknown();
    const CertificateSet& wrongName = TestCertificates::WrongName();
    struct Case {
        const char* what;
        const CertificateSet& server;
        const CertificateSet& authority;
        const char* host;
        int result;
    };
    // The wrong-name set is signed by the trusted authority, so its chain holds and the name alone
    // decides the result.
    const Case cases[] = {
        {"address", trusted, trusted, "127.0.0.1", X509_V_OK},
        {"name", trusted, trusted, "localhost", X509_V_OK},
        {"other address", trusted, trusted, "127.0.0.2", X509_V_ERR_IP_ADDRESS_MISMATCH},
        {"other name", trusted, trusted, "example.com", X509_V_ERR_HOSTNAME_MISMATCH},
        {"unknown authority", unknown, trusted, "127.0.0.1", X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY},
        {"own authority", unknown, unknown, "127.0.0.1", X509_V_OK},
        {"wrong name", wrongName, trusted, "127.0.0.1", X509_V_ERR_IP_ADDRESS_MISMATCH},
        {"its own name", wrongName, trusted, "elsewhere.invalid", X509_V_OK},
    };
    // The second Verify call runs only when the comparison fails, to put the reason in the
    // message.
    for (auto& c : cases)
        EXPECT_EQ(Verify(c.server, c.authority, c.host), c.result)
            << c.what << ": " << X509_verify_cert_error_string(Verify(c.server, c.authority, c.host));
}

TEST(TestCertificates, AreMadeOnceAndTheAuthorityIsWrittenToAFile) {
    EXPECT_EQ(&TestCertificates::Trusted(), &TestCertificates::Trusted());
    EXPECT_NE(TestCertificates::Trusted().caCertificatePem, TestCertificates::Unknown().caCertificatePem);
    EXPECT_EQ(TestCertificates::WrongName().caFile, TestCertificates::Trusted().caFile);
    std::ifstream in(TestCertificates::Trusted().caFile);
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_EQ(file.str(), TestCertificates::Trusted().caCertificatePem);
    EXPECT_NE(TestCertificates::Trusted().serverKeyPem.find("PRIVATE KEY"), std::string::npos);
}

}  // namespace
