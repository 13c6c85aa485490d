/*
 * Builds throwaway certificate authorities and server certificates in memory with OpenSSL, and
 * writes each authority's certificate to a temporary file as well. Two authorities exist at most,
 * each made on first use and kept until the process ends. The first signs both the matching
 * certificate and the one for another host, so these two differ in name but not in trust. The
 * second is unrelated to it, so its server certificate fails for a client that trusts just the
 * first.
 */
#include "Tests/Support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tests {

namespace {

// The free function is a template argument, so the deleter carries no state.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// Certificates are test fixtures: a failure to make one is a broken test set-up, not an input error.
void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what + " failed");
}

KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "EC key generation");
    return key;
}

// Some values are computed from the context: "hash" from the subject's public key, "keyid" from
// the issuer's key identifier. Both must therefore be in place before the call. X509_add_ext
// stores a copy, which is why the extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer and issuerKey make the certificate self-signed; pass both or neither. altNames is
// used just for server certificates.
CertPtr MakeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                        bool authority, long serial, const char* altNames = "DNS:localhost,IP:127.0.0.1") {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "X509_new");
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from a day ago so that clock differences between processes never matter.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zuv tests"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (authority) {
        // pathlen:0 lets this authority sign server certificates but no further authorities.
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // "always" makes this fail if the issuer has no subject key identifier, so an authority
        // must get its own first.
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature's length, and zero on failure.
    Check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "X509_sign");
    return cert;
}

std::string ToPem(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), cert) == 1, "certificate PEM");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied out before it is freed.
    return std::string(data, static_cast<std::size_t>(size));
}

std::string ToPem(EVP_PKEY* key) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    // With no cipher given, the key is written unencrypted and loads without a passphrase.
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Removes the written authority files when the test process ends.
struct FileCleaner {
    std::vector<std::string> files;
    ~FileCleaner() {
        // The error_code overload keeps a file that cannot be removed from throwing out of the
        // destructor.
        std::error_code ec;
        for (auto& f : files) std::filesystem::remove(f, ec);
    }
};
FileCleaner g_cleaner;

std::string WriteAuthorityFile(const std::string& label, const std::string& pem) {
    // The process id keeps test processes running side by side from sharing a file, and the label
    // separates the sets within one process.
    auto path = std::filesystem::temp_directory_path() /
                ("zuv-test-ca-" + label + "-" + std::to_string(::getpid()) + ".pem");
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the path is handed out.
    std::ofstream(path, std::ios::binary) << pem;
    g_cleaner.files.push_back(path.string());
    return path.string();
}

// An authority with its server certificate, and optionally a second certificate for other names.
struct Made {
    CertificateSet set;
    CertificateSet other;
};

Made MakeSet(const std::string& label, const char* otherNames = nullptr) {
    // Shared by all sets, so no serial repeats within a process. If the trusted set is made first,
    // its authority gets 1000, its server 1001 and the other certificate 1002.
    static std::atomic<long> serial{1000};
    KeyPtr caKey = MakeKey();
    CertPtr ca =
        MakeCertificate("Zuv test authority " + label, caKey.get(), nullptr, nullptr, true, serial++);
    KeyPtr serverKey = MakeKey();
    CertPtr server = MakeCertificate("localhost", serverKey.get(), ca.get(), caKey.get(), false, serial++);

    Made made;
    CertificateSet& set = made.set;
    set.caCertificatePem = ToPem(ca.get());
    set.serverCertificatePem = ToPem(server.get());
    set.serverKeyPem = ToPem(serverKey.get());
    set.caFile = WriteAuthorityFile(label, set.caCertificatePem);
    if (otherNames) {
        KeyPtr otherKey = MakeKey();
        CertPtr other = MakeCertificate("elsewhere.invalid", otherKey.get(), ca.get(), caKey.get(), false,
                                        serial++, otherNames);
        // Copying first keeps the same authority and file; just the server certificate and key are
        // then replaced.
        made.other = set;
        made.other.serverCertificatePem = ToPem(other.get());
        made.other.serverKeyPem = ToPem(otherKey.get());
    }
    return made;
}

const Made& TrustedMade() {
    // A local static is initialized once even when threads race here, so both accessors see the
    // same authority.
    static const Made made = MakeSet("trusted", "DNS:elsewhere.invalid");
    return made;
}

}  // namespace

const CertificateSet& TestCertificates::Trusted() {
    return TrustedMade().set;
}

const CertificateSet& TestCertificates::WrongName() {
    return TrustedMade().other;
}

const CertificateSet& TestCertificates::Unknown() {
    static const CertificateSet set = MakeSet("unknown").set;
    return set;
}

}  // namespace Tests
