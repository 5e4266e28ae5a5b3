/*
 * Checks a password store against a missing bus, a working keyring and a frozen one. The keyring
 * tests first ask the bus for the daemon's process id: without one they are skipped, and one test
 * uses it to stop and resume the daemon. Where a log catcher is in place, the password is searched
 * for in all that was logged meanwhile.
 */
#include "platform/credential_store.h"

#include <gio/gio.h>
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

// The keyring daemon's process, found through the bus; 0 when there is no bus or no keyring on it.
pid_t KeyringProcess() {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return 0;
    // Waits at most 2000 ms; no error is asked for, so a failed call shows as a null reply.
    GVariant* reply =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "GetConnectionUnixProcessID", g_variant_new("(s)", "org.freedesktop.secrets"),
                                    G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    g_object_unref(bus);
    if (!reply) return 0;
    guint32 pid = 0;
    g_variant_get(reply, "(u)", &pid);
    g_variant_unref(reply);
    return static_cast<pid_t>(pid);
}

// Catches every log entry, to show that no secret reaches the log.
class LogCatcher {
  public:
    LogCatcher() {
        // The observer holds this object's address, so the destructor has to remove it before the
        // lines go away.
        id = platform::log::AddObserver(
            [this](platform::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCatcher() { platform::log::RemoveObserver(id); }
    bool Mentions(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

  private:
    int id;
};

// Runs first, before any test has reached a service: a bus that is not there.
TEST(CredentialStore, WithoutAServiceNothingIsRememberedAndNothingWaits) {
    const char* real = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer; the pointer itself still tells an unset
    // variable from an empty one when the old state is restored.
    const std::string saved = real ? real : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvan-bus", 1);
    LogCatcher log;
    platform::CredentialStore store(5);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.Store("server_pwd", "hunter2-secret"));
    EXPECT_FALSE(store.Load("server_pwd"));
    // The bound lies below the 5 seconds given to the store, so a call that waited out its
    // deadline would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(4));
    EXPECT_FALSE(log.Mentions("hunter2-secret"));
    if (real) {
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

class Keyring : public testing::Test {
  protected:
    void SetUp() override {
        daemon = KeyringProcess();
        // A skip in SetUp keeps the test body from running, so the tests can rely on a daemon id
        // that is not 0.
        if (daemon == 0) GTEST_SKIP() << "no session bus with a keyring (dbus-run-session and gnome-keyring-daemon)";
    }
    pid_t daemon = 0;
};

TEST_F(Keyring, StoresReadsReplacesAndRemovesAPassword) {
    LogCatcher log;
    platform::CredentialStore store;
    EXPECT_FALSE(store.Load("server_pwd"));
    ASSERT_TRUE(store.Store("server_pwd", "第一 secret"));
    EXPECT_EQ(store.Load("server_pwd"), "第一 secret");
    ASSERT_TRUE(store.Store("server_pwd", "second"));
    EXPECT_EQ(store.Load("server_pwd"), "second");
    EXPECT_FALSE(store.Load("other_entry"));
    EXPECT_TRUE(store.Remove("server_pwd"));
    EXPECT_FALSE(store.Load("server_pwd"));
    EXPECT_FALSE(log.Mentions("secret"));
}

TEST_F(Keyring, AFrozenDaemonCostsNoMoreThanTheDeadline) {
    platform::CredentialStore store(0.5);
    // Stored before the freeze, so the empty answer below comes from the stopped daemon and not
    // from a missing entry.
    ASSERT_TRUE(store.Store("server_pwd", "kept"));
    ASSERT_EQ(kill(daemon, SIGSTOP), 0);
    const auto begun = std::chrono::steady_clock::now();
    const auto frozen = store.Load("server_pwd");
    const auto took = std::chrono::steady_clock::now() - begun;
    // Resumed before the last Load, which needs a running daemon to show that the entry outlived
    // the freeze.
    kill(daemon, SIGCONT);
    EXPECT_FALSE(frozen);
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_EQ(store.Load("server_pwd"), "kept");
}

}  // namespace
