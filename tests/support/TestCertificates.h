#pragma once

#include <string>
#include <vector>

namespace tazu::test {

// A certificate authority and a server certificate signed by it, made in memory for the run.
// The server certificate names every host the tests use ("api.example.test", ...).
struct TestCertificates {
    std::string caPem;
    std::string serverCertificatePem;
    std::string serverKeyPem;

    // Made once per process.
    static const TestCertificates& shared();
    // Another authority (with its own server certificate) that the client does not trust.
    static const TestCertificates& untrusted();

    static TestCertificates generate(const std::vector<std::string>& hostNames);
};

}  // namespace tazu::test
