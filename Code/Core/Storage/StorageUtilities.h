#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

class StoredRecord;

// Key material of the local store, read from the build setting "LocalStore".
struct StoreKeys {
    std::vector<uint8_t> KEY;   // AES-256 key of the inner layer, 32 bytes
    std::vector<uint8_t> KEYD;  // two-key Triple DES key of the outer layer, 16 bytes
    std::vector<uint8_t> IV;    // 16 bytes; the outer layer uses the first 8
    std::string simpleKey;      // DES key of the helper cipher, 8 ASCII letters
    std::string simpleIV;       // DES vector of the helper cipher, 8 ASCII letters
    // False when a key of the store is missing or of the wrong length: nothing is read or written.
    bool storeValid = false;
    bool simpleValid = false;
};

// What reading one stored file came to.
enum class LoadResult {
    Loaded,
    Missing,      // no file: the caller keeps its default
    Damaged,      // a file that cannot be deciphered or parsed: treated as missing, logged once
    Unavailable,  // the keys are unusable, so the file was not looked at
};

// File naming, the cipher layers and the reading and writing of one stored item.
//
// A file, from the outside in: an MS-NRBF byte array; Triple DES CBC (KEYD, first 8 bytes of IV)
// over UTF-8 text; that text is the inner ciphertext as decimal byte values joined by ","; the
// inner ciphertext is AES-256 CBC (KEY, IV) over the item's compact JSON.
class StorageUtilities {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr const char* FILE_EXTENSION = ".ZUVF";
    static constexpr const char* SETTINGS_NAME = "LocalStore";

    // The 32-bit string hash over the id's UTF-16 code units (the id is UTF-8; invalid sequences
    // count as U+FFFD). Files written by earlier versions are found by it, so it must not change.
    static int32_t StringHash(std::string_view id);
    static std::u16string Utf8ToUtf16(std::string_view text);
    // "<hash>.ZUVF".
    static std::string GetFileName(std::string_view id);
    // The file's path inside the data folder: the sub-folder and "/" when one is set, then the name.
    static std::string GetFilePath(std::string_view id, std::string_view path);

    // Loaded on first use from Assets/Settings/LocalStore.json (ZUV_SETTINGS may override it); an
    // unusable key is one error line and the store stays shut.
    static const StoreKeys& Keys();
    // Reads the setting again (after an override changed); returns Keys().storeValid.
    static bool ReloadKeys();

    static std::optional<Bytes> EncryptStringToBytesF(std::string_view value, std::span<const uint8_t> key,
                                                      std::span<const uint8_t> iv);
    static std::optional<std::string> DecryptStringFromBytesF(std::span<const uint8_t> cipherText,
                                                              std::span<const uint8_t> key,
                                                              std::span<const uint8_t> iv);
    static std::optional<Bytes> EncryptStringToBytesS(std::string_view value, std::span<const uint8_t> key,
                                                      std::span<const uint8_t> iv);
    static std::optional<std::string> DecryptStringFromBytesS(std::span<const uint8_t> cipherText,
                                                              std::span<const uint8_t> key,
                                                              std::span<const uint8_t> iv);

    // 7, 200, 0 -> "7,200,0".
    static std::string ByteArrayToString(std::span<const uint8_t> value);
    // nullopt when a part is not a decimal number from 0 to 255 (an empty text included).
    static std::optional<Bytes> StringToByteArray(std::string_view value);

    // The MS-NRBF stream of one byte array and back; an empty array gives nothing.
    static Bytes ObjectToByteArray(std::span<const uint8_t> value);
    static std::optional<Bytes> ByteArrayToObject(std::span<const uint8_t> cache);

    // Single DES CBC with the helper key and vector; the ciphertext travels as Base64.
    static std::optional<std::string> SimpleAESEncrypt(std::string_view textToEncrypt);
    // Blanks are read as "+", as a Base64 text that went through a URL query arrives.
    static std::optional<std::string> SimpleAESDecrypt(std::string_view textToDecrypt);

    // The whole file content of a JSON text, and back. `reason` says which layer failed.
    static std::optional<Bytes> EncodeCacheFile(std::string_view json);
    static std::optional<std::string> DecodeCacheFile(std::span<const uint8_t> content, std::string* reason);

    // Writes one item through a temporary file renamed into place, so a failed save keeps the
    // old file. False (logged) on failure or when the keys are unusable.
    static bool SaveCacheText(std::string_view json, std::string_view id, std::string_view path);
    template <Engine::Json::IsRecord T>
    static bool SaveCacheFile(const T& value, std::string_view id, std::string_view path) {
        return SaveCacheText(Engine::Json::ToJson(value), id, path);
    }

    // Which messages a read writes to the app log: a preference's or a stored block's.
    enum class ReadStyle { Preference, Block };
    // The item's JSON text; on anything but Loaded `json` is left alone.
    static LoadResult LoadCacheText(std::string_view id, std::string_view path, std::string& json,
                                    ReadStyle style = ReadStyle::Preference);

    // Overwrites the fields of an existing record from its file; fields the file lacks keep their values.
    template <Engine::Json::IsRecord T>
    static LoadResult LoadCacheFile(T& object, std::string_view id, std::string_view path) {
        std::string json;
        LoadResult result = LoadCacheText(id, path, json, ReadStyle::Preference);
        if (result == LoadResult::Loaded) Engine::Json::FromJsonOverwrite(json, object);
        return result;
    }
    // A new record of the class read from the file, or nullptr.
    static std::unique_ptr<StoredRecord> LoadCacheFile(std::string_view className, std::string_view id,
                                                       std::string_view path, LoadResult* result = nullptr);

    // Preferences and items whose values never reach a log line.
    static bool IsSecretId(std::string_view id);
    // The value as a log line may show it.
    static std::string LoggableValue(std::string_view id, std::string_view value);
};

}  // namespace VEDErire
