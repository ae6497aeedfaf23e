#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// How a request ended.
struct WebReply {
    static constexpr int kStatusOk = 200;

    /// Why it failed, for the log; empty when it did not. An HTTP error status counts as a failure.
    std::string error;
    /// The HTTP status; 200 for a local file, and 0 when no whole answer came.
    int status = 0;
    std::string body;

    bool IsError() const { return !error.empty(); }
    bool IsNetworkError() const { return status == 0; }
};

using WebForm = std::vector<std::pair<std::string, std::string>>;

using RequestId = std::uint64_t;

/// A request to a web server, or a GET of a local file by "file://" URL or absolute path. It has no time-out unless
/// it sets one. Certificates are verified, and a redirect leads to HTTP or HTTPS only. A routine waits for one with
/// `Fetch`.
struct WebRequest {
    static constexpr std::size_t kDefaultSizeLimit = std::size_t{16} << 20;

    static WebRequest Get(std::string url, std::size_t sizeLimit = kDefaultSizeLimit);
    static WebRequest Post(std::string url, std::string body, std::string contentType);
    static WebRequest PostForm(std::string url, const WebForm& form);

    /// Answers in a later frame, unless it is cancelled first. It is cancelled too when the callback's owner goes.
    RequestId Send(Callback<WebReply> onReply) const;
    /// Ends a request: its callback is never called, its transfer is dropped, and the file that it was filling, or
    /// had filled, is removed, at once or before any request sent later begins to write, so that one for the same
    /// file has it to itself. Nothing happens to one that has been answered.
    static void Cancel(RequestId id);

    static bool IsAnyUnderWay();
    /// Hands out the replies that have come. Called by the frame loop.
    static void StepAll();

    std::string url;
    /// Empty for a GET.
    std::string contentType;
    std::string body;
    /// A longer reply is a network error.
    std::size_t sizeLimit = kDefaultSizeLimit;
    /// Where a GET puts the body instead of `WebReply::body`, so that a large one is never held in memory. The file
    /// and its folder are made when the request starts, and the file is gone again when the request fails or is
    /// cancelled.
    std::string file;
    /// A request that hears nothing from its server for this long, or no more than a trickle of under a KiB, fails
    /// like one whose connection was refused. Zero waits for ever.
    std::chrono::seconds silenceLimit{};
    /// The same for one that takes longer in all, however steadily its answer comes. Zero waits for ever.
    std::chrono::seconds timeLimit{};
};

/// `path` below a server's base address. Empty, which fails at once, when no address is set.
std::string ServerUrl(std::string_view base, std::string_view path);

/// Percent-encodes a path segment or a query value.
std::string EscapeUrl(std::string_view text);

}  // namespace engine
