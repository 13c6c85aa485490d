#pragma once

#include <string>
#include <vector>

#include "Engine/Net/SigV4Signer.h"

namespace TestSupport {

// One of the shared signing vectors: what is signed, with which keys and date, and the
// Authorization header it must give.
struct SigV4Vector {
    std::string name;
    Engine::SigV4Request request;
    Engine::SigV4Keys keys;
    std::string amzDate;
    std::string authorization;
};

// Where the shared vectors were found; empty when neither known place holds them.
std::string SigV4VectorsPath();
// The places looked at, for a skip message.
std::string SigV4VectorsPlaces();
// Every vector of the file; empty, with `error` set, when it cannot be read.
std::vector<SigV4Vector> LoadSigV4Vectors(const std::string& path, std::string* error = nullptr);

}  // namespace TestSupport
