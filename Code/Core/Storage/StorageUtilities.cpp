#include "Code/Core/Storage/StorageUtilities.h"

#include <nlohmann/json.hpp>

#include <array>

#include "Code/Core/Log.h"
#include "Code/Core/Storage/StoredRecord.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/NrbfByteArray.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire {
namespace {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t KEYD_SIZE = 16;
constexpr std::size_t IV_SIZE = 16;
constexpr std::size_t DES_BLOCK = 8;
constexpr std::size_t SIMPLE_SIZE = 8;

// The shape of the "LocalStore" build setting.
struct LocalStoreSettings {
    std::string KEY;
    std::string KEYD;
    std::string IV;
    std::string SIMPLE_KEY;
    std::string SIMPLE_IV;

    ZUV_RECORD(LocalStoreSettings, KEY, KEYD, IV, SIMPLE_KEY, SIMPLE_IV)
};

struct KeyState {
    bool loaded = false;
    StoreKeys keys;
};

KeyState& CurrentKeys() {
    static KeyState state;
    return state;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string AsText(const StorageUtilities::Bytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A key given in Base64; problems are collected so that one line names them all. The key's value
// never appears in a message.
std::optional<StorageUtilities::Bytes> DecodeKey(const char* name, const std::string& text, std::size_t size,
                                                 std::string& problems) {
    auto problem = [&](const std::string& what) {
        problems += problems.empty() ? "" : "; ";
        problems += std::string("\"") + name + "\" " + what;
        return std::nullopt;
    };
    if (text.empty()) return problem("is missing");
    std::optional<StorageUtilities::Bytes> bytes = Engine::Crypto::Base64Decode(text);
    if (!bytes) return problem("is not Base64");
    if (bytes->size() != size) {
        return problem("must be " + std::to_string(size) + " bytes, not " + std::to_string(bytes->size()));
    }
    return bytes;
}

bool CheckLetters(const char* name, const std::string& text, std::string& problems) {
    bool ok = text.size() == SIMPLE_SIZE;
    for (char c : text) ok = ok && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!ok) {
        problems += problems.empty() ? "" : "; ";
        problems += std::string("\"") + name + "\" must be " + std::to_string(SIMPLE_SIZE) + " ASCII letters";
    }
    return ok;
}

StoreKeys LoadKeys() {
    StoreKeys keys;
    const std::string setting = StorageUtilities::SETTINGS_NAME;
    std::optional<std::string> text = Engine::BuildSettings::Load(setting);
    std::optional<LocalStoreSettings> settings;
    if (text) settings = Engine::Json::FromJson<LocalStoreSettings>(*text);
    if (!settings) {
        Engine::Debug::LogError(
            "Local store: the build setting \"" + setting +
            "\" cannot be read; stored items and preferences are neither read nor written");
        return keys;
    }

    std::string storeProblems;
    auto key = DecodeKey("KEY", settings->KEY, KEY_SIZE, storeProblems);
    auto keyd = DecodeKey("KEYD", settings->KEYD, KEYD_SIZE, storeProblems);
    auto iv = DecodeKey("IV", settings->IV, IV_SIZE, storeProblems);
    if (key && keyd && iv) {
        keys.KEY = std::move(*key);
        keys.KEYD = std::move(*keyd);
        keys.IV = std::move(*iv);
        keys.storeValid = true;
    } else {
        Engine::Debug::LogError("Local store: in the build setting \"" + setting + "\" " + storeProblems +
                                "; stored items and preferences are neither read nor written");
    }

    std::string simpleProblems;
    bool simpleKey = CheckLetters("SIMPLE_KEY", settings->SIMPLE_KEY, simpleProblems);
    bool simpleIv = CheckLetters("SIMPLE_IV", settings->SIMPLE_IV, simpleProblems);
    if (simpleKey && simpleIv) {
        keys.simpleKey = settings->SIMPLE_KEY;
        keys.simpleIV = settings->SIMPLE_IV;
        keys.simpleValid = true;
    } else {
        Engine::Debug::LogError("Local store: in the build setting \"" + setting + "\" " + simpleProblems +
                                "; the simple cipher is off");
    }
    return keys;
}

// Checked quietly before the engine's reader sees the text, so that damaged content counts as a
// damaged item (one warning of the store's own) rather than as a record that failed to read.
bool IsJsonObject(std::string_view json) {
    if (!nlohmann::json::accept(json)) return false;
    for (char c : json) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '{';
    }
    return false;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

}  // namespace

std::u16string StorageUtilities::Utf8ToUtf16(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, cp = lead & 0x1F, min = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, cp = lead & 0x0F, min = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, cp = lead & 0x07, min = 0x10000;
        }
        // A bad lead byte, or a sequence cut short, is one replacement; decoding goes on after it.
        std::size_t taken = 1;
        bool ok = length != 0;
        for (std::size_t k = 1; ok && k < length; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            taken = k + 1;
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            AppendUtf16(out, cp);
            i += length;
        } else {
            out.push_back(static_cast<char16_t>(REPLACEMENT));
            i += taken;
        }
    }
    return out;
}

