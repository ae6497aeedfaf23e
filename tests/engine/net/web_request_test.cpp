/*
 * Sends web requests to a server on the loopback interface and to files in the test's data folder,
 * and checks replies, written files and giving up. Transfers go on and write their files while the
 * game does not step, but replies reach their callbacks within Step, and the tests use that gap to
 * catch a request at a chosen point. Ask sends one request and steps until it is answered. WaitFor
 * polls in real time and, when not stepping, holds back replies that have already come. Callbacks
 * that must not run call ADD_FAILURE.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using support::LoopbackServer;
using testing::HasSubstr;

class WebRequestThreads : public support::EngineTest {
protected:
    WebReply Ask(const WebRequest& request) {
        std::optional<WebReply> answer;
        // The callback writes to a local variable by reference, which holds because this method
        // does not go on until the answer is there.
        request.Send(Unowned([&](WebReply reply) { answer = std::move(reply); }));
        EXPECT_FALSE(answer) << "a reply belongs in a later frame";
        support::StepUntilAnswered([&] { Step(); });
        return answer.value();
    }

    /// In real time, and handing out the replies only where `isStepped` says so.
    void WaitFor(const std::function<bool()>& isDone, bool isStepped) {
        for (int tick = 0; !isDone(); ++tick) {
            // Gives up after 1000 ticks of 10 ms, about ten seconds. The assertion leaves this
            // method alone, so the calling test goes on and its own checks fail too.
            ASSERT_LT(tick, 1000);
            if (isStepped) Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    LoopbackServer m_server;
};

TEST_F(WebRequestThreads, TellsAnErrorStatusFromAnAnswerThatNeverCameWhole) {
    const std::string body(100'000, 'x');
    m_server.Set("/whole", {{body}});
    m_server.Set("/cut", {{.body = body, .delivery = LoopbackServer::Delivery::CutOff}});

    // The size limit is inclusive: a body of exactly that many bytes still comes, while one byte
    // less, below, makes it a network error.
    EXPECT_EQ(Ask(WebRequest::Get(m_server.Url() + "/whole", body.size())).body, body);

    // The server has nothing set for this path, yet it did answer, so the reply keeps its body and
    // is no network error.
    const WebReply missing = Ask(WebRequest::Get(m_server.Url() + "/missing"));
    EXPECT_TRUE(missing.IsError() && !missing.IsNetworkError());
    EXPECT_EQ(missing.body, "No such file");

    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().Url();
    for (const WebRequest& request :
         {WebRequest::Get(m_server.Url() + "/whole", body.size() - 1), WebRequest::Get(m_server.Url() + "/cut"),
          WebRequest::Get(closedPort), WebRequest::Get(ServerUrl("", "/etc/passwd"))}) {
        const WebReply reply = Ask(request);
        EXPECT_TRUE(reply.IsError() && reply.IsNetworkError() && reply.body.empty()) << request.url;
    }
}

TEST_F(WebRequestThreads, ReadsLocalFilesButNeverOnAServersSayingSo) {
    // Space, percent, hash and question mark have a meaning in a URL, but in a local path they
    // must be taken as they stand.
    const std::string odd = m_dataDir.Write("my 100% #1 存档?.txt", "odd");
    for (const char* scheme : {"file://", "file:///", ""}) EXPECT_EQ(Ask(WebRequest::Get(scheme + odd)).body, "odd");
    EXPECT_TRUE(Ask(WebRequest::Get("file://" + odd, 2)).IsError());

    m_server.Set("/there", {{"moved"}});
    m_server.Set("/web", {{.status = 302, .location = "/there"}});
    // Asked for directly this file would be read, as above, so the refusal comes from the redirect
    // leading from the web to a local file.
    m_server.Set("/local", {{.status = 302, .location = "file://" + m_dataDir.Write("secret", "secret")}});
    EXPECT_EQ(Ask(WebRequest::Get(m_server.Url() + "/web")).body, "moved");
    EXPECT_TRUE(Ask(WebRequest::Get(m_server.Url() + "/local")).IsNetworkError());
}

TEST_F(WebRequestThreads, ABodyForAFileIsThereWholeOrNotAtAll) {
    const std::string body(100'000, 'x');
    m_server.Set("/whole", {{body}});
    m_server.Set("/cut", {{.body = body, .delivery = LoopbackServer::Delivery::CutOff}});
    // Returns what the file holds after a good reply and nothing after an error. The body stays
    // empty either way, and the folder "new" is not made here, so the request has to make it.
    const auto download = [this](std::string url, std::size_t sizeLimit = WebRequest::kDefaultSizeLimit) {
        WebRequest request = WebRequest::Get(std::move(url), sizeLimit);
        request.file = m_dataDir.Path() + "/new/downloaded";
        const WebReply reply = Ask(request);
        EXPECT_TRUE(reply.body.empty());
        return reply.IsError() ? std::nullopt : ReadFile(request.file);
    };

    EXPECT_EQ(download(m_server.Url() + "/whole"), body);
    EXPECT_EQ(download(m_dataDir.Write("local", "local")), "local");
    // The file of the last good download is still there when the first of these begins, so a
    // failure must leave neither a part of the new body nor the old file.
    for (const std::string& url : {m_server.Url() + "/cut", m_server.Url() + "/missing", m_dataDir.Path() + "/none"}) {
        EXPECT_EQ(download(url), std::nullopt) << url;
        EXPECT_FALSE(FileExists(m_dataDir.Path() + "/new/downloaded")) << url;
    }
    EXPECT_EQ(download(m_server.Url() + "/whole", body.size() - 1), std::nullopt);
    EXPECT_FALSE(FileExists(m_dataDir.Path() + "/new/downloaded"));
}

TEST_F(WebRequestThreads, ALocalFileIsSavedAsADownloadIsRatherThanWithItsOwnMode) {
    const std::string source = m_dataDir.Write("local", "local");
    chmod(source.c_str(), 0644);
    WebRequest request = WebRequest::Get(source);
    request.file = m_dataDir.Path() + "/copy";
    // A new file asked for with mode 0666 becomes 0600 under this mask, while a copied mode would
    // show as 0644. The mask belongs to the whole process, threads included, so it is put back
    // before any assertion can leave the test.
    const mode_t started = umask(077);
    const WebReply reply = Ask(request);
    umask(started);
    EXPECT_FALSE(reply.IsError());
    struct stat status {};
    ASSERT_EQ(stat(request.file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(WebRequestThreads, ARequestGivenUpNeverAnswersAndLeavesNoFileWhereverItHadGot) {
    const std::string body(100'000, 'x');
    m_server.Set("/whole", {{body}});
    m_server.Set("/stall", {{.body = body, .delivery = LoopbackServer::Delivery::Stall}});
    m_server.Set("/again", {{"again"}});
    const std::string file = m_dataDir.Path() + "/fetched";
    const auto sizeOf = [&file] { return ReadFile(file).value_or("").size(); };

    struct Given {
        std::string url;
        /// What shows how far it got.
        std::size_t bytes;
        /// What the file held before, which a request that never got to it leaves as it was.
        std::optional<std::string> before;
    };
    // Not read yet; come whole but not yet handed out; still coming.
    const Given requests[] = {{m_dataDir.Write("local", body), 0, "before"},
                              {m_server.Url() + "/whole", body.size(), std::nullopt},
                              {m_server.Url() + "/stall", 1, std::nullopt}};
    // Declared outside the loops since callbacks hold a reference to it; it is emptied for each
    // round.
    std::optional<WebReply> again;
    for (const bool isCancelled : {true, false}) {
        // Or followed in the same frame by a request for the same file, which has the file to itself.
        for (const bool isAskedAgain : {false, true}) {
            for (const auto& [url, bytes, before] : requests) {
                if (before) WriteFileAtomically(file, *before);
                auto owner = std::make_unique<Tracked>();
                WebRequest request = WebRequest::Get(url);
                request.file = file;
                const RequestId id = request.Send(owner->Bind([](const WebReply&) { ADD_FAILURE(); }));
                // Without stepping, so that even a reply that has come whole is not handed out
                // yet. With 0 bytes the wait is over at once, before the local file is read.
                WaitFor([&, least = bytes] { return sizeOf() >= least; }, false);
                if (isCancelled) {
                    WebRequest::Cancel(id);
                } else {
                    // The callback is bound to the owner, so the owner's end gives up the request
                    // just as Cancel does.
                    owner.reset();
                }

                again.reset();
                if (isAskedAgain) {
                    request.url = m_server.Url() + "/again";
                    // Empties the server's record, so that the next request it shows is the one
                    // for "/again" and not the one given up.
                    m_server.TakeRequests();
                    request.Send(Unowned([&again](WebReply reply) { again = std::move(reply); }));
                    // Until its transfer has begun, and so has made its file, before any reply is handed out.
                    WaitFor([this] { return !m_server.TakeRequests().empty(); }, false);
                }
                // Steps until the second request is answered or, without one, until the file is
                // back to what it was before, which is no file for the two web requests.
                WaitFor([&, left = before] { return isAskedAgain ? again.has_value() : ReadFile(file) == left; }, true);
                // Further steps give a reply that was wrongly kept the chance to reach its
                // callback and fail the test.
                for (int step = 0; step < 10; ++step) Step();
                EXPECT_EQ(ReadFile(file), isAskedAgain ? std::optional<std::string>("again") : before) << url;
                EXPECT_EQ(again.value_or(WebReply()).error, "") << url;
                EXPECT_FALSE(WebRequest::IsAnyUnderWay());
                // A file left over would satisfy the next round's wait for bytes before its own
                // transfer had written any.
                std::filesystem::remove(file);
            }
        }
    }
}

TEST_F(WebRequestThreads, ACallbackMayGiveUpARequestThatCameWholeInTheSameStepAndAskAgainForItsFile) {
    m_server.Set("/whole", {{"first"}});
    m_server.Set("/again", {{"again"}});
    const std::string file = m_dataDir.Path() + "/fetched";
    const auto fetch = [this](const char* path, const std::string& into, Callback<WebReply> onReply) {
        WebRequest request = WebRequest::Get(m_server.Url() + path);
        request.file = into;
        return request.Send(std::move(onReply));
    };

    // The callback below reads this by reference. It is set before the first Step, so the callback
    // finds the real id and not 0.
    RequestId first = 0;
    std::optional<WebReply> again;
    const std::string other = m_dataDir.Path() + "/other";
    // Runs within a Step of the last wait, when the reply to the first request has also come and
    // is due. Cancel must still hold that reply back, and the clean-up must not take the file that
    // "/again" has begun to write.
    fetch("/whole", other, Unowned([&](const WebReply&) {
              WebRequest::Cancel(first);
              m_server.TakeRequests();
              fetch("/again", file, Unowned([&again](WebReply reply) { again = std::move(reply); }));
              WaitFor([this] { return !m_server.TakeRequests().empty(); }, false);
          }));
    // So that it is handed out first.
    WaitFor([&] { return ReadFile(other) == "first"; }, false);
    first = fetch("/whole", file, Unowned([](const WebReply&) { ADD_FAILURE(); }));
    WaitFor([&] { return ReadFile(file) == "first"; }, false);

    WaitFor([&] { return again.has_value(); }, true);
    EXPECT_EQ(again.value_or(WebReply()).error, "");
    EXPECT_EQ(ReadFile(file), "again");
}

TEST_F(WebRequestThreads, RefusesAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Set("/", {{"trust me"}});

    EXPECT_THAT(Ask(WebRequest::Post(impostor.Url() + "/", "private", "text/plain")).error, HasSubstr("certificate"));
    // The connection ends before the request is sent, so the posted body never reaches the server.
    EXPECT_TRUE(impostor.TakeRequests().empty());
}

TEST_F(WebRequestThreads, ASilentServerHoldsUpNeitherOtherRequestsNorItsOwnersEndNorQuitting) {
    m_server.Set("/silent", {{.body = "never whole", .delivery = LoopbackServer::Delivery::Stall}});
    const WebRequest silent = WebRequest::Get(m_server.Url() + "/silent");
    const auto unexpected = [](const WebReply&) { ADD_FAILURE(); };

    auto owner = std::make_unique<Tracked>();
    silent.Send(owner->Bind(unexpected));
    bool isOtherAnswered = false;
    // Nothing is set for this path, but an error reply will do: what counts is that one comes
    // while the other request hangs.
    WebRequest::Get(m_server.Url()).Send(Unowned([&](const WebReply&) { isOtherAnswered = true; }));
    while (!isOtherAnswered) Step();
    EXPECT_TRUE(WebRequest::IsAnyUnderWay());

    owner.reset();
    Step();
    EXPECT_FALSE(WebRequest::IsAnyUnderWay());

    // Bound to no owner this time, so it is left to Restart to end it.
    silent.Send(unexpected);
    Restart();
    EXPECT_FALSE(WebRequest::IsAnyUnderWay());
}

}  // namespace
