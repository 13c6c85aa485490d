/*
 * Gathers facts about the device and the run: a lasting random id, the user's language, the
 * platform, the hardware and the app version. The id, the platform override and the description
 * override share one mutex-guarded state object, while the other answers are worked out afresh on
 * each call. Describe pulls most of the pieces together and goes through Platform and
 * UniqueIdentifier, which take that same mutex, so it must not hold the lock while it calls them.
 * Language questions run from the environment to a two-letter code, and from the code to either an
 * English name or an enumeration value.
 */
#include "Engine/Device/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <span>
#include <thread>

#ifndef ZUV_APP_VERSION
// Used when the build defines no version of its own. A value passed in by the build has to be a
// string literal too, since AppVersion returns it as a std::string.
#define ZUV_APP_VERSION "0.0.0"
#endif

namespace Engine {
namespace {

// Sets both the amount of randomness and the stored length: 20 bytes become the 40 hex characters
// that ParseIdentifier insists on. Changing it makes ids already on disk fail that check and be
// replaced.
constexpr std::size_t ID_BYTES = 20;
constexpr const char* HEX_DIGITS = "0123456789abcdef";

// Everything here is read and written under the mutex. It is not recursive, so a method that holds
// it must not call another that locks it.
struct DeviceState {
    std::mutex mutex;
    // Empty means not loaded yet; UniqueIdentifier fills it on first use.
    std::string identifier;
    // Set only by SetPlatformForTests; without a value, Platform answers with the platform of the
    // build.
    std::optional<RuntimePlatform> platform;
    // Set only by SetDescriptionForTests; Describe does not store its own result here.
    std::optional<Device::Description> description;
};

// A function-local static is built on first use, and C++ makes that thread-safe, so callers need
// no set-up step.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// Fills the whole span in either case, so callers have no failure to handle. RAND_bytes reports
// success with 1 and nothing else, hence the exact comparison.
void RandomBytes(std::span<uint8_t> out) {
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) == 1) return;
    // The OpenSSL generator only fails when the system gives it no entropy at all.
    Debug::LogWarning("Device: the secure random source failed; using std::random_device");
    std::random_device device;
    // Each call to the device yields a wider number, of which the low eight bits are kept.
    for (uint8_t& byte : out) byte = static_cast<uint8_t>(device());
}

// Writes two lower-case characters per byte, high half first: 0xA7 gives "a7". UniqueIdentifier
// and NewGuid both rely on this fixed width.
std::string Hex(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += HEX_DIGITS[byte >> 4];
        text += HEX_DIGITS[byte & 0xf];
    }
    return text;
}

// The result is a view into the argument, so it must not outlive that text; the callers that keep
// it make a string of it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::size_t first = text.find_first_not_of(SPACE);
    // Text with nothing but white space ends here, which keeps npos out of the arithmetic below.
    // For " ab\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// The stored id in canonical form, or nullopt when the text is not one.
