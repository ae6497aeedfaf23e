#pragma once

#include <optional>

#include "engine/net/web_request.h"
#include "engine/scene/routine.h"

namespace engine {

/// Lets a routine wait for a reply. The request is cancelled when the routine ends early.
///
///     const WebReply reply = co_await Fetch(WebRequest::Get(url));
class Fetch : private Tracked {
public:
    explicit Fetch(const WebRequest& request) {
        request.Send(Bind([this](WebReply reply) { m_reply = std::move(reply); }));
    }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) {
        routine.promise().isReady = [this] { return m_reply.has_value(); };
    }
    WebReply await_resume() { return std::move(*m_reply); }

private:
    std::optional<WebReply> m_reply;
};

}  // namespace engine
