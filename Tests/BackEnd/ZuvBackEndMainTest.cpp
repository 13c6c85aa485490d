/*
 * Runs the back end and the app as separate processes, so that kills, restarts, folder modes and
 * exit codes are real ones. Two tests sign players in over HTTP, kill the back end, start a second
 * one on the same data folder and check that what was answered is still there. The app tests go
 * through AppProcess, which gives the binary its own data folder and settings, collects its output
 * in log and lets a test wait for given lines. Stop and Wait read the pipe to its end before they
 * wait for the exit.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/BackEndProcess.h"
#include "Tests/Support/ScratchFolder.h"

// POSIX leaves this declaration to the program; AppProcess copies the variables for the app from
// it.
extern char** environ;

namespace {

using Tests::BackEndKeys;
using Tests::BackEndProcess;
using Tests::JsonField;
namespace fs = std::filesystem;

constexpr const char* DEVICE_INFO = R"({"deviceUniqueIdentifier":"device-1"})";

// A file that cannot be opened reads as an empty text, so the caller's check on the content fails
// instead of an exception being thrown.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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
        // A GET that changes state: it starts a match and takes the fee, which the balance after
        // the restart must show.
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
    // Both sends must report the win, but only one may pay: 999.0 + 1.8 = 1000.8, while two
    // payments would give 1002.6.
    for (int resend = 0; resend < 2; ++resend) {
        auto end = client.SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys,
                                     R"({"type":"END","score":1000})");
        ASSERT_EQ(end.status, 200) << end.body;
        EXPECT_EQ(JsonField(end.body, "/result"), "W");
    }
    EXPECT_EQ(JsonField(client.SendSigned("GET", "v1/player", keys).body, "/fake"), "1000.8") << "paid once";
}

TEST(ZuvBackEndMainTest, AKillInTheMiddleOfABurstLosesNoAcknowledgedChange) {
    constexpr int PLAYERS = 6;
    // Counts both kinds of answer. A match gives one for its bet and then one for its end, so 60
    // answers mean at least 30 started matches.
    constexpr int ACKNOWLEDGED_BEFORE_KILL = 60;
    Engine::Testing::ScratchFolder scratch;
    const fs::path data = scratch.Path() / "backend";
    struct Player {
        BackEndKeys keys;
        // An id goes in only after a 200. A request cut off by the kill is not recorded, since its
        // change may or may not have been stored.
        std::vector<std::string> started, ended;  // acknowledged: a fee taken, a match settled
    };
    // Sized once and never grown, because each thread holds a reference to its element.
    std::vector<Player> players(PLAYERS);
    {
        BackEndProcess first(data);
        ASSERT_FALSE(first.apiHost.empty()) << "the back end did not start";
        const auto client = first.Client();
        for (int i = 0; i < PLAYERS; ++i) {
            auto account = client.Send("POST", "v1/auth/vederire/id",
                                       R"({"nickname":"Burst)" + std::to_string(i) + R"("})",
                                       {{"x-wyf-device-info", R"({"deviceUniqueIdentifier":"burst-)" +
                                                                  std::to_string(i) + R"("})"}});
            ASSERT_EQ(account.status, 200) << account.body << account.error;
            players[i].keys = {JsonField(account.body, "/Credentials/AccessKeyId"),
                               JsonField(account.body, "/Credentials/SecretKey"),
                               JsonField(account.body, "/Credentials/SessionToken")};
        }
        std::mutex mutex;
        std::condition_variable changed;
        int acknowledged = 0, finished = 0;
        std::vector<std::thread> burst;
        for (Player& player : players)
            burst.emplace_back([&] {
                for (;;) {
                    auto bet = client.SendSigned("GET", "v1/player/matches/bet/practice-1", player.keys);
                    // The loop has no end of its own: a request that does not get 200, as happens
                    // once the process is dead, stops the thread.
                    if (bet.status != 200) break;
                    const std::string id = JsonField(bet.body, "/id");
                    {
                        std::lock_guard lock(mutex);
                        player.started.push_back(id);
                        ++acknowledged;
                    }
                    changed.notify_all();
                    auto end = client.SendSigned("POST", "v1/player/matches/" + id + "/event", player.keys,
                                                 R"({"type":"END","score":1000})");
                    if (end.status != 200) break;
                    {
                        std::lock_guard lock(mutex);
                        player.ended.push_back(id);
                        ++acknowledged;
                    }
                    changed.notify_all();
                }
                std::lock_guard lock(mutex);
                // Lets the wait below end even when all threads stop before 60 answers have come.
                ++finished;
                changed.notify_all();
            });
        {
            std::unique_lock lock(mutex);
            changed.wait(lock,
                         [&] { return acknowledged >= ACKNOWLEDGED_BEFORE_KILL || finished == PLAYERS; });
        }
        // No shutdown: requests are in flight, some acknowledged, some not.
        first.Kill();
        // Joins only after the kill, since a healthy back end would keep the threads looping. The
        // assertion comes later still: leaving the test with a joinable thread would terminate the
        // program.
        for (auto& t : burst) t.join();
        ASSERT_GE(acknowledged, ACKNOWLEDGED_BEFORE_KILL) << "the burst ended before the kill";
    }
    BackEndProcess second(data);
    ASSERT_FALSE(second.apiHost.empty()) << "the back end did not restart";
    const auto client = second.Client();
    // Uses the keys handed out before the kill, without a new sign-in: the second process must
    // accept them too.
    for (const Player& player : players) {
        for (const std::string& id : player.started)
            EXPECT_EQ(client.SendSigned("GET", "v1/player/matches/" + id, player.keys).status, 200)
                << "an acknowledged match is there: " << id;
        for (const std::string& id : player.ended)
            EXPECT_NE(JsonField(client.SendSigned("GET", "v1/player/matches/" + id, player.keys).body,
                                "/players/0/result"),
                      "")
                << "an acknowledged settlement is there: " << id;
    }
}

TEST(ZuvBackEndMainTest, DataMakesANewFolderTheOwnersAloneAndKeepsTheModeOfOneThatIsThere) {
    Engine::Testing::ScratchFolder scratch;
    const fs::path existing = scratch.Path() / "shared";
    fs::create_directories(existing);
    const fs::perms shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    // Set explicitly, because the mode create_directories gives depends on the umask. This is
    // 0755, not the 0700 expected of a new folder, so a back end that tightened every folder would
    // fail the first row.
    fs::permissions(existing, shared);
    const struct {
        fs::path folder;
        fs::perms mode;
    } rows[] = {
        {existing, shared},
        {scratch.Path() / "made" / "backend", fs::perms::owner_all},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder.string());
        BackEndProcess backEnd(row.folder);
        ASSERT_FALSE(backEnd.apiHost.empty()) << "the back end did not start";
        EXPECT_EQ(fs::status(row.folder).permissions() & fs::perms::mask, row.mode);
    }
}

// The app binary as `./zuv run --headless --verbose` starts it, its log read as it comes.
class AppProcess {
public:
    // Puts the app's standard output and error on one pipe. When the pipe or the process cannot be
    // made, m_pid stays 0 and the caller notices it as WaitForLines returns false.
    AppProcess(const fs::path& dataFolder, const std::string& settingsFile,
               std::vector<std::string> args = {ZUV_APP_EXE, "--headless", "--verbose", "--frames",
                                                "1000000"}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_out = fds[0];
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            // Inherited values are left out, so that the entries added below are the only ones of
            // their names.
            if (entry.starts_with("ZUV_DATA_DIR=") || entry.starts_with("ZUV_SETTINGS=")) continue;
            env.push_back(entry);
        }
        env.push_back("ZUV_DATA_DIR=" + dataFolder.string());
        env.push_back("ZUV_SETTINGS=" + settingsFile);
        // The pointers lead into the strings of env, so env must be complete first: a later
        // push_back could move them.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // The default frame bound is far beyond what the sign-in takes; the test ends the run once the
        // lines came.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The child gets the write end as 1 and 2 and drops the read end. The parent closes its
        // own write end after the spawn; if it stayed open, read would never report the end of the
        // log and Drain would block.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // After a failed spawn the value of m_pid is unspecified, so it is set back to 0, which
        // the other methods take for no process.
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
    }
    ~AppProcess() {
        Stop();
        // Still open only when there was no process to stop; otherwise Drain has closed it.
        if (m_out >= 0) ::close(m_out);
    }

    // Reads the log until every line is in it or the app ends; the bound only stops a broken run.
    bool WaitForLines(const std::vector<std::string>& lines) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (;;) {
            bool all = true;
            // Searches the whole log each time, so the lines may come in any order and one split
            // between two reads is still found.
            for (const auto& line : lines) all = all && log.find(line) != std::string::npos;
            if (all) return true;
            if (m_out < 0 || std::chrono::steady_clock::now() >= end) return false;
            pollfd p{m_out, POLLIN, 0};
            // Waits a second at most, so the time limit is checked even while the app writes
            // nothing.
            if (::poll(&p, 1, 1000) <= 0) continue;
            char buffer[4096];
            ssize_t n = ::read(m_out, buffer, sizeof buffer);
            if (n <= 0) return false;
            log.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // The exit status of a run that ends by itself.
    int Wait() {
        if (m_pid) {
            // Reads to the end first: an app blocked on a full pipe would never exit, and waitpid
            // would not return.
            Drain();
            waitpid(m_pid, &m_status, 0);
            m_pid = 0;
        }
        // -1 stands for a run ended by a signal. m_status is kept, so a second call gives the same
        // answer.
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }
    // Ctrl+C: the app stops at the end of its frame.
    int Stop() {
        // Makes a second call harmless, such as the destructor's after a test's own Stop. With
        // m_pid at 0 the kill below would signal the test's whole process group. The result is the
        // raw wait status, not the exit code that Wait gives.
        if (!m_pid) return m_status;
        ::kill(m_pid, SIGTERM);
        // Its signal handler lets a blocked write resume: a full pipe would hold it forever.
        Drain();
        waitpid(m_pid, &m_status, 0);
        m_pid = 0;
        return m_status;
    }

    std::string log;

private:
    // Reads the rest of the log until the app closes its end.
    void Drain() {
        if (m_out < 0) return;
        char buffer[4096];
        for (;;) {
            ssize_t n = ::read(m_out, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            log.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(m_out);
        // Marks it closed, so the destructor does not close a number that may by then belong to
        // another file.
        m_out = -1;
    }

    pid_t m_pid = 0;
    int m_out = -1;
    int m_status = 0;
};

TEST(ZuvBackEndMainTest, TheAppOnAFreshDataFolderOpensTheOnboardingAndASecondRunComesBackToIt) {
    Engine::Testing::ScratchFolder scratch;
    BackEndProcess backEnd(scratch.Path() / "backend");
    ASSERT_FALSE(backEnd.apiHost.empty()) << "the back end did not start";
    const std::string settingsFile = (scratch.Path() / "backend" / "app-settings.json").string();
    {
        AppProcess app(scratch.Path(), settingsFile);
        // A new device: the lobby under the onboarding, which proposes the guest profile.
        EXPECT_TRUE(app.WaitForLines({"UIManager: lobby deployed; open view: Layout play",
                                      "Tutorial: step TransparentLoginNewAvatar",
                                      "PopsManager: open \"Profile Tutorial\""}))
            << app.log;
        EXPECT_EQ(app.log.find("[error]"), std::string::npos) << app.log;
        app.Stop();
    }
    // Read after Stop, when the app can add no more lines.
    EXPECT_NE(ReadText(scratch.Path() / "zuv.log").find("UIManager: lobby deployed; open view: Layout play"),
              std::string::npos)
        << "the run's lines are in the log file of its data folder";
    // Nobody took the profile: the next run, on the stored onboarding id, begins it again.
    AppProcess again(scratch.Path(), settingsFile);
    EXPECT_TRUE(again.WaitForLines({"UIManager: player id stored: no", "Tutorial: step TransparentLoginNewAvatar",
                                    "PopsManager: open \"Profile Tutorial\""}))
        << again.log;
    EXPECT_EQ(again.log.find("[error]"), std::string::npos) << again.log;
}

TEST(ZuvBackEndMainTest, AMissingAuthorityFileIsAnErrorAndTheLastFrameCanBeSaved) {
    Engine::Testing::ScratchFolder scratch;
    const std::string missing = (scratch.Path() / "no-such-authority.pem").string();
    scratch.Write("settings.json", R"({"TlsAuthorities":{"files":[")" + missing + R"("]}})");
    const std::string shot = (scratch.Path() / "last-frame.png").string();
    // Three frames and no --verbose: the run ends by itself, so Wait gives its exit code, and the
    // console carries the short log.
    AppProcess app(scratch.Path() / "data", (scratch.Path() / "settings.json").string(),
                   {ZUV_APP_EXE, "--headless", "--frames", "3", "--screenshot", shot});
    app.WaitForLines({"zuv: stopped"});
    // The missing authority file is logged as an error but does not make the run fail.
    EXPECT_EQ(app.Wait(), 0) << app.log;
    EXPECT_NE(app.log.find("no-such-authority.pem (setting TlsAuthorities) does not exist"),
              std::string::npos)
        << app.log;
    EXPECT_EQ(app.log.find("trusting the certificate authority"), std::string::npos) << app.log;
    // Without --verbose the console keeps to warnings, errors and the start-up lines; the file has all.
    EXPECT_EQ(app.log.find("Window: headless as asked"), std::string::npos) << app.log;
    EXPECT_NE(app.log.find("zuv: running headless"), std::string::npos) << app.log;
    const std::string file = ReadText(scratch.Path() / "data" / "zuv.log");
    EXPECT_NE(file.find("Window: headless as asked"), std::string::npos) << file;
    EXPECT_NE(file.find("[error] zuv: the certificate authority file"), std::string::npos) << file;
    std::string png = ReadText(shot);
    // A hex escape takes in all hex digits that follow; this one ends after 89 because P is not
    // one.
    EXPECT_TRUE(png.starts_with("\x89PNG")) << "no PNG at " << shot;

    AppProcess help(scratch.Path() / "data", "", {ZUV_APP_EXE, "--help"});
    help.WaitForLines({"--screenshot FILE"});
    // No frame limit is given here: --help must end the run by itself, or Wait would not return.
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_NE(help.log.find("--headless"), std::string::npos);
    EXPECT_NE(help.log.find("--verbose"), std::string::npos);
}

}  // namespace
