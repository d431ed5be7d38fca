#pragma once

#include <cstdint>
#include <functional>
#include <thread>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "tests/support/TestCertificates.h"

namespace tazu::test {

// Listens on 127.0.0.1 (on an ephemeral port unless given one) on a thread of its own; each accepted connection
// runs `serve` there until the listener goes. Declare it last in its owner: connections still
// open at the end are dropped before the owner's other members.
class LocalTlsListener {
public:
    using Serve = std::function<boost::asio::awaitable<void>(boost::asio::ip::tcp::socket)>;

    LocalTlsListener(const TestCertificates& certificates, Serve serve, std::uint16_t port = 0)
        : tls_(boost::asio::ssl::context::tls_server), acceptor_(io_), serve_(std::move(serve)) {
        tls_.use_certificate_chain(boost::asio::buffer(certificates.serverCertificatePem));
        tls_.use_private_key(boost::asio::buffer(certificates.serverKeyPem), boost::asio::ssl::context::pem);
        boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), port);
        acceptor_.open(endpoint.protocol());
        acceptor_.bind(endpoint);
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
        boost::asio::co_spawn(io_, accept(), boost::asio::detached);
        thread_ = std::thread([this] { io_.run(); });
    }

    ~LocalTlsListener() {
        io_.stop();
        thread_.join();
    }

    LocalTlsListener(const LocalTlsListener&) = delete;
    LocalTlsListener& operator=(const LocalTlsListener&) = delete;

    std::uint16_t port() const { return port_; }
    boost::asio::ssl::context& tls() { return tls_; }
    boost::asio::io_context& io() { return io_; }

private:
    boost::asio::awaitable<void> accept() {
        for (;;) {
            auto [ec, socket] = co_await acceptor_.async_accept(boost::asio::as_tuple(boost::asio::use_awaitable));
            if (ec) co_return;
            // Answers go out at once: waiting for the peer's delayed acknowledgement would add
            // tens of milliseconds to every request on a kept-alive connection.
            boost::system::error_code ignored;
            socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
            boost::asio::co_spawn(io_, serve_(std::move(socket)), boost::asio::detached);
        }
    }

    boost::asio::ssl::context tls_;
    boost::asio::io_context io_;  // after tls_: open connections go before the context they use
    boost::asio::ip::tcp::acceptor acceptor_;
    Serve serve_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace tazu::test
