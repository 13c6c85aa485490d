#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The in-app log console a tester opens on the device. It keeps the recent log lines from the
// moment it is prepared; on a desktop opening it shows them in a plain panel with a close button.
class LogConsole {
public:
    static constexpr std::size_t KEPT_LINES = 40;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Open(const std::vector<std::string>& lines) = 0;
    };

    // Starts keeping lines (once per application).
    static void Prepare();
    static void Open();
    // The kept lines, oldest first.
    static std::vector<std::string> RecentLines();

    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
