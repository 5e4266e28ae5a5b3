/*
 * Runs the HTTP client against servers on the loopback address: one with fixed routes, some of
 * which hold back until released, and one that sends raw bytes. A request is started with a
 * completion callback, which runs when the test calls Poll, so the tests alternate WaitForEvents
 * and Poll until the answer is in. Tests of saved bodies also list their folder to see whether a
 * file was left behind. Loops that wait have a time limit, so a missing answer ends in a failed
 * check.
 */
#include "platform/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/digest.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;

// A local server on a free port; its slow routes wait until the test lets them go.
class Server {
  public:
    Server() {
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("你好 world", "text/plain; charset=utf-8");
        });
        server.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(big.begin(), big.end()), "application/octet-stream");
        });
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // Sends ten pieces of 500 bytes, 5000 in all, without announcing a length, so a client
            // learns the size only by counting.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 5000) {
                    sink.done();
                } else {
                    sink.write(std::string(500, 'c').data(), 500);
                }
                return true;
            });
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // Joins the decoded fields and the content type with bars, so one comparison checks
            // all three.
            res.set_content(req.get_param_value("log") + "|" + req.get_param_value("a b") + "|" +
                                req.get_header_value("Content-Type"),
                            "text/plain");
        });
        // Sends nothing at all until released, which suits tests of the overall timeout and of
        // requests cancelled while running.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            Hold();
            res.set_content("late", "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
                // The first call sends ten bytes, the next one waits; returning false afterwards
                // breaks the transfer off instead of finishing it.
                if (offset == 0) return sink.write("0123456789", 10);
                Hold();
                return false;
            });
        });
        // Bound before the thread starts, so the port is known and Url works as soon as the
        // constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Server() {
        {
            // The flag is set under the lock and the waiting handlers are woken before stop and
            // join; a handler still waiting in Hold would otherwise keep the thread from ending.
            std::lock_guard guard(lock);
            released = true;
        }
        release.notify_all();
        server.stop();
        thread.join();
    }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    std::vector<uint8_t> big = [] {
        std::vector<uint8_t> bytes(1 << 20);
        // The pattern repeats every 251 bytes, which does not line up with blocks of a power of
        // two: byte 0 is 0 but byte 256 is 5, so a lost or swapped block shows in a comparison.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251);
        return bytes;
    }();

  private:
    void Hold() {
        std::unique_lock guard(lock);
        // The flag is tested before waiting, so a handler that arrives after the release goes
        // straight through.
        release.wait(guard, [this] { return released; });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::condition_variable release;
    bool released = false;
};

// Polls as the frame loop would until the request is answered; the limit only keeps a broken build from hanging.
HttpResponse Fetch(HttpClient& client, HttpRequest request, HttpClient::Progress progress = {}) {
    std::optional<HttpResponse> answer;
    // The callback writes to a local variable, which works because this function keeps polling
    // here until the answer is in.
    client.Start(
        std::move(request), [&](HttpResponse r) { answer = std::move(r); }, std::move(progress));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answer && std::chrono::steady_clock::now() < limit) {
        // Waiting alone reports nothing; the callback runs from the Poll after it. The short wait
        // lets the loop check its time limit about twenty times a second.
        client.WaitForEvents(0.05);
        client.Poll();
    }
    // Records a failure without throwing, so the caller goes on with an empty response and its own
    // checks are reported too.
    if (!answer) ADD_FAILURE() << "no answer";
    return answer.value_or(HttpResponse{});
}

// A loopback port that was free a moment ago and has no listener now.
uint16_t ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the system to choose a free one; getsockname then writes the
    // chosen port back into the address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Answers one connection with the given bytes as they stand, as no well-behaved server would, and closes it.
