#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

struct PlaylistItem {
    std::string id;
    std::string url;
    int32_t fake = 0;
    ZUV_RECORD(PlaylistItem, id, url, fake)
};

// The promo videos the video screens offer. A copy holds its own list.
struct PromoVideosPlaylist {
    std::vector<PlaylistItem> items;
    ZUV_RECORD(PromoVideosPlaylist, items)
};

}  // namespace VEDErire
