/*
 * Makes a certificate authority and a server certificate signed by it through OpenSSL, and hands
 * both out as PEM text. Each certificate is filled in first and signed last, because the signature
 * covers the names and extensions. The authority must be complete before the server certificate,
 * which copies its name and key identifier. Two fixed sets are kept for the life of the process,
 * each under its own authority.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace tazu::test {
namespace {

// These deleters let unique_ptr free OpenSSL objects, also when a failed check throws halfway
// through.
struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertDeleter {
    void operator()(X509* c) const { X509_free(c); }
};
struct BioDeleter {
    void operator()(BIO* b) const { BIO_free(b); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key newKey() {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");
    return key;
}

// The value is OpenSSL's configuration syntax. The context supplies the certificates it refers to:
// "hash" is computed from the subject's key, and "keyid:always" is taken from the issuer's key
// identifier.
void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    check(ext != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension is still ours to free; -1 appends it.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Returns a certificate without issuer, extensions or signature; generate adds those.
Cert newCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
    Cert cert(X509_new());
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, which tolerates a small clock difference, until seven days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return cert;
}

// The writer takes a void pointer so that certificates and keys share this code.
std::string pem(int (*write)(BIO*, const void*), const void* object) {
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    check(write(bio.get(), object) == 1, "PEM");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied out before it is freed on return.
    return std::string(data, static_cast<std::size_t>(size));
}

std::string certificatePem(X509* cert) {
    return pem([](BIO* b, const void* c) { return PEM_write_bio_X509(b, static_cast<X509*>(const_cast<void*>(c))); }, cert);
}

std::string keyPem(EVP_PKEY* key) {
    return pem(
        [](BIO* b, const void* k) {
            // No cipher and no passphrase: the key is written unencrypted.
            return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(const_cast<void*>(k)), nullptr, nullptr, 0,
                                            nullptr, nullptr);
        },
        key);
}

}  // namespace

// Each call uses two serial numbers: the first gives the authority 1 and the server 2, the next 3
// and 4. The authority's name includes its number, so no two share a name.
TestCertificates TestCertificates::generate(const std::vector<std::string>& hostNames) {
    static long serial = 1;
    Key caKey = newKey();
    Cert ca = newCertificate(caKey.get(), "Test Authority " + std::to_string(serial), serial);
    ++serial;
    // Issuer and subject are the same, which makes the authority self-signed.
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "sign authority");

    Key serverKey = newKey();
    Cert server = newCertificate(serverKey.get(), hostNames.empty() ? "localhost" : hostNames.front(), serial++);
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
    std::string names;
    // Two hosts a.test and b.test become "DNS:a.test,DNS:b.test".
    for (const auto& host : hostNames) names += (names.empty() ? "DNS:" : ",DNS:") + host;
    addExtension(server.get(), ca.get(), NID_subject_alt_name, names);
    addExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    // Needs the subject key identifier added to the authority above.
    addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    check(X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0, "sign server");

    return TestCertificates{certificatePem(ca.get()), certificatePem(server.get()), keyPem(serverKey.get())};
}

const TestCertificates& TestCertificates::shared() {
    static const TestCertificates certificates =
        generate({"api.example.test", "acs.example.test", "other.example.test", "ws.example.test", "pay.elsewhere.test"});
    return certificates;
}

// Shares host names with shared(), so a client that refuses it does so over the authority and not
// over the name.
const TestCertificates& TestCertificates::untrusted() {
    static const TestCertificates certificates = generate({"api.example.test", "ws.example.test"});
    return certificates;
}

}  // namespace tazu::test
