#pragma once

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "Tests/BackEnd/BackEndClient.h"

namespace Tests {

// The app's push channel as a blocking client: it presents the session and reads the notices.
class PushChannel {
public:
    PushChannel(std::uint16_t port, const std::string& authority, const std::string& sessionId)
        : m_tls(boost::asio::ssl::context::tls_client), m_ws(m_io, m_tls) {
        namespace asio = boost::asio;
        namespace beast = boost::beast;
        m_tls.load_verify_file(authority);
        m_tls.set_verify_mode(asio::ssl::verify_peer);
        asio::ip::tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
        beast::get_lowest_layer(m_ws).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(m_ws).connect(endpoint);
        m_ws.next_layer().handshake(asio::ssl::stream_base::client);
        m_ws.set_option(
            beast::websocket::stream_base::decorator([sessionId](beast::websocket::request_type& req) {
                req.set("Auth", sessionId);
                req.set("SessionId", sessionId);
            }));
        m_ws.handshake("127.0.0.1:" + std::to_string(port), "/sandbox");
        // The answer to a ping: the back end knows the channel's player.
        Ping();
        EXPECT_EQ(JsonField(Read(), "/action"), "pong");
    }
    void Ping() { m_ws.write(boost::asio::buffer(std::string(R"({"action":"ping","timeStamp":1})"))); }
    std::string Read() {
        boost::beast::flat_buffer buffer;
        m_ws.read(buffer);
        return boost::beast::buffers_to_string(buffer.data());
    }
    // Reads past any notice until the back end closes the channel: its close code, or -1 when the
    // channel ended without a close frame.
    int CloseCode() {
        namespace beast = boost::beast;
        // A bound, so that a channel the back end never closes fails the test instead of hanging it.
        beast::get_lowest_layer(m_ws).expires_after(std::chrono::seconds(30));
        beast::flat_buffer buffer;
        beast::error_code ended;
        std::function<void()> read = [&] {
            m_ws.async_read(buffer, [&](beast::error_code ec, std::size_t) {
                if (ec) {
                    ended = ec;
                    return;
                }
                buffer.clear();
                read();
            });
        };
        read();
        m_io.restart();
        m_io.run();
        return ended == beast::websocket::error::closed ? static_cast<int>(m_ws.reason().code) : -1;
    }

private:
    boost::asio::io_context m_io;
    boost::asio::ssl::context m_tls;
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>> m_ws;
};

}  // namespace Tests
