/*
 * Times saving and loading one stored session through the storage utilities, on a real file
 * system. BenchFolder points the process-wide data folder at a new temporary directory, so it must
 * be constructed before the first save or load and outlive the last.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Code/Core/Storage/StorageUtilities.h"
#include "Code/Core/Storage/StoredCredentials.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace {

// A scratch data folder for one benchmark run, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuv-bench-XXXXXX").string();
        // If no directory can be made, m_path stays empty, and Ok() reports that to the benchmark.
        if (::mkdtemp(pattern.data())) m_path = pattern;
        Engine::DataFolder::SetPath(m_path);
    }
    ~BenchFolder() {
        Engine::DataFolder::SetPath({});
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    bool Ok() const { return !m_path.empty(); }

private:
    std::string m_path;
};

// About the size of a signed-in session.
VEDErire::StoredCredentials Session() {
    VEDErire::StoredCredentials credentials;
    // Filler of 900 and 400 characters gives a little over 1300 in total.
    credentials.credentialsJSON = R"({"AccessToken":")" + std::string(900, 'a') + R"(","RefreshToken":")" +
                                  std::string(400, 'r') + R"(","ExpiresIn":3600,"PlayerId":"p-1"})";
    return credentials;
}

void BM_SaveStoredItem(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) return state.SkipWithError("no scratch folder");
    const VEDErire::StoredCredentials credentials = Session();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            VEDErire::StorageUtilities::SaveCacheFile(credentials, "ServerSessionData", ""));
    }
}
BENCHMARK(BM_SaveStoredItem);

void BM_ReadStoredItem(benchmark::State& state) {
    BenchFolder folder;
    // The order matters: without a folder the save is not attempted. The one item saved here is
    // what the loop reads back.
    if (!folder.Ok() || !VEDErire::StorageUtilities::SaveCacheFile(Session(), "ServerSessionData", "")) {
        return state.SkipWithError("the item could not be saved");
    }
    for (auto _ : state) {
        // A new object per iteration, so a load never finds the fields already filled by the one
        // before.
        VEDErire::StoredCredentials read;
        benchmark::DoNotOptimize(VEDErire::StorageUtilities::LoadCacheFile(read, "ServerSessionData", ""));
        benchmark::DoNotOptimize(read.credentialsJSON.data());
    }
}
BENCHMARK(BM_ReadStoredItem);

}  // namespace
