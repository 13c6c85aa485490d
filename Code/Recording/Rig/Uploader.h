#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire::RecordScreen {

class Movie;
class ZuvDealer;

// Puts a recording's "video.mp4" to its storage address and, after a failed try, retries in
// place, hands the recording back to the queue for later, or gives it up.
class Uploader : public Engine::Behaviour {
public:
    void Upload(Movie* movie, std::function<void()> onFinish, std::function<void(Movie*)> onFail);
    Engine::Routine SendVideoRoutine(Engine::Ref<Movie> movie, std::function<void()> onFinish,
                                     std::function<void(Movie*)> onFail);
    Engine::Routine SendVideo(Engine::Ref<Movie> movie, std::function<void()> sucess,
                              std::function<void()> failUpload, std::function<void()> failFile);
    void SetZuvDealer(ZuvDealer* dealer) { m_dealer = dealer; }

private:
    ZuvDealer* m_dealer = nullptr;
};

}  // namespace VEDErire::RecordScreen
