/*
 * Reads the shared request-signing vectors from a JSON file into structs that tests can compare a
 * signer against. The path lookup and the loader stay separate, so a caller can tell a file that
 * is absent from one that does not parse.
 */
#include "Tests/Support/SigV4Vectors.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace TestSupport {

std::string SigV4VectorsPath() {
    // The first place wins when both exist.
    for (const char* path : {ZUV_SIGV4_VECTORS, ZUV_SIGV4_VECTORS_FALLBACK})
        if (std::filesystem::exists(path)) return path;
    return {};
}

std::string SigV4VectorsPlaces() {
    return std::string(ZUV_SIGV4_VECTORS) + " or " + ZUV_SIGV4_VECTORS_FALLBACK;
}

std::vector<SigV4Vector> LoadSigV4Vectors(const std::string& path, std::string* error) {
    std::vector<SigV4Vector> out;
    try {
        std::ifstream in(path);
        // A file that did not open reads as empty input, which makes the parser throw, so it ends
        // in the catch below too.
        nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& v : doc) {
            SigV4Vector x;
            x.name = v.at("name");
            x.request.service = v.at("service");
            x.request.region = v.at("region");
            x.request.method = v.at("method");
            x.request.host = v.at("host");
            x.request.path = v.at("path");
            x.request.query = v.at("query");
            for (auto& h : v.at("headers")) x.request.headers.emplace_back(h.at(0), h.at(1));
            x.request.body = v.at("body");
            x.keys = {v.at("accessKeyId"), v.at("secretKey")};
            x.amzDate = v.at("amzDate");
            x.authorization = v.at("authorization");
            out.push_back(std::move(x));
        }
    } catch (const std::exception& e) {
        if (error) *error = path + ": " + e.what();
        // All or nothing: a bad tenth entry also drops the nine before it.
        out.clear();
    }
    return out;
}

}  // namespace TestSupport
