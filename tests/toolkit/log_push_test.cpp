/*
 * Drives log posting, web requests and downloads against a real HTTP server on loopback while
 * frame time comes from a manual clock. The server runs on its own thread and records each post's
 * body and arrival time. The fixture's Run waits for web events, advances the clock and steps the
 * task helper until no request or timer is pending. Tests set the push target or a file address,
 * start the request, call Run, and then check the server's records, the cache, the callbacks or
 * the captured log.
 */
#include "toolkit/log_push.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "toolkit/log_capture.h"
#include "toolkit/task_helper.h"
#include "toolkit/web_helpers.h"

namespace {

// A log server on a free loopback port that answers 500 to its first `failures` posts.
class LogServer {
  public:
    // The post handler keeps a reference to the clock, so the clock has to outlive the server.
    // Here it is a fixture member and the servers are locals of the tests.
    explicit LogServer(int failures, const platform::Clock& clock) : failures(failures) {
        server.Post("/log/push", [this, &clock](const httplib::Request& req, httplib::Response& res) {
            // httplib runs handlers on its own threads, so both lists are filled under the lock.
            std::lock_guard lock(mutex);
            posts.push_back(req.get_param_value("log"));
            times.push_back(clock.RealSeconds());
            // The current post is already counted: with failures = 3, posts 1 to 3 get a 500 and
            // post 4 gets "ok". The bare name would mean the constructor's parameter, which the
            // lambda does not capture.
            if (static_cast<int>(posts.size()) <= this->failures) {
                res.status = 500;
            } else {
                res.set_content("ok", "text/plain");
            }
        });
        server.Get("/file", [](const httplib::Request&, httplib::Response& res) { res.set_content("abc", "x/y"); });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.set_keep_alive_max_count(1);  // no idle connection holds the server's stop
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns and Origin() can be used at once.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();  // a stop before the listen starts would be lost
    }
    ~LogServer() {
        // The thread sits in the listen call until the server is stopped, so joining first would
        // never return.
        server.stop();
        thread.join();
    }
    std::string Origin() const { return "127.0.0.1:" + std::to_string(port); }

    std::mutex mutex;
    std::vector<std::string> posts;
    std::vector<double> times;

  private:
    int failures;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

class UsageLog : public ::testing::Test {
  protected:
    void SetUp() override { platform::InstallClock(&clock); }
    // The installed clock is a member of the fixture, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override { platform::InstallClock(nullptr); }
    // Frames of half a second until nothing is running or waiting.
    void Run() {
        // The cap of 2000 frames, or 1000 s on the manual clock, ends the loop if something never
        // finishes; the test's own checks then fail instead of the run hanging.
        for (int i = 0; i < 2000 && (UtilsExtend::PendingWebRequests() || TaskHelper::PendingTimers()); ++i) {
            // Replies arrive in real time while the clock moves in steps, so a pending request is
            // given a chance to finish before the next half second passes.
            if (UtilsExtend::PendingWebRequests()) UtilsExtend::WaitForWebEvents(5);
            clock.Advance(0.5);
            TaskHelper::Step(false);
        }
    }
    platform::ManualClock clock;
};

TEST_F(UsageLog, FailedPostsRetryAfterGrowingDelaysUntilOneLands) {
    LogServer server(3, clock);
    LogPush::Configure({server.Origin(), "ABCDEF0123", "Desk-PC"});
    int fills = 0;
    LogCapture log;
    LogPush::NewLog(LogPush::LogType::GamePlay, [&](LogPush::LogBean& bean) {
        ++fills;
        bean.SdkName = "Player" + std::to_string(fills);
        bean.Message = "世界BOSS";
        bean.RoleLevel = 12;
    });
    Run();

    ASSERT_EQ(server.posts.size(), 4u);
    EXPECT_EQ(fills, 4);  // every attempt asks the caller again
    // The body comes from the fourth fill, "Player4". The text from the filler and the two names
    // given to Configure all arrive in lower case.
    EXPECT_EQ(server.posts[3],
              "{\"gamename\":\"qmrknet\",\"type\":\"gameplay\",\"timesec\":0,\"sdkname\":\"player4\","
              "\"device\":\"abcdef0123\",\"devicename\":\"desk-pc\",\"message\":\"世界boss\",\"rolelevel\":12}");
    // Retries come at the next frame, then 5 s and 10 s after each failure.
    EXPECT_LE(server.times[1] - server.times[0], 1.0);
    // The upper bounds leave 1.5 s of slack, three frames, because a delay can only end on a
    // half-second frame.
    EXPECT_GE(server.times[2] - server.times[1], 5.0);
    EXPECT_LE(server.times[2] - server.times[1], 6.5);
    EXPECT_GE(server.times[3] - server.times[2], 10.0);
    EXPECT_LE(server.times[3] - server.times[2], 11.5);
    // Each failure logs two entries, the retry notice with its delay and then the plain error, so
    // three failures give six.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"send failed will retry in  0ms,err:HTTP error 500", "HTTP error 500",
                                        "send failed will retry in  5000ms,err:HTTP error 500", "HTTP error 500",
                                        "send failed will retry in  10000ms,err:HTTP error 500", "HTTP error 500"}));
}

