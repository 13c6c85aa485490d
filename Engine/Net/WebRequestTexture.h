#pragma once

#include <memory>
#include <string>

#include "Engine/Media/Texture2D.h"
#include "Engine/Net/WebRequest.h"

namespace Engine {

// Turns a PNG or JPEG body into a texture once the response is complete. A body that is neither,
// or damaged, ends the request as a DataProcessingError.
class DownloadHandlerTexture final : public DownloadHandler {
public:
    DownloadHandlerTexture() : DownloadHandler(ContentKind::Image) {}

    // Null until the request succeeded.
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    // The texture of a request made by WebRequestTexture::GetTexture; null (with a log line) when
    // the request has no texture handler, and null while it has not succeeded.
    static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);

protected:
    bool CompleteContent(std::string& error) override;

private:
    std::shared_ptr<Texture2D> m_texture;
};

class WebRequestTexture {
public:
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
};

}  // namespace Engine