int32_t StorageUtilities::StringHash(std::string_view id) {
    const std::u16string units = Utf8ToUtf16(id);
    uint32_t lane1 = 5381;
    uint32_t lane2 = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        uint32_t& lane = i % 2 == 0 ? lane1 : lane2;
        lane = (lane * 33u) ^ static_cast<uint32_t>(units[i]);
    }
    // The empty id gives 5381 + 5381 * 1566083941 = 371857150, as it must.
    return static_cast<int32_t>(lane1 + lane2 * 1566083941u);
}

std::string StorageUtilities::GetFileName(std::string_view id) {
    return std::to_string(StringHash(id)) + FILE_EXTENSION;
}

std::string StorageUtilities::GetFilePath(std::string_view id, std::string_view path) {
    if (path.empty()) return GetFileName(id);
    return std::string(path) + "/" + GetFileName(id);
}

const StoreKeys& StorageUtilities::Keys() {
    KeyState& state = CurrentKeys();
    if (!state.loaded) {
        state.keys = LoadKeys();
        state.loaded = true;
    }
    return state.keys;
}

bool StorageUtilities::ReloadKeys() {
    CurrentKeys().loaded = false;
    return Keys().storeValid;
}

std::optional<StorageUtilities::Bytes> StorageUtilities::EncryptStringToBytesF(std::string_view value,
                                                                               std::span<const uint8_t> key,
                                                                               std::span<const uint8_t> iv) {
    return Engine::Crypto::AesCbcEncrypt(key, iv, AsBytes(value));
}

std::optional<std::string> StorageUtilities::DecryptStringFromBytesF(std::span<const uint8_t> cipherText,
                                                                     std::span<const uint8_t> key,
                                                                     std::span<const uint8_t> iv) {
    std::optional<Bytes> plain = Engine::Crypto::AesCbcDecrypt(key, iv, cipherText);
    if (!plain) return std::nullopt;
    return AsText(*plain);
}

std::optional<StorageUtilities::Bytes> StorageUtilities::EncryptStringToBytesS(std::string_view value,
                                                                               std::span<const uint8_t> key,
                                                                               std::span<const uint8_t> iv) {
    return Engine::Crypto::TripleDesCbcEncrypt(key, iv, AsBytes(value));
}

std::optional<std::string> StorageUtilities::DecryptStringFromBytesS(std::span<const uint8_t> cipherText,
                                                                     std::span<const uint8_t> key,
                                                                     std::span<const uint8_t> iv) {
    std::optional<Bytes> plain = Engine::Crypto::TripleDesCbcDecrypt(key, iv, cipherText);
    if (!plain) return std::nullopt;
    return AsText(*plain);
}

std::string StorageUtilities::ByteArrayToString(std::span<const uint8_t> value) {
    std::string out;
    out.reserve(value.size() * 4);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(value[i]);
    }
    return out;
}

