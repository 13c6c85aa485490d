// The local back end alone:
//   ZuvBackEnd [--data DIR] [--assets DIR] [--https-port N] [--wss-port N] [--ready-file FILE]
// It listens on 127.0.0.1 only (free ports unless given), prints where, and writes the app's settings
// override (app-settings.json) to its data folder; --ready-file names a file that gets that path
// once the ports are open. Ctrl+C or SIGTERM stops it; every committed change is in the database.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Engine/Storage/DataFolder.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

int Usage(const char* problem) {
    std::fprintf(
        stderr,
        "ZuvBackEnd: %s\nusage: ZuvBackEnd [--data DIR] [--assets DIR] [--https-port N] [--wss-port N] "
        "[--ready-file FILE]\n"
        "  --data DIR        the back end's folder (default: the app's data folder + /backend)\n"
        "  --assets DIR      the start-up files (default: Assets/BackEnd of the source tree)\n"
        "  --https-port N    the API port (default: a free one)\n"
        "  --wss-port N      the push-channel port (default: a free one)\n"
        "  --ready-file FILE written with the app's settings path once the back end listens\n",
        problem);
    return 2;
}

bool ParsePort(const char* text, std::uint16_t& port) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

std::filesystem::path DefaultAssets() {
    if (const char* assets = std::getenv("ZUV_ASSETS_DIR"); assets && *assets)
        return std::filesystem::path(assets) / "BackEnd";
    return ZUV_BACKEND_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    BackEnd::LocalBackEnd::Options options;
    std::string readyFile;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            Usage("runs the local back end");
            return 0;
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assetsFolder = argv[++i];
        } else if (arg == "--https-port" && hasValue) {
            if (!ParsePort(argv[++i], options.httpsPort)) return Usage("--https-port takes a port number");
        } else if (arg == "--wss-port" && hasValue) {
            if (!ParsePort(argv[++i], options.wssPort)) return Usage("--wss-port takes a port number");
        } else if (arg == "--ready-file" && hasValue) {
            readyFile = argv[++i];
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    if (options.dataFolder.empty())
        options.dataFolder = std::filesystem::path(Engine::DataFolder::Path()) / "backend";
    if (options.assetsFolder.empty()) options.assetsFolder = DefaultAssets();

    std::string error;
    auto backEnd = BackEnd::LocalBackEnd::Start(options, error);
    if (!backEnd) {
        std::fprintf(stderr, "ZuvBackEnd: cannot start: %s\n", error.c_str());
        return 1;
    }
    auto settings = backEnd->WriteAppSettings(error);
    if (!settings) {
        std::fprintf(stderr, "ZuvBackEnd: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf(
        "ZuvBackEnd: API on %s, push channel on %s\nZuvBackEnd: data in %s\n"
        "ZuvBackEnd: the app's settings: ZUV_SETTINGS=%s\n",
        backEnd->ApiHost().c_str(), backEnd->WsUrl().c_str(), options.dataFolder.c_str(), settings->c_str());
    std::fflush(stdout);
    if (!readyFile.empty()) {
        std::filesystem::path temporary = readyFile + ".tmp";
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << settings->string() << "\n";
        std::error_code ec;
        std::filesystem::rename(temporary, readyFile, ec);
        if (ec) std::fprintf(stderr, "ZuvBackEnd: cannot write %s\n", readyFile.c_str());
    }
    // The server runs on its own thread; this one only waits for a signal.
    while (!g_stop) ::pause();
    backEnd->Stop();
    std::printf("ZuvBackEnd: stopped\n");
    return 0;
}