class RawServer {
  public:
    explicit RawServer(std::string answer) {
        // The socket is bound and listening before the thread starts, so a client can connect even
        // if accept has not been reached yet.
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this, answer = std::move(answer)] {
            const int connection = ::accept(listener, nullptr, nullptr);
            std::string request;
            char buffer[1024];
            // Reads up to the blank line that ends the request head before answering; closing a
            // socket with unread input can reset the connection and lose the answer.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const auto got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, size_t(got));
            }
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        });
    }
    ~RawServer() {
        // The thread waits in accept for its one connection, so each RawServer has to be contacted
        // once or this join does not return. The listener is closed after the thread has finished
        // with it.
        thread.join();
        ::close(listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  private:
    int listener = -1;
    uint16_t port = 0;
    std::thread thread;
};

class Http : public testing::Test {
  protected:
    // Declared before the client, so it is destroyed after it: the client goes while the server is
    // still there.
    Server server;
    HttpClient client;
};

TEST_F(Http, GetsTextAndBytesWithProgress) {
    const auto text = Fetch(client, HttpRequest::Get(server.Url("/text")));
    EXPECT_TRUE(text.ok) << text.error;
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.Text(), "你好 world");

    std::vector<std::pair<int64_t, int64_t>> steps;
    const auto bytes = Fetch(client, HttpRequest::Get(server.Url("/big")),
                             [&](int64_t got, int64_t total) { steps.emplace_back(got, total); });
    EXPECT_TRUE(bytes.ok);
    // A full megabyte is compared byte for byte, so the body has to be joined from its pieces in
    // the right order.
    EXPECT_EQ(bytes.body, server.big);
    EXPECT_EQ(bytes.contentLength, int64_t(server.big.size()));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().first, int64_t(server.big.size()));
    // Strictly rising, so a progress call that brings no new bytes counts as an error; the last
    // one has to reach the full size.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i].first, steps[i - 1].first);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(Http, HeadGivesTheLengthWithoutTheBody) {
    const auto head = Fetch(client, HttpRequest::Head(server.Url("/big")));
    EXPECT_TRUE(head.ok) << head.error;
    EXPECT_EQ(head.contentLength, int64_t(server.big.size()));
    EXPECT_TRUE(head.body.empty());
}

TEST_F(Http, FormPostCarriesItsFieldsExactly) {
    // The message holds quotes, a space and the characters &, =, + and %, which have a meaning in
    // a form body, and one field name has a space too. They come back unchanged only if names and
    // values are both escaped.
    const auto answer = Fetch(
        client, HttpRequest::PostForm(server.Url("/form"),
                                      {{"log", R"({"type":"online","message":"世界boss & =+%"})"}, {"a b", "c d"}}));
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.Text(), R"({"type":"online","message":"世界boss & =+%"}|c d|application/x-www-form-urlencoded)");
}