std::optional<StorageUtilities::Bytes> StorageUtilities::StringToByteArray(std::string_view value) {
    Bytes out;
    out.reserve(value.size() / 3 + 1);
    std::size_t start = 0;
    while (true) {
        std::size_t end = value.find(',', start);
        std::string_view part = value.substr(start, end == std::string_view::npos ? value.npos : end - start);
        if (part.empty()) return std::nullopt;
        unsigned number = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + static_cast<unsigned>(c - '0');
            if (number > 255) return std::nullopt;
        }
        out.push_back(static_cast<uint8_t>(number));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

StorageUtilities::Bytes StorageUtilities::ObjectToByteArray(std::span<const uint8_t> value) {
    if (value.empty()) return {};
    return Engine::Nrbf::WriteByteArray(value);
}

std::optional<StorageUtilities::Bytes> StorageUtilities::ByteArrayToObject(std::span<const uint8_t> cache) {
    if (cache.empty()) return std::nullopt;
    return Engine::Nrbf::ReadByteArray(cache);
}

std::optional<std::string> StorageUtilities::SimpleAESEncrypt(std::string_view textToEncrypt) {
    const StoreKeys& keys = Keys();
    if (!keys.simpleValid) {
        Engine::Debug::LogError("Local store: SimpleAESEncrypt: the simple cipher has no usable key");
        return std::nullopt;
    }
    std::optional<Bytes> cipher = Engine::Crypto::DesCbcEncrypt(
        AsBytes(keys.simpleKey), AsBytes(keys.simpleIV), AsBytes(textToEncrypt));
    if (!cipher) {
        Engine::Debug::LogError("Local store: SimpleAESEncrypt: the text could not be enciphered");
        return std::nullopt;
    }
    return Engine::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> StorageUtilities::SimpleAESDecrypt(std::string_view textToDecrypt) {
    const StoreKeys& keys = Keys();
    if (!keys.simpleValid) {
        Engine::Debug::LogError("Local store: SimpleAESDecrypt: the simple cipher has no usable key");
        return std::nullopt;
    }
    std::string base64(textToDecrypt);
    for (char& c : base64) {
        if (c == ' ') c = '+';
    }
    std::optional<Bytes> cipher = Engine::Crypto::Base64Decode(base64);
    if (!cipher) {
        Engine::Debug::LogError("Local store: SimpleAESDecrypt: the text is not Base64");
        return std::nullopt;
    }
    std::optional<Bytes> plain =
        Engine::Crypto::DesCbcDecrypt(AsBytes(keys.simpleKey), AsBytes(keys.simpleIV), *cipher);
    if (!plain) {
        Engine::Debug::LogError(
            "Local store: SimpleAESDecrypt: the text does not decipher with the simple key");
        return std::nullopt;
    }
    return AsText(*plain);
}

std::optional<StorageUtilities::Bytes> StorageUtilities::EncodeCacheFile(std::string_view json) {
    const StoreKeys& keys = Keys();
    if (!keys.storeValid) return std::nullopt;
    std::optional<Bytes> inner = EncryptStringToBytesF(json, keys.KEY, keys.IV);
    if (!inner) return std::nullopt;
    std::optional<Bytes> outer =
        EncryptStringToBytesS(ByteArrayToString(*inner), keys.KEYD, std::span(keys.IV).first(DES_BLOCK));
    if (!outer) return std::nullopt;
    Bytes stream = ObjectToByteArray(*outer);
    if (stream.empty()) return std::nullopt;
    return stream;
}

std::optional<std::string> StorageUtilities::DecodeCacheFile(std::span<const uint8_t> content,
                                                             std::string* reason) {
    auto fail = [reason](const char* why) -> std::optional<std::string> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    const StoreKeys& keys = Keys();
    if (!keys.storeValid) return fail("the store keys are unusable");
    std::optional<Bytes> outer = ByteArrayToObject(content);
    if (!outer) return fail("it is not one MS-NRBF byte array");
    std::optional<std::string> decimal =
        DecryptStringFromBytesS(*outer, keys.KEYD, std::span(keys.IV).first(DES_BLOCK));
    if (!decimal) return fail("the outer layer does not decipher");
    std::optional<Bytes> inner = StringToByteArray(*decimal);
    if (!inner) return fail("the outer layer does not hold byte values from 0 to 255 joined by \",\"");
    std::optional<std::string> json = DecryptStringFromBytesF(*inner, keys.KEY, keys.IV);
    if (!json) return fail("the inner layer does not decipher");
    if (!IsJsonObject(*json)) return fail("the content is not a JSON object");
    if (reason) reason->clear();
    return json;
}

bool StorageUtilities::SaveCacheText(std::string_view json, std::string_view id, std::string_view path) {
    const std::string file = GetFilePath(id, path);
    if (!Keys().storeValid) {
        Log::Show("--->Not saving " + std::string(id) + ": the store keys are unusable");
        return false;
    }
    std::optional<Bytes> content = EncodeCacheFile(json);
    if (!content || !Engine::DataFolder::WriteFileAtomic(file, *content)) {
        Engine::Debug::LogWarning("Local store: \"" + std::string(id) + "\" was not saved to " +
                                  Engine::DataFolder::Resolve(file) + "; the copy stored before is kept");
        return false;
    }
    return true;
}

LoadResult StorageUtilities::LoadCacheText(std::string_view id, std::string_view path, std::string& json,
                                           ReadStyle style) {
    const std::string file = GetFilePath(id, path);
    const std::string fullPath = Engine::DataFolder::Resolve(file);
    if (style == ReadStyle::Block) {
        Log::Show("->Reading cache file: " + std::string(id) + " in path: " + fullPath);
    }
    if (!Keys().storeValid) {
        Log::Show("--->Not reading " + std::string(id) + ": the store keys are unusable");
        return LoadResult::Unavailable;
    }
    if (!Engine::DataFolder::Exists(file)) {
        Log::Show(style == ReadStyle::Block ? "--->File or Directory doesn't exist " + fullPath
                                            : "--->File doesn't exist " + fullPath);
        return LoadResult::Missing;
    }
    std::string reason = "the file cannot be read";
    std::optional<std::string> text;
    if (std::optional<Bytes> content = Engine::DataFolder::ReadFile(file))
        text = DecodeCacheFile(*content, &reason);
    if (!text) {
        // Start-up goes on with the default; the next save replaces the file.
        Engine::Debug::LogWarning("Local store: the stored \"" + std::string(id) + "\" in " + fullPath +
                                  " is damaged (" + reason +
                                  "); its default is used until it is saved again");
        return LoadResult::Damaged;
    }
    if (style == ReadStyle::Block) Log::Show("--->Storage data loaded");
    json = std::move(*text);
    return LoadResult::Loaded;
}

std::unique_ptr<StoredRecord> StorageUtilities::LoadCacheFile(std::string_view className, std::string_view id,
                                                              std::string_view path, LoadResult* result) {
    std::string json;
    LoadResult read = LoadCacheText(id, path, json, ReadStyle::Block);
    if (result) *result = read;
    if (read != LoadResult::Loaded) return nullptr;
    std::unique_ptr<StoredRecord> record = StorageRegistry::Create(className);
    if (record && !record->FromJson(json)) record.reset();
    return record;
}

bool StorageUtilities::IsSecretId(std::string_view id) {
    static constexpr std::array<std::string_view, 5> SECRET = {"refreshToken", "accessToken", "playerID",
                                                               "instanceId", "AnalyticsId"};
    for (std::string_view secret : SECRET) {
        if (id == secret) return true;
    }
    return id.starts_with("ServerSessionData");
}

std::string StorageUtilities::LoggableValue(std::string_view id, std::string_view value) {
    if (IsSecretId(id)) return "<hidden>";
    return std::string(value);
}

}  // namespace VEDErire