std::optional<std::string> ParseIdentifier(std::string_view text) {
    // UniqueIdentifier writes a newline after the id, so the text must be trimmed before its
    // length is tested.
    text = Trim(text);
    if (text.size() != ID_BYTES * 2) return std::nullopt;
    std::string id;
    for (char c : text) {
        // Upper-case digits are accepted but folded, so a file holding "AB..." and one holding
        // "ab..." give the same id.
        char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
        if (!((lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f'))) return std::nullopt;
        id += lower;
    }
    return id;
}

// Chosen by the preprocessor, so just one return is compiled in. The narrower Apple test has to
// stand before the plain __APPLE__ one, which would otherwise catch phones as well. Any target
// that matches no branch counts as Linux.
constexpr RuntimePlatform BuiltPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(__IPHONE_OS_VERSION_MIN_REQUIRED)
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

struct LanguageEntry {
    const char* code;
    const char* name;
};

// Keys are lower-case two-letter codes, the form LanguageCodeFromLocale returns. Several codes may
// share one name, as "nb", "nn" and "no" do, so a name can't be turned back into a single code.
constexpr LanguageEntry LANGUAGES[] = {
    {"af", "Afrikaans"},  {"am", "Amharic"},    {"ar", "Arabic"},    {"az", "Azerbaijani"},
    {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bn", "Bengali"},   {"bs", "Bosnian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},     {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"eo", "Esperanto"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},    {"fa", "Persian"},
    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},    {"ga", "Irish"},
    {"gl", "Galician"},   {"gu", "Gujarati"},   {"ha", "Hausa"},     {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"}, {"hy", "Armenian"},
    {"id", "Indonesian"}, {"ig", "Igbo"},       {"is", "Icelandic"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"jv", "Javanese"},   {"ka", "Georgian"},  {"kk", "Kazakh"},
    {"km", "Khmer"},      {"kn", "Kannada"},    {"ko", "Korean"},    {"ky", "Kyrgyz"},
    {"lo", "Lao"},        {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"mk", "Macedonian"},
    {"ml", "Malayalam"},  {"mn", "Mongolian"},  {"mr", "Marathi"},   {"ms", "Malay"},
    {"my", "Burmese"},    {"nb", "Norwegian"},  {"ne", "Nepali"},    {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pa", "Punjabi"},   {"pl", "Polish"},
    {"ps", "Pashto"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"si", "Sinhala"},    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"so", "Somali"},
    {"sq", "Albanian"},   {"sr", "Serbian"},    {"sv", "Swedish"},   {"sw", "Swahili"},
    {"ta", "Tamil"},      {"te", "Telugu"},     {"th", "Thai"},      {"tl", "Tagalog"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"ur", "Urdu"},      {"uz", "Uzbek"},
    {"vi", "Vietnamese"}, {"xh", "Xhosa"},      {"yi", "Yiddish"},   {"yo", "Yoruba"},
    {"zh", "Chinese"},    {"zu", "Zulu"},
};

// A file that can't be opened leaves the line empty, so callers see a missing file and a blank
// first line alike.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return std::string(Trim(line));
}

}  // namespace

std::string Device::UniqueIdentifier() {
    DeviceState& s = State();
    // Held through the file read and write as well, so two threads asking at once can't create two
    // different ids.
    std::lock_guard lock(s.mutex);
    if (!s.identifier.empty()) return s.identifier;

    if (std::optional<std::string> stored = DataFolder::ReadText(ID_FILE_NAME)) {
        // Text that fails the check is treated like a missing file, apart from the warning:
        // control falls through and a new id overwrites it.
        if (std::optional<std::string> id = ParseIdentifier(*stored)) {
            s.identifier = *id;
            return s.identifier;
        }
        Debug::LogWarning("Device: the stored device id in " + DataFolder::Resolve(ID_FILE_NAME) +
                          " is damaged; replacing it with a new one");
    }

    std::array<uint8_t, ID_BYTES> bytes{};
    RandomBytes(bytes);
    std::string id = Hex(bytes);
    // A failed write is not fatal. The id is still kept in memory below, so it stays the same for
    // the rest of this run.
    if (!DataFolder::WriteFileAtomic(ID_FILE_NAME, std::string_view(id + "\n"))) {
        Debug::LogWarning("Device: the new device id could not be kept; the next run will make another");
    }
    s.identifier = std::move(id);
    return s.identifier;
}

// Clears only the copy in memory and leaves the file alone, so a test can check that the id
// survives a reload.
void Device::ResetIdentifierForTests() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.identifier.clear();
}

std::string Device::LanguageCodeFromLocale(std::string_view locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" and "pt-BR" both give "pt". With no separator,
    // find_first_of returns npos and substr keeps the whole text.
    std::string_view name = locale.substr(0, locale.find_first_of("_-.@"));
    // The C locale speaks English; "C.UTF-8" is the same locale with another character set.
    if (name == "C" || name == "POSIX") return "en";
    // Longer names such as "fil" are refused rather than cut to two letters, which could name
    // another language. The empty result tells SystemLanguageCode to look further.
    if (name.size() != 2) return {};
    std::string code;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        code += c;
    }
    // Codes withdrawn from ISO 639-1 that old systems still report.
    if (code == "iw") return "he";
    if (code == "in") return "id";
    if (code == "ji") return "yi";
    return code;
}

std::string Device::SystemLanguageCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one gets its turn.
        if (value == nullptr || *value == '\0') continue;
        std::string_view list(value);
        // LANGUAGE is a colon-separated list of preferences; the others hold a single locale.
        std::string_view separators = std::string_view(variable) == "LANGUAGE" ? ":" : "";
        std::size_t start = 0;
        while (start <= list.size()) {
            // Without a separator the whole value is one entry, and start then moves past the end,
            // which stops the loop after one pass. For LANGUAGE=":de_DE:en" the first entry is
            // empty and gives no code; the second, from index 1 to 6, gives "de".
            std::size_t end = separators.empty() ? list.size() : list.find(':', start);
            if (end == std::string_view::npos) end = list.size();
            std::string code = LanguageCodeFromLocale(list.substr(start, end - start));
            // The first usable entry ends the whole search. "C" counts as usable because it maps
            // to "en", so LC_ALL=C hides whatever LANG says.
            if (!code.empty()) return code;
            start = end + 1;
        }
    }
    return "en";
}

