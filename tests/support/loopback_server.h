#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A real web server on a free loopback port, which remembers what it was sent.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Path and query, as they were on the wire.
        std::string target;
        std::string contentType;
        std::string body;

        bool operator==(const Request&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Request& request);
    };

    /// `CutOff` and `Stall` promise the whole body and send half; then one hangs up and the other falls silent.
    /// `Mute` never answers at all, `Drip` sends the body one byte at a time, ten a second, and `Endless` sends it
    /// again and again, without a length. `Held` sends nothing until the next `Release` and then the whole body.
    enum class Delivery { Whole, CutOff, Stall, Mute, Drip, Endless, Held };

    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    enum class Security { Plain, SelfSigned };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// Without a closing slash.
    std::string Url() const;

    /// The answer to a path from now on, whatever the query. It goes before the folder's file.
    void Set(const std::string& path, std::optional<Answer> answer);
    /// Serves the files of a folder. What is neither set nor there is a 404.
    void Serve(std::string folder);

    /// Lets the answers held so far go.
    void Release();

    /// The requests since the last call.
    std::vector<Request> TakeRequests();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Calls `step` in real time until no web request is under way. Fails the test when that never happens.
void StepUntilAnswered(const std::function<void()>& step);

}  // namespace support
