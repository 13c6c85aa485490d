#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Tests/BackEnd/BackEndClient.h"

extern char** environ;

namespace Tests {

// The ZuvBackEnd executable on a data folder, killed without warning when the test says so.
class BackEndProcess {
public:
    explicit BackEndProcess(const std::filesystem::path& data) {
        std::filesystem::path ready = data.parent_path() / ("ready-" + std::to_string(++s_runs));
        std::vector<std::string> args = {ZUV_BACKEND_EXE,        "--data",       data.string(), "--assets",
                                         ZUV_BACKEND_ASSETS_DIR, "--ready-file", ready.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) m_pid = 0;
        // It writes the file once its ports are open; the bound only stops a broken run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // A short pause between looks leaves the cores to the starting back end on a busy machine.
        while (m_pid && !std::filesystem::exists(ready) && std::chrono::steady_clock::now() < end &&
               Running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace Tests
