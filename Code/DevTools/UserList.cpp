/*
 * Turns the list of test accounts into its stored text and back, enciphering each password on the
 * way out and deciphering it on the way in, while names and environments stay readable in the
 * JSON.
 */
#if ZUV_DEVELOPER_TOOLS

#include "Code/DevTools/UserList.h"

#include "Code/Core/Storage/StorageUtilities.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

std::optional<std::string> UserList::ToStoredJson() const {
    UserList sealed = *this;
    // The loop changes a copy, so the list in memory keeps its plain passwords. One failure gives
    // up the whole text, so a half-enciphered list is never returned.
    for (UserPass& user : sealed.users) {
        std::optional<std::string> cipher = StorageUtilities::SimpleAESEncrypt(user.Pass);
        if (!cipher) {
            Engine::Debug::LogError("UserList: the passwords cannot be enciphered; the list is not kept");
            return std::nullopt;
        }
        user.Pass = std::move(*cipher);
    }
    return Engine::Json::ToJson(sealed);
}

std::optional<UserList> UserList::FromStoredJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        Engine::Debug::Log("UserList: the users file is empty");
        return std::nullopt;
    }
    std::string error;
    std::optional<UserList> list = Engine::Json::FromJson<UserList>(text, &error);
    if (!list) {
        Engine::Debug::LogWarning("UserList: the users file cannot be read (" + std::to_string(text.size()) +
                                  " bytes): " + error);
        return std::nullopt;
    }
    std::size_t dropped = 0;
    // A bad entry costs only itself here: of three users with one undecipherable password, two
    // come back and dropped is 1. A list that loses every user is still returned, only empty.
    std::erase_if(list->users, [&dropped](UserPass& user) {
        std::optional<std::string> plain = StorageUtilities::SimpleAESDecrypt(user.Pass);
        if (!plain) {
            ++dropped;
            return true;
        }
        user.Pass = std::move(*plain);
        return false;
    });
    if (dropped > 0)
        Engine::Debug::LogWarning("UserList: " + std::to_string(dropped) +
                                  " users were left out: their passwords cannot be deciphered");
    return list;
}

}  // namespace VEDErire

#endif
