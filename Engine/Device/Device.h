#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

// The device languages the engine tells apart, in the engine's order: the app maps them by position,
// and every language after ChineseTraditional is one it does not know.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    Hindi,
};

// Facts about the device the app runs on.
class Device {
public:
    static constexpr const char* ID_FILE_NAME = "device-id";

    // 40 lower-case hex characters made once from a random source and kept in the data folder,
    // so every later run gives the same value. A damaged file is replaced by a new id.
    static std::string UniqueIdentifier();
    // Forgets the id held in memory, as a restart would; the next call reads the file again.
    static void ResetIdentifierForTests();

    // Two-letter ISO 639-1 code from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order of
    // precedence; "en" when none names a language or the locale is "C"/"POSIX".
    static std::string SystemLanguageCode();
    // English name of SystemLanguageCode(), such as "Spanish"; "Unknown" outside the table.
    static std::string SystemLanguageName();
    // The code one locale string names ("pt_BR.UTF-8" gives "pt"); empty when it names none.
    static std::string LanguageCodeFromLocale(std::string_view locale);
    static std::string LanguageName(std::string_view code);
    // The device language as the engine's enumeration names it: SystemLanguageCode() mapped by
    // SystemLanguageFromCode.
    static SystemLanguage CurrentSystemLanguage();
    // Unknown for a code the enumeration has no entry for.
    static SystemLanguage SystemLanguageFromCode(std::string_view code);

    static RuntimePlatform Platform();
    // Lets tests take the mobile paths of the app; nullopt restores the real platform.
    static void SetPlatformForTests(std::optional<RuntimePlatform> platform);
    static bool IsMobilePlatform();
    static std::string_view PlatformName(RuntimePlatform platform);

    static std::string AppVersion();
    // Kernel name and release, e.g. "Linux 6.1.0".
    static std::string OperatingSystem();
    // Hardware vendor and model where the system tells them, else the machine architecture.
    static std::string DeviceModel();
    // A random version-4 GUID: 36 characters, lower-case hex, hyphenated 8-4-4-4-12.
    static std::string NewGuid();

    // The hardware facts the server is told with each request. Empty text or 0 where the
    // system does not tell.
    struct Description {
        std::string operatingSystem;
        std::string deviceModel;
        std::string deviceType;  // "Handheld" on a phone, "Desktop" elsewhere
        std::string uniqueIdentifier;
        std::string operatingSystemFamily;  // "Linux", "Windows", "MacOSX", "Other"
        int processorCount = 0;
        std::string processorType;
        int systemMemorySize = 0;  // megabytes
    };
    static Description Describe();
    // Lets tests stand in another device; nullopt restores the real one.
    static void SetDescriptionForTests(std::optional<Description> description);
};

}  // namespace Engine
