/*
 * Keeps a small certificate authority in a folder and signs server certificates for the local
 * machine with it. LoadOrCreate reads the certificate and key files, or makes a self-signed pair
 * and writes it; IssueServerIdentity signs with that pair and writes nothing to disk. Both go
 * through MakeCertificate, which builds either kind. Between calls the object holds PEM text and a
 * path, while the OpenSSL objects live in owning pointers inside a single call.
 */
#include "BackEnd/Core/CertificateAuthority.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace BackEnd {

namespace {

// The free function is a template argument, so the pointers carry no extra state. It must return
// void, which is why BIO_free_all is used and not BIO_free, which returns an int.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

const char* AUTHORITY_FILE = "authority.pem";
const char* AUTHORITY_KEY_FILE = "authority-key.pem";

// The context gives OpenSSL the two certificates that values such as hash and keyid are worked out
// from: hash needs the subject's public key, keyid the issuer's key identifier. X509_add_ext
// stores a copy, so the extension made here still has to be freed.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
    return true;
}

// Gives 1 to 2^31: the mask clears the top bit so the shifted value cannot be negative, and the +
// 1 rules out zero. Bytes 80 00 00 05 become 5, then 6.
long RandomSerial() {
    unsigned char bytes[4] = {};
    RAND_bytes(bytes, sizeof bytes);
    return static_cast<long>(((bytes[0] & 0x7f) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]) + 1;
}

CertPtr MakeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                        bool authority, long validDays) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), RandomSerial());
    // Valid from a day ago so that a clock a little behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), validDays * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Zuv local back end"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Without an issuer the certificate is its own signer. Its subject must be filled in by now,
    // as the issuer name is copied from it.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (authority) {
        // A path length of 0 lets this authority sign server certificates but no further authority
        // below it.
        ok = ok && AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // keyid:always makes this step fail if the signer has no key identifier, so the authority
        // has to carry one. Clients match the host against the alternative names, so connecting by
        // another name or address fails verification.
        ok = ok && AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always") &&
             AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
             AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             AddExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    }
    // Signing comes last because the signature covers the fields and extensions above; a later
    // change would break it.
    if (!ok || X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) <= 0) return nullptr;
    return cert;
}

std::string MemoryText(BIO* bio) {
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string ToPem(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1) return {};
    return MemoryText(bio.get());
}

// No cipher is given, so the key text is unencrypted; the file's mode is what keeps other users
// from reading it.
std::string ToPem(EVP_PKEY* key) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    return MemoryText(bio.get());
}

KeyPtr KeyFromPem(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return KeyPtr(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

CertPtr CertificateFromPem(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return CertPtr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written beside and renamed into place, with the permissions set before any byte is in it.
bool WriteFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // O_TRUNC clears what an interrupted write left behind. The fchmod is needed because the mode
    // given to open is narrowed by the umask and ignored for a file that already exists.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) return false;
    ::fchmod(fd, mode);
    // fsync comes before the rename, so the final name is not given to a file whose bytes could
    // still be lost in a crash. The close result counts as well, and close runs even after a
    // failed write.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

std::optional<CertificateAuthority> CertificateAuthority::LoadOrCreate(const std::filesystem::path& folder,
                                                                       std::string& error) {
    CertificateAuthority authority;
    authority.m_certificateFile = folder / AUTHORITY_FILE;
    const std::filesystem::path keyFile = folder / AUTHORITY_KEY_FILE;
    std::optional<std::string> certificate = ReadFile(authority.m_certificateFile);
    std::optional<std::string> key = ReadFile(keyFile);
    if (certificate && key) {
        CertPtr cert = CertificateFromPem(*certificate);
        KeyPtr privateKey = KeyFromPem(*key);
        // Both can parse and still not belong together, so the key is checked against the
        // certificate's public key too.
        if (!cert || !privateKey || X509_check_private_key(cert.get(), privateKey.get()) != 1) {
            error = "the certificate authority in " + folder.string() + " is damaged; remove " +
                    AUTHORITY_FILE + " and " + AUTHORITY_KEY_FILE + " to make a new one";
            return std::nullopt;
        }
        // The key stays the owner's alone even when something widened it.
        std::error_code ec;
        std::filesystem::permissions(
            keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
        authority.m_certificatePem = std::move(*certificate);
        authority.m_keyPem = std::move(*key);
        return authority;
    }
    KeyPtr privateKey(EVP_EC_gen("P-256"));
    CertPtr cert =
        privateKey ? MakeCertificate("Zuv local authority", privateKey.get(), nullptr, nullptr, true, 3650)
                   : nullptr;
    if (!cert) {
        error = "the certificate authority could not be made";
        return std::nullopt;
    }
    authority.m_certificatePem = ToPem(cert.get());
    authority.m_keyPem = ToPem(privateKey.get());
    // The key is written first and the certificate last. A run that dies between the two leaves a
    // key alone, and the next run, missing one of the files, makes and writes a new pair.
    if (authority.m_certificatePem.empty() || authority.m_keyPem.empty() ||
        !WriteFile(keyFile, authority.m_keyPem, 0600) ||
        !WriteFile(authority.m_certificateFile, authority.m_certificatePem, 0644)) {
        error = "the certificate authority could not be written to " + folder.string();
        return std::nullopt;
    }
    return authority;
}

std::optional<ServerIdentity> CertificateAuthority::IssueServerIdentity(std::string& error) const {
    CertPtr ca = CertificateFromPem(m_certificatePem);
    KeyPtr caKey = KeyFromPem(m_keyPem);
    KeyPtr key(EVP_EC_gen("P-256"));
    // The server gets a new key on each call, so the identity handed out does not contain the
    // authority's key. It lasts 365 days against the authority's 3650.
    CertPtr cert = (ca && caKey && key)
                       ? MakeCertificate("localhost", key.get(), ca.get(), caKey.get(), false, 365)
                       : nullptr;
    if (!cert) {
        error = "the server certificate could not be made";
        return std::nullopt;
    }
    ServerIdentity identity{ToPem(cert.get()), ToPem(key.get())};
    if (identity.certificatePem.empty() || identity.privateKeyPem.empty()) {
        error = "the server certificate could not be written out";
        return std::nullopt;
    }
    return identity;
}

}  // namespace BackEnd