// The comparison is exact, so "PT" gives "Unknown" while "pt" gives "Portuguese".
std::string Device::LanguageName(std::string_view code) {
    for (const LanguageEntry& entry : LANGUAGES) {
        if (code == entry.code) return entry.name;
    }
    return "Unknown";
}

// Many codes to one value: "sr", "hr", "bs" and "sh" all give SerboCroatian. A bare "zh" carries
// no script, so it gives Chinese and never the simplified or traditional value.
SystemLanguage Device::SystemLanguageFromCode(std::string_view code) {
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Entry ENTRIES[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    };
    for (const Entry& entry : ENTRIES)
        if (code == entry.code) return entry.language;
    return SystemLanguage::Unknown;
}

SystemLanguage Device::CurrentSystemLanguage() {
    return SystemLanguageFromCode(SystemLanguageCode());
}

std::string Device::SystemLanguageName() {
    return LanguageName(SystemLanguageCode());
}

RuntimePlatform Device::Platform() {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    // The test override wins over the compiled-in platform.
    return s.platform.value_or(BuiltPlatform());
}

void Device::SetPlatformForTests(std::optional<RuntimePlatform> platform) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.platform = platform;
}

// Asks Platform rather than BuiltPlatform, so a test override changes this answer too.
bool Device::IsMobilePlatform() {
    RuntimePlatform platform = Platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

std::string_view Device::PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
    }
    // Reached only by a value outside the enumeration. Having no default case lets the compiler
    // warn when a new enumerator lacks a name.
    return "Unknown";
}

std::string Device::AppVersion() {
    return ZUV_APP_VERSION;
}

std::string Device::OperatingSystem() {
    utsname info{};
    if (::uname(&info) != 0) return "Unknown";
    return std::string(info.sysname) + " " + info.release;
}

// Tries the firmware tables that Linux exposes under /sys first and falls back to uname when they
// give no product name. A vendor without a product is not used.
std::string Device::DeviceModel() {
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty()) {
        // Avoids saying the vendor twice: "Acme" with "Acme X1" stays "Acme X1", while "Acme" with
        // "X1" becomes "Acme X1".
        if (vendor.empty() || product.starts_with(vendor)) return product;
        return vendor + " " + product;
    }
    utsname info{};
    if (::uname(&info) == 0 && info.machine[0] != '\0') return info.machine;
    return "Unknown";
}

std::string Device::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    RandomBytes(bytes);
    // Keeps the low four bits and sets the high ones: 0xE7 becomes 0x47. Byte 6 starts at hex
    // character 12, so the third group always begins with "4".
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Only the top two bits are fixed, so 0xFF becomes 0xBF and the fourth group begins with 8, 9,
    // a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    std::string hex = Hex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

namespace {

// The first "model name" of /proc/cpuinfo, the processor's marketing name.
std::string ProcessorName() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests for a prefix without scanning the rest of the line.
        if (line.rfind("model name", 0) != 0) continue;
        std::size_t colon = line.find(':');
        if (colon != std::string::npos) return std::string(Trim(std::string_view(line).substr(colon + 1)));
    }
    return {};
}

// Returns 0 when sysconf can't tell either number. The product is taken in long long because it
// can exceed a 32-bit long: 4194304 pages of 4096 bytes give 16384 megabytes.
int MemoryMegabytes() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

Device::Description Device::Describe() {
    {
        // The inner block releases the lock before the facts are gathered. IsMobilePlatform and
        // UniqueIdentifier lock the same mutex, and holding it here would deadlock.
        DeviceState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.description) return *s.description;
    }
    Description d;
    d.operatingSystem = OperatingSystem();
    d.deviceModel = DeviceModel();
    d.deviceType = IsMobilePlatform() ? "Handheld" : "Desktop";
    d.uniqueIdentifier = UniqueIdentifier();
    // Follows the build, not the test override: with Android set on a Linux build, deviceType says
    // "Handheld" and the family is still "Linux".
    switch (BuiltPlatform()) {
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::Android:
            d.operatingSystemFamily = "Linux";
            break;
        case RuntimePlatform::WindowsPlayer:
            d.operatingSystemFamily = "Windows";
            break;
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::IPhonePlayer:
            d.operatingSystemFamily = "MacOSX";
            break;
    }
    // The standard library returns 0 here when it can't tell the count.
    d.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    d.processorType = ProcessorName();
    d.systemMemorySize = MemoryMegabytes();
    return d;
}

void Device::SetDescriptionForTests(std::optional<Description> description) {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    s.description = std::move(description);
}

}  // namespace Engine
