/*
 * Plain value records for in-app notifications: the message itself, its match result, the popup it
 * may open and the list that holds them. Equality compares every member, while ZUV_RECORD sees
 * only the names passed to it, so a new field has to be added to that list by hand.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One in-app notification, as the server lists it. The client sets `notificationType` from `type`.
struct NotificationData {
    // The numbers are explicit, so a name inserted in between does not shift the others.
    enum class NotificationType : int32_t {
        MESSAGE = 0,
        MATCH = 1,
        BANK = 2,
        RANKING = 3,
        TOURN_REWARD = 4,
        CHALLENGE = 5,
        TOURN_FINISHED = 6,
        TOURN_CHANGED = 7,
        PAYOUT_REJECTED = 8,
        SEASON_PASS_RENEW_INSUFFICIENT_FUNDS = 9,
    };

    struct MatchData {
        float score = 0;
        float rivalScore = 0;
        std::string rivalNickname;
        std::string status;

        bool operator==(const MatchData&) const = default;

        ZUV_RECORD(MatchData, score, rivalScore, rivalNickname, status)
    };

    struct NotificationButtton {
        std::string type;
        // The manager passes this to the redirect when the button is clicked; empty means no
        // redirect.
        std::string screen;
        std::string text;

        bool operator==(const NotificationButtton&) const = default;

        ZUV_RECORD(NotificationButtton, type, screen, text)
    };

    struct PopUpNotificationModel {
        // NotificationManager shows a popup only when there is exactly one entry.
        std::vector<NotificationButtton> buttons;
        std::string title;
        std::string message;
        std::string type;

        bool operator==(const PopUpNotificationModel&) const = default;

        ZUV_RECORD(PopUpNotificationModel, buttons, title, message, type)
    };

    // Identifies the record: AddNotification drops a second one with the same id.
    std::string id;
    std::string gameId;
    std::string playerId;
    std::string matchId;
    std::string tournId;
    std::string description;
    bool read = false;
    MatchData data;
    std::string created;
    NotificationType notificationType = NotificationType::MESSAGE;
    std::string type;
    std::string betType;
    PopUpNotificationModel popupNotificationModel;

    bool operator==(const NotificationData&) const = default;

    ZUV_RECORD(NotificationData, id, gameId, playerId, matchId, tournId, description, read, data, created,
               notificationType, type, betType, popupNotificationModel)
};

// The notification list of the model; a new record holds no list at all.
struct NotificationListData {
    // Absent and empty differ: clearing a loaded list leaves an empty one, and the two compare
    // unequal.
    std::optional<std::vector<NotificationData>> items;

    bool operator==(const NotificationListData&) const = default;
};

}  // namespace VEDErire
