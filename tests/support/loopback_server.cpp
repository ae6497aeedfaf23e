/*
 * Answers web requests from a thread of its own, so that a test can try its client against good,
 * slow and broken replies. Each request is first recorded and matched to an answer, then sent in
 * the way its `Delivery` asks. The test's thread changes answers and takes requests under the same
 * mutex as the handlers. Waiting replies poll two atomics, one for release and one for closing.
 */
#include "support/loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "engine/net/web_request.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";

/// Its certificate is valid and names the right host; only nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

class LoopbackServer::Impl {
public:
    explicit Impl(Security security)
        : server(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Respond(Receive(request), response);
        };
        // Each connection serves a single request and is then closed.
        server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        // The port is only known once it is bound, so the URL is put together here.
        url = (security == Security::Plain ? "http://" : "https://") + std::string(kHost) + ":" +
              std::to_string(server->bind_to_any_port(kHost));
        // Listening blocks, hence the thread. The constructor then waits until the server is
        // running.
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    ~Impl() {
        // Set before `stop`, because handlers that hold, stall or drip loop until they see it, and
        // the thread cannot be joined while they do.
        isClosing = true;
        server->stop();
    }

    // Returns a copy, so the lock is free again before `Respond` starts to wait; otherwise a held
    // reply would block `Set` and `TakeRequests`.
    Answer Receive(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        // An unknown path gets an empty entry here, which means the same as one set to `nullopt`:
        // go on to the folder.
        if (const std::optional<Answer>& answer = answers[request.path]) return *answer;
        // With no folder set, the request's path alone would be read from the root of the file
        // system.
        const auto file = folder.empty() ? std::nullopt : engine::ReadFile(folder + request.path);
        return file ? Answer{*file} : Answer{"No such file", 404};
    }

    void Respond(const Answer& answer, httplib::Response& response) {
        // The count is taken when the wait begins, so earlier releases do not matter: a reply that
        // starts at 2 waits for 3.
        const auto isHeld = [this, &answer, releasesBefore = releases.load()] {
            return answer.delivery == Delivery::Mute ||
                   (answer.delivery == Delivery::Held && releases == releasesBefore);
        };
        while (isHeld() && !isClosing) std::this_thread::sleep_for(1ms);
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (answer.delivery == Delivery::Whole || answer.delivery == Delivery::Held) {
            return response.set_content(answer.body, "text/plain");
        }

        // The full size is announced below, so of 10 bytes promised 5 arrive. Returning false then
        // ends the connection.
        const auto sendHalf = [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(answer.body.data(), answer.body.size() / 2);
            while (answer.delivery == Delivery::Stall && !isClosing) std::this_thread::sleep_for(1ms);
            return false;
        };
        // Called again with a higher offset after each byte, so a body of 20 bytes takes about two
        // seconds.
        const auto drip = [this, answer](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(100ms);
            return !isClosing && sink.write(answer.body.data() + offset, 1);
        };
        // Never reports an end, so it goes on until the server closes or a write fails.
        const auto repeat = [this, answer](std::size_t, httplib::DataSink& sink) {
            return !isClosing && sink.write(answer.body.data(), answer.body.size());
        };
        if (answer.delivery == Delivery::Drip) {
            return response.set_content_provider(answer.body.size(), "text/plain", drip);
        }
        if (answer.delivery == Delivery::Endless) return response.set_chunked_content_provider("text/plain", repeat);
        response.set_content_provider(answer.body.size(), "text/plain", sendHalf);
    }

    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::atomic<bool> isClosing = false;
    std::atomic<int> releases = 0;

    // Guards `answers`, `folder` and `requests`.
    std::mutex mutex;
    std::map<std::string, std::optional<Answer>> answers;
    std::string folder;
    std::vector<Request> requests;

    // Declared last so that it is destroyed, and thereby joined, before the members its handlers
    // use.
    std::jthread thread;
};

std::ostream& operator<<(std::ostream& out, const LoopbackServer::Request& request) {
    return out << request.method << ' ' << request.target << " (" << request.contentType << ") " << request.body;
}

LoopbackServer::LoopbackServer(Security security) {
    setenv("no_proxy", kHost, 1);  // A developer's proxy cannot reach this server.
    m_impl = std::make_unique<Impl>(security);
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url() const { return m_impl->url; }

void LoopbackServer::Set(const std::string& path, std::optional<Answer> answer) {
    const std::scoped_lock lock(m_impl->mutex);
    m_impl->answers[path] = std::move(answer);
}

void LoopbackServer::Serve(std::string folder) {
    const std::scoped_lock lock(m_impl->mutex);
    m_impl->folder = std::move(folder);
}

void LoopbackServer::Release() { ++m_impl->releases; }

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    const std::scoped_lock lock(m_impl->mutex);
    return std::exchange(m_impl->requests, {});
}

void StepUntilAnswered(const std::function<void()>& step) {
    // Measured on a steady clock, so setting the game's date has no effect on it.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (engine::WebRequest::IsAnyUnderWay()) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "a request was never answered";
        std::this_thread::sleep_for(1ms);
        step();
    }
}

}  // namespace support
