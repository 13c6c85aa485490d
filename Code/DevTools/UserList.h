#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One test account: its e-mail or name, its password and the environment it lives in.
struct UserPass {
    std::string Name;
    std::string Pass;
    std::string Environment;
    ZUV_RECORD(UserPass, Name, Pass, Environment)
};

struct UserList {
    std::vector<UserPass> users;
    ZUV_RECORD(UserList, users)

    // The list as it is kept in a file or the keychain: each password enciphered with the store's
    // simple cipher. Nothing when the cipher cannot be used.
    std::optional<std::string> ToStoredJson() const;
    // A kept list, each password deciphered. Nothing (logged) for an empty or damaged text; an
    // entry whose password cannot be deciphered is left out (logged with the count only).
    static std::optional<UserList> FromStoredJson(std::string_view text);
};

}  // namespace VEDErire

#endif
