#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// The system's file picker: one pick at a time. The answer comes on the main loop when the sheet
// closes: the picked file's path, or an empty path when the person cancelled. On a desktop the
// sheet is a labelled panel that offers the files saved through the export dialog.
class FilePicker {
public:
    using PathAnswer = std::function<void(const std::string& path)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        // A file whose name ends in `extension` (".json"); the sheet is open until the answer.
        virtual void PickFile(const std::string& extension, PathAnswer answer) = 0;
        virtual bool IsBusy() const = 0;
    };

    // False (nothing opened, no answer) while another pick is open or no application runs.
    static bool PickFile(const std::string& extension, PathAnswer answer);
    static bool IsBusy();

    // None: back to the platform's own (the desktop panel).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

// The system's export dialog: hands a file to the person, who saves or shares it, or cancels.
// The answer (true: completed) comes on the main loop. On a desktop it is a labelled panel whose
// save copies the file into ExportFolder().
class FileExport {
public:
    using DoneAnswer = std::function<void(bool completed)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void ExportFile(const std::string& path, DoneAnswer answer) = 0;
    };

    // Without an application or a readable file the answer is a cancel, on the main loop.
    static void ExportFile(const std::string& path, DoneAnswer answer);

    // Where the desktop's dialog saves, inside the data folder; the desktop picker offers its files.
    static std::string ExportFolder();

    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