TEST_F(Http, FailuresCarryTheStatusOrTheClientsWords) {
    const auto missing = Fetch(client, HttpRequest::Get(server.Url("/nothing-here")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP error 404");

    const uint16_t closedPort = ClosedPort();
    const auto unreachable = Fetch(client, HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    EXPECT_FALSE(unreachable.ok);
    // Status 0 means that no HTTP answer came, unlike the 404 above, where the server did reply;
    // the error text is set in both cases.
    EXPECT_EQ(unreachable.status, 0);
    EXPECT_FALSE(unreachable.error.empty());
}

// A status line that does not parse reads as a status of a digit or two, which must not pass for a success.
TEST_F(Http, AnAnswerWithoutAValidStatusFails) {
    for (const std::string answer : {"HTTP/2 0 460 O\n", "HTTP/21.1 240\r\n\r\n0123"}) {
        // A new server for each answer, since one serves a single connection.
        const RawServer raw(answer);
        const auto got = Fetch(client, HttpRequest::Get(raw.Url()));
        EXPECT_FALSE(got.ok) << answer;
        EXPECT_FALSE(got.error.empty()) << answer;
    }
}

TEST_F(Http, LocalPathsGoThroughTheSameCalls) {
    // The space, the non-ASCII letters and the # in the file name would need escaping in a URL,
    // where # begins a fragment; a local path has to be taken as it stands.
    const auto folder = std::filesystem::path(testing::TempDir()) / "dorvan http 本地";
    std::filesystem::create_directories(folder);
    const auto file = folder / "包 #1.bin";
    std::ofstream(file, std::ios::binary) << "local bytes";

    const auto got = Fetch(client, HttpRequest::Get(file.string()));
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.Text(), "local bytes");
    const auto head = Fetch(client, HttpRequest::Head(file.string()));
    EXPECT_TRUE(head.ok) << head.error;
    // "local bytes" has 11 characters, so the length comes from the file without its content being
    // read into the body.
    EXPECT_EQ(head.contentLength, 11);
    const auto missing = Fetch(client, HttpRequest::Get((folder / "absent").string()));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    // A file can be fetched or measured, but there is nothing to post to, even though it exists.
    const auto post = Fetch(client, HttpRequest::PostForm(file.string(), {{"a", "b"}}));
    EXPECT_FALSE(post.ok);
    std::filesystem::remove_all(folder);
}

TEST_F(Http, TimeOutsStallsAndTheSizeLimitEndARequest) {
    auto slow = HttpRequest::Get(server.Url("/hang"));
    // Limits the whole request; the route sends nothing, so the limit has to end it. The handler
    // stays in Hold until the server is destroyed.
    slow.timeoutSeconds = 0.3;
    const auto timedOut = Fetch(client, slow);
    EXPECT_FALSE(timedOut.ok);
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(timedOut.error.find("imed out"), std::string::npos) << timedOut.error;

    auto stall = HttpRequest::Get(server.Url("/stall"));
    // Counts time without data rather than total time: ten bytes arrive, then nothing for a
    // second.
    stall.stallSeconds = 1;
    const auto stalled = Fetch(client, stall);
    EXPECT_FALSE(stalled.ok);
    EXPECT_EQ(stalled.error, "no data arrived for 1 s");
    // What came before the stall stays in the response although the request failed.
    EXPECT_EQ(stalled.Text(), "0123456789");

    // The first route announces its length and the second does not, so the limit has to hold both
    // for a known size and for bytes counted on arrival: two pieces of 500 reach 1000 and the
    // third would pass it.
    for (const char* path : {"/big", "/chunked"}) {
        auto limited = HttpRequest::Get(server.Url(path));
        limited.maxBytes = 1000;
        const auto tooLarge = Fetch(client, limited);
        EXPECT_FALSE(tooLarge.ok) << path;
        EXPECT_EQ(tooLarge.error, "the download is larger than its limit of 1000 bytes") << path;
        EXPECT_LE(tooLarge.body.size(), 1000u);
    }
}

TEST_F(Http, ACancelledRequestNeverCallsBack) {
    bool called = false;
    const auto hanging = client.Start(HttpRequest::Get(server.Url("/hang")), [&](HttpResponse) { called = true; });
    const auto quick = client.Start(HttpRequest::Get(server.Url("/text")), [&](HttpResponse) { called = true; });
    // Cancelled while the server still holds its answer back; the quick request below is cancelled
    // in the other state, finished but waiting for Poll.
    client.Cancel(hanging);
    ASSERT_TRUE(client.WaitForEvents(10));  // the quick one has finished, but is not yet reported
    client.Cancel(quick);
    // Cancelling an id that matches no request has to pass without effect.
    client.Cancel(12345);
    // Poll returns how many completions it reported, so 0 shows that the finished request was
    // dropped as well.
    EXPECT_EQ(client.Poll(), 0u);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.Pending(), 0u);
}

class SavedBody : public Http {
  protected:
    void SetUp() override {
        // Clears what an interrupted run may have left, since a file already in place makes a
        // download fail.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Requests that run side by side need different file names, because a download does not
    // replace an existing file.
    HttpRequest SavedGet(std::string_view path, const char* file = "body") {
        auto request = HttpRequest::Get(server.Url(path));
        request.saveTo = folder / file;
        return request;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // The order of a directory listing is not fixed; the comparisons stay valid because they
        // expect at most one name.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // One folder a test: ctest runs them side by side.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        ("dorvan-http-saved-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(SavedBody, GoesToItsFileDigestedOnTheWayAndNeverIntoTheResponse) {
    const auto got = Fetch(client, SavedGet("/big"));
    ASSERT_TRUE(got.ok) << got.error;
    // The bytes went to the file alone; their count and digest are given in fields of their own.
    EXPECT_TRUE(got.body.empty());
    EXPECT_EQ(got.savedBytes, int64_t(server.big.size()));
    // The digest is the MD5 in hex, computed here from the server's own copy of the bytes.
    EXPECT_EQ(got.savedHash, platform::crypto::ToHex(platform::crypto::Md5(server.big)));
    std::ifstream in(folder / "body", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), server.big);

    // A file already there is no one's to overwrite, or to remove.
    const auto taken = Fetch(client, SavedGet("/text"));
    EXPECT_FALSE(taken.ok);
    EXPECT_NE(taken.error.find("cannot create"), std::string::npos) << taken.error;
    // Still the full megabyte: the failed request neither cut the file short nor removed it in its
    // cleanup.
    EXPECT_EQ(std::filesystem::file_size(folder / "body"), server.big.size());
}

// However a transfer ends short of success, nothing of it stays on the disk.
TEST_F(SavedBody, LeavesNoFileWhenTheTransferFails) {
    auto stall = SavedGet("/stall");
    stall.stallSeconds = 1;
    auto limited = SavedGet("/big");
    limited.maxBytes = 1000;
    // Three ways to fail: a stall after ten bytes were received, a body over its limit, and an
    // error status. They can share one file name because each has to leave the folder empty for
    // the next.
    for (const auto& request : {stall, limited, SavedGet("/nothing-here")}) {
        const auto got = Fetch(client, request);
        EXPECT_FALSE(got.ok) << request.url;
        EXPECT_EQ(Files(), std::vector<std::string>{}) << request.url;
    }

    // Cancelled while it runs, and cancelled once it has finished but before it is reported.
    client.Start(SavedGet("/hang", "hanging"), [](HttpResponse) {});
    // The request started just before is left running, to show that cancelling the other two does
    // not touch its file.
    const auto running = client.Start(SavedGet("/stall", "running"), [](HttpResponse) {});
    const auto finished = client.Start(SavedGet("/text", "finished"), [](HttpResponse) {});
    ASSERT_TRUE(client.WaitForEvents(10));
    client.Cancel(running);
    client.Cancel(finished);
    EXPECT_EQ(client.Poll(), 0u);
    // The files of cancelled requests may go a little later than the call to Cancel, so the
    // listing is repeated until just one name is left or ten seconds have passed.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Files() != std::vector<std::string>{"hanging"} && std::chrono::steady_clock::now() < limit)
        client.WaitForEvents(0.05);
    // Its file is there although the route has sent nothing yet, so files are created before the
    // first byte of a body arrives.
    EXPECT_EQ(Files(), std::vector<std::string>{"hanging"});
}

TEST_F(SavedBody, LeavesNoFileWhenTheClientGoes) {
    {
        // Lives in its own block, so that it is destroyed with one request still running and
        // another finished but not reported.
        HttpClient going;
        going.Start(SavedGet("/hang"), [](HttpResponse) {});
        going.Start(SavedGet("/text", "finished"), [](HttpResponse) {});
        ASSERT_TRUE(going.WaitForEvents(10));
    }
    // Checked once, without a waiting loop: the files have to be gone by the time the client's
    // destructor returns.
    EXPECT_EQ(Files(), std::vector<std::string>{});
}

TEST_F(Http, ACompletionMayStartTheNextRequest) {
    std::vector<std::string> texts;
    // The callback runs inside Poll and starts a request on the same client, so Poll has to cope
    // with its list of requests growing while it reports.
    client.Start(HttpRequest::Get(server.Url("/text")), [&](HttpResponse first) {
        texts.push_back(first.Text());
        client.Start(HttpRequest::Get(server.Url("/text")),
                     [&](HttpResponse second) { texts.push_back(second.Text()); });
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Fetch waits for a single answer, so this loop polls by itself until both texts are in.
    while (texts.size() < 2 && std::chrono::steady_clock::now() < limit) {
        client.WaitForEvents(0.05);
        client.Poll();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"你好 world", "你好 world"}));
}

}  // namespace
