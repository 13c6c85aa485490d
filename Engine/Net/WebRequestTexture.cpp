/*
 * Fetches an image by GET and decodes the finished body into a texture that callers take from the
 * request's handler.
 */
#include "Engine/Net/WebRequestTexture.h"

#include "Engine/Core/Log.h"

namespace Engine {

bool DownloadHandlerTexture::CompleteContent(std::string& error) {
    auto texture = std::make_shared<Texture2D>();
    // Decoding into a local first keeps texture() null when the image is damaged.
    if (!texture->LoadImage(m_data, &error)) return false;
    m_texture = std::move(texture);
    return true;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request) {
    // A null handler also casts to null, so it is logged too.
    auto* handler = dynamic_cast<DownloadHandlerTexture*>(request.downloadHandler().get());
    if (!handler) {
        Debug::LogError("DownloadHandlerTexture.GetContent: " + request.url() + " has no texture handler");
        return nullptr;
    }
    return handler->texture();
}

std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url), "GET");
    // Replaces the constructor's default buffer handler, so it must precede sending.
    request->SetDownloadHandler(std::make_shared<DownloadHandlerTexture>());
    return request;
}

}  // namespace Engine