TEST_F(UsageLog, AnEmptyFillerPostsNullsAndZeros) {
    LogServer server(0, clock);
    LogPush::Configure({server.Origin(), "id", "name"});
    // Without a filler the unset fields still appear in the body, as null for text and 0 for the
    // level.
    LogPush::NewLog(LogPush::LogType::Online, nullptr);
    Run();
    ASSERT_EQ(server.posts.size(), 1u);
    EXPECT_EQ(server.posts[0],
              "{\"gamename\":\"qmrknet\",\"type\":\"online\",\"timesec\":0,\"sdkname\":null,\"device\":\"id\","
              "\"devicename\":\"name\",\"message\":null,\"rolelevel\":0}");
}

TEST_F(UsageLog, EveryScriptsCapitalsArriveInLowerCase) {
    LogServer server(0, clock);
    LogPush::Configure({server.Origin(), "ÉCRAN-Ω", "ПК Дома"});
    LogPush::NewLog(LogPush::LogType::StoreBuy, [](LogPush::LogBean& bean) {
        // Accented Latin, Greek, Cyrillic and full-width capitals would pass through an ASCII-only
        // conversion unchanged. Characters without case, such as 李寻欢, must stay as they are.
        bean.SdkName = "ÀÖØÞ ĀŽ";
        bean.Message = "世界ＢＯＳＳ ΑΩ 李寻欢";
    });
    Run();
    ASSERT_EQ(server.posts.size(), 1u);
    EXPECT_EQ(server.posts[0],
              "{\"gamename\":\"qmrknet\",\"type\":\"storebuy\",\"timesec\":0,\"sdkname\":\"àöøþ āž\","
              "\"device\":\"écran-ω\",\"devicename\":\"пк дома\",\"message\":\"世界ｂｏｓｓ αω 李寻欢\","
              "\"rolelevel\":0}");
}

TEST_F(UsageLog, AnUnreachableServerCallsTheErrorCallbackBeforeLogging) {
    int port;
    {
        LogServer closed(0, clock);  // a port that was free a moment ago and is closed now
        port = std::stoi(closed.Origin().substr(10));
    }
    LogPush::Configure({"127.0.0.1:" + std::to_string(port), "id", "name"});
    std::vector<std::string> masks;
    LogPush::UseLoadingMask({[&](std::string_view text, double seconds) {
                                 masks.push_back(std::string(text) + " " + std::to_string(int(seconds)));
                             },
                             [&] { masks.push_back("closed"); }});
    LogCapture log;
    // 99 cannot be mistaken for the expected 0, so the check also fails if the callback never
    // runs.
    size_t errorsWhenCalled = 99;
    bool answered = false;
    LogPush::PostRequest(
        "log/push", [](UtilsExtend::Form& form) { form.emplace_back("log", "{}"); },
        [&](const std::string&) { answered = true; },
        [&](const std::string& err) {
            errorsWhenCalled = log.Errors().size();
            masks.push_back("error " + std::to_string(!err.empty()));
        },
        true);
    Run();
    // The mask callbacks hold references to this test's locals, so they are replaced before those
    // go out of scope.
    LogPush::UseLoadingMask({});
    EXPECT_FALSE(answered);
    EXPECT_EQ(errorsWhenCalled, 0u);
    EXPECT_EQ(log.Errors().size(), 1u);
    // The mask is closed before the error callback runs, so a caller can show its own message
    // without the mask over it.
    EXPECT_EQ(masks, (std::vector<std::string>{"请求数据中... 10", "closed", "error 1"}));
}

TEST_F(UsageLog, DownloadsCacheOnlyWhatArrived) {
    LogServer server(0, clock);
    LogCapture log;
    UtilsExtend::DownlodFile("voice/1.amr", "http://" + server.Origin() + "/file");
    UtilsExtend::DownlodFile("voice/2.amr", "http://" + server.Origin() + "/missing");
    Run();
    ASSERT_NE(UtilsExtend::GetFileData("voice/1.amr"), nullptr);
    EXPECT_EQ(*UtilsExtend::GetFileData("voice/1.amr"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(UtilsExtend::GetFileData("voice/2.amr"), nullptr);
    EXPECT_EQ(UtilsExtend::GetFileData("never"), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    // A failed download under a key that is already cached leaves the earlier three bytes in
    // place.
    UtilsExtend::DownlodFile("voice/1.amr", "http://" + server.Origin() + "/missing");
    Run();
    EXPECT_EQ(UtilsExtend::GetFileData("voice/1.amr")->size(), 3u);
}

}  // namespace
