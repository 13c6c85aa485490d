// Requests a player with a local account could send to take what is not theirs or to wear the
// server down: each is refused, and nothing moves.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

class AttackTest : public Tests::LocalBackEndFixture {
protected:
    // The player's balances as the app reads them ("real", "fake"), in the record's own text.
    struct Balances {
        std::string real;
        std::string practice;
        bool operator==(const Balances&) const = default;
    };
    Balances BalancesOf(const Tests::BackEndAccount& account) {
        auto reply = client->SendSigned("GET", "v1/player", account.keys);
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {Tests::JsonField(reply.body, "/real"), Tests::JsonField(reply.body, "/fake")};
    }
};

// A server that stays up

// The lines the back end logs, waited on as they come.
class LogLines {
public:
    // The sink owns what it writes to: the log may still call it after RemoveSink returns.
    LogLines() : m_shared(std::make_shared<Shared>()) {
        m_sink = Engine::Debug::AddSink([shared = m_shared](Engine::LogType, std::string_view line) {
            {
                std::lock_guard lock(shared->mutex);
                shared->lines.emplace_back(line);
            }
            shared->changed.notify_all();
        });
    }
    ~LogLines() { Engine::Debug::RemoveSink(m_sink); }
    // The bound only stops a broken server from hanging the test.
    bool WaitFor(const std::string& fragment) {
        std::unique_lock lock(m_shared->mutex);
        return m_shared->changed.wait_for(lock, std::chrono::seconds(30),
                                          [&] { return CountLocked(fragment) > 0; });
    }
    int Count(const std::string& fragment) {
        std::lock_guard lock(m_shared->mutex);
        return CountLocked(fragment);
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> lines;
    };
    int CountLocked(const std::string& fragment) const {
        return static_cast<int>(
            std::count_if(m_shared->lines.begin(), m_shared->lines.end(),
                          [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
    }
    std::shared_ptr<Shared> m_shared;
    int m_sink = 0;
};

// The start-up files as shipped, and a content folder with a sub-folder and links in and out of it.
class StaysUpAttackTest : public AttackTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path assets = scratch.Path() / "assets";
        fs::create_directories(assets / "Content");
        for (const auto& entry : fs::directory_iterator(ZUV_BACKEND_ASSETS_DIR))
            if (entry.path().filename() != "Content")
                fs::create_symlink(entry.path(), assets / entry.path().filename());
        scratch.Write("assets/Content/folder/inside.json", R"({"inside":true})");
        scratch.Write("outside/secret.json", R"({"secret":true})");
        fs::create_symlink(scratch.Path() / "outside" / "secret.json", assets / "Content" / "leak.json");
        fs::create_symlink(scratch.Path() / "outside", assets / "Content" / "away");
        fs::create_symlink("folder/inside.json", assets / "Content" / "link.json");
        AttackTest::SetUp();
    }
    void Configure(BackEnd::LocalBackEnd::Options& options) override {
        options.assetsFolder = scratch.Path() / "assets";
        // The flood below comes from one address: the cap per client must not be what saves the server.
        options.connections.connectionsPerClient = 1000;
    }
};

TEST_F(StaysUpAttackTest, FourHundredIdleConnectionsThenANormalRequestThatSucceeds) {
    const Tests::BackEndAccount account = QuickAccount();
    const Balances before = BalancesOf(account);
    LogLines log;
    // The sockets are made while descriptors are plenty; the limit then leaves the server a few, so
    // that its accepts fail with "too many open files".
    struct Sockets {
        std::vector<int> fds;
        ~Sockets() {
            for (int fd : fds) ::close(fd);
        }
    } idle;
    for (int i = 0; i < 400; ++i) {
        idle.fds.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ASSERT_GE(idle.fds.back(), 0);
    }
    {
        struct DescriptorLimit {
            rlimit saved{};
            explicit DescriptorLimit(rlim_t soft) {
                ::getrlimit(RLIMIT_NOFILE, &saved);
                rlimit lowered = saved;
                lowered.rlim_cur = soft;
                ::setrlimit(RLIMIT_NOFILE, &lowered);
            }
            ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved); }
        } limit(static_cast<rlim_t>(*std::max_element(idle.fds.begin(), idle.fds.end()) + 8));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(backEnd->HttpsPort());
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        for (int fd : idle.fds) ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ASSERT_TRUE(log.WaitFor("accept failed")) << "the server never ran out of descriptors";
    }
    // Descriptors are back, the idle connections still open: the server accepts again and serves.
    EXPECT_EQ(BalancesOf(account), before);
    EXPECT_EQ(log.Count("accept failed"), 1) << "noted once, however often it tried";
}

TEST_F(StaysUpAttackTest, ContentIsARegularFileUnderItsFolderOrNothing) {
    const struct {
        const char* path;
        long status;
    } rows[] = {
        {"cdn/folder", 404},
        {"cdn/folder/", 404},
        {"cdn/.", 404},
        {"cdn/away", 404},
        {"cdn/away/secret.json", 404},
        {"cdn/leak.json", 404},
        {"cdn/folder/inside.json", 200},
        {"cdn/link.json", 200},
    };
    for (const auto& row : rows) {
        auto reply = client->Send("GET", row.path);
        EXPECT_EQ(reply.status, row.status) << row.path << ": " << reply.body;
        EXPECT_EQ(reply.body.find("secret"), std::string::npos) << row.path;
        if (row.status == 404) {
            EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << row.path;
        } else {
            EXPECT_EQ(Tests::JsonField(reply.body, "/inside"), "true") << row.path;
        }
    }
}

TEST_F(StaysUpAttackTest, AMethodNoRouteTakesIs405) {
    const Tests::BackEndAccount account = QuickAccount();
    const Balances before = BalancesOf(account);
    const struct {
        const char* method;
        const char* path;
    } rows[] = {
        {"BREW", "v1/player"},
        {"PATCH", "v1/player"},
        {"DELETE", "v1/player"},  // a route that takes GET and PUT
        {"BREW", "cdn/folder/inside.json"},
    };
    for (const auto& row : rows) {
        auto reply = client->SendSigned(row.method, row.path, account.keys);
        EXPECT_EQ(reply.status, 405) << row.method << " " << row.path << ": " << reply.body;
        EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << row.method << " " << row.path;
    }
    EXPECT_EQ(BalancesOf(account), before);
}

}  // namespace
