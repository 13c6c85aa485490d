#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/Support/ScratchFolder.h"

extern char** environ;

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;
namespace fs = std::filesystem;

constexpr const char* DEVICE_INFO = R"({"deviceUniqueIdentifier":"device-1"})";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The ZuvBackEnd executable on a data folder, killed without warning when the test says so.
class BackEndProcess {
public:
    explicit BackEndProcess(const fs::path& data) {
        fs::path ready = data.parent_path() / ("ready-" + std::to_string(++s_runs));
        std::vector<std::string> args = {ZUV_BACKEND_EXE,        "--data",       data.string(), "--assets",
                                         ZUV_BACKEND_ASSETS_DIR, "--ready-file", ready.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) m_pid = 0;
        // It writes the file once its ports are open; the bound only stops a broken run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_pid && !fs::exists(ready) && std::chrono::steady_clock::now() < end && Running())
            std::this_thread::yield();
        std::string settingsPath = ReadText(ready);
        while (!settingsPath.empty() && settingsPath.back() == '\n') settingsPath.pop_back();
        settings = ReadText(settingsPath);
        apiHost = JsonField(settings, "/ServerEndpoints/SAND_BOX/apiHost");
        authority = JsonField(settings, "/TlsAuthorities/files/0");
    }
    ~BackEndProcess() { Kill(); }

    bool Running() {
        int status = 0;
        return m_pid && waitpid(m_pid, &status, WNOHANG) == 0;
    }
    void Kill() {
        if (!m_pid) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
    }
    Tests::BackEndClient Client() const { return {apiHost + "/", authority}; }

    std::string settings, apiHost, authority;

private:
    static inline int s_runs = 0;
    pid_t m_pid = 0;
};

TEST(ZuvBackEndMainTest, AKilledBackEndRestartsAndSettlesTheResentEndOnce) {
    Engine::Testing::ScratchFolder scratch;
    const fs::path data = scratch.Path() / "backend";
    std::string playerId, matchId;
    {
        BackEndProcess first(data);
        ASSERT_FALSE(first.apiHost.empty()) << "the back end did not start";
        auto client = first.Client();
        auto account = client.Send("POST", "v1/auth/vederire/id", R"({"nickname":"Nick"})",
                                   {{"x-wyf-device-info", DEVICE_INFO}});
        ASSERT_EQ(account.status, 200) << account.body << account.error;
        playerId = JsonField(account.body, "/playerId");
        BackEndKeys keys{JsonField(account.body, "/Credentials/AccessKeyId"),
                         JsonField(account.body, "/Credentials/SecretKey"),
                         JsonField(account.body, "/Credentials/SessionToken")};
        auto bet = client.SendSigned("GET", "v1/player/matches/bet/practice-1", keys);
        ASSERT_EQ(bet.status, 200) << bet.body;
        matchId = JsonField(bet.body, "/id");
        ASSERT_EQ(client
                      .SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys,
                                  R"({"type":"SCORE","score":10})")
                      .status,
                  200);
        // Killed between the bet and the end: no shutdown, no last write.
        first.Kill();
    }
    BackEndProcess second(data);
    ASSERT_FALSE(second.apiHost.empty()) << "the back end did not restart";
    auto client = second.Client();
    // The app signs in again with its stored player id and re-sends the end.
    auto relogin = client.Send("GET", "v1/auth/vederire/credentials", "",
                               {{"X-Wyf-Identity-Id", playerId}, {"x-wyf-device-info", DEVICE_INFO}});
    ASSERT_EQ(relogin.status, 200) << relogin.body;
    BackEndKeys keys{JsonField(relogin.body, "/Credentials/AccessKeyId"),
                     JsonField(relogin.body, "/Credentials/SecretKey"),
                     JsonField(relogin.body, "/Credentials/SessionToken")};
    EXPECT_EQ(JsonField(client.SendSigned("GET", "v1/player", keys).body, "/fake"), "999.0")
        << "the fee was kept";
    for (int resend = 0; resend < 2; ++resend) {
        auto end = client.SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys,
                                     R"({"type":"END","score":1000})");
        ASSERT_EQ(end.status, 200) << end.body;
        EXPECT_EQ(JsonField(end.body, "/result"), "W");
    }
    EXPECT_EQ(JsonField(client.SendSigned("GET", "v1/player", keys).body, "/fake"), "1000.8") << "paid once";
}

}  // namespace
