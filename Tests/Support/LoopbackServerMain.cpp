// Runs the loopback back end alone, for trying the app or a client by hand:
//   LoopbackServer [--https-port N] [--wss-port N] [--files DIR] [--unknown-authority] [--wrong-host-name]
//                  [--write-settings FILE]
// Files under DIR are served at their relative paths; web sockets on any path echo what they get.
// --write-settings writes a settings override (for ZUV_SETTINGS) that points the app's API hosts of
// every environment and its content network at this server and trusts its test authority.
//
// The app against it, from the repository root:
//   cmake --build --preset dev --target LoopbackServer
//   build/dev/Tests/LoopbackServer --https-port 8443 --files Tests/Support/LoopbackContent
//       --write-settings /tmp/zuv-loopback.json &      (one command line)
//   ZUV_SETTINGS=/tmp/zuv-loopback.json ./zuv run
// Tests/Support/LoopbackContent holds the two start-up files of the default game in the sandbox
// environment and a "games/config" reply under /v1/.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "Engine/Codec/JsonRecord.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace {

std::string ContentType(const std::filesystem::path& path) {
    static const std::map<std::string, std::string> TYPES = {
        {".json", "application/json"}, {".txt", "text/plain"},  {".html", "text/html"},
        {".png", "image/png"},         {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},
        {".mp4", "video/mp4"},         {".webp", "image/webp"}, {".zip", "application/zip"},
    };
    auto it = TYPES.find(path.extension().string());
    return it == TYPES.end() ? "application/octet-stream" : it->second;
}

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "LoopbackServer: %s\nusage: LoopbackServer [--https-port N] [--wss-port N] [--files DIR] "
                 "[--unknown-authority] [--wrong-host-name] [--write-settings FILE]\n",
                 problem);
    return 2;
}

std::string JsonText(const std::string& text) {
    Engine::Json::Writer writer;
    writer.String(text);
    return writer.Take();
}

// The app's settings override for this server.
bool WriteSettings(const std::filesystem::path& file, const Tests::LoopbackBackEnd& backEnd) {
    std::string base = backEnd.BaseUrl();  // ends with "/"
    std::string host = JsonText(base.substr(0, base.size() - 1));
    std::string environment = "{ \"apiHost\": " + host + " }";
    std::string text = "{\n  \"ServerEndpoints\": { \"SAND_BOX\": " + environment +
                       ", \"PRODUCTION\": " + environment + ", \"BETA\": " + environment +
                       ", \"DEVELOPMENT\": " + environment +
                       " },\n  \"ContentNetwork\": { \"baseUrl\": " + JsonText(base) +
                       " },\n  \"TlsAuthorities\": { \"files\": [" + JsonText(backEnd.CaFile()) + "] }\n}\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

bool ParsePort(const char* text, std::uint16_t& port) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Tests::LoopbackBackEnd::Options options;
    std::filesystem::path files;
    std::filesystem::path settings;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--https-port" && hasValue) {
            if (!ParsePort(argv[++i], options.httpsPort)) return Usage("bad --https-port");
        } else if (arg == "--wss-port" && hasValue) {
            if (!ParsePort(argv[++i], options.wssPort)) return Usage("bad --wss-port");
        } else if (arg == "--files" && hasValue) {
            files = argv[++i];
            if (!std::filesystem::is_directory(files)) return Usage("--files is not a folder");
        } else if (arg == "--write-settings" && hasValue) {
            settings = argv[++i];
        } else if (arg == "--unknown-authority") {
            options.unknownAuthority = true;
        } else if (arg == "--wrong-host-name") {
            options.wrongHostName = true;
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }

    // Wait for the signal in main rather than in a handler; the server thread must not take it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::unique_ptr<Tests::LoopbackBackEnd> started;
    try {
        started = std::make_unique<Tests::LoopbackBackEnd>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "LoopbackServer: cannot start: %s\n", e.what());
        return 1;
    }
    Tests::LoopbackBackEnd& backEnd = *started;
    backEnd.RouteJson("GET", "/health", 200, R"({"ok":true})");
    backEnd.AcceptSockets("*", [](int, const Tests::LoopbackFrame& frame) { return std::vector{frame}; });
    int served = 0;
    if (!files.empty()) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(files)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string path = std::filesystem::relative(entry.path(), files).generic_string();
            path.insert(path.begin(), '/');
            backEnd.ServeFile(path, std::move(bytes), ContentType(entry.path()));
            ++served;
        }
    }
    if (!settings.empty() && !WriteSettings(settings, backEnd)) {
        std::fprintf(stderr, "LoopbackServer: cannot write %s\n", settings.c_str());
        return 1;
    }
    std::printf("https %s\nwss   %s\nca    %s\nfiles %d\n", backEnd.BaseUrl().c_str(),
                backEnd.WsUrl().c_str(), backEnd.CaFile().c_str(), served);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signals, &signal);
    backEnd.Stop();
    std::printf("stopped after %zu requests and %zu web sockets\n", backEnd.RequestCount(),
                backEnd.SocketCount());
    return 0;
}
