/*
 * Looks up, stores and removes secrets through libsecret's blocking calls, with the entry's name
 * as the attribute that identifies each. Every method makes a Deadline that lives through its call
 * and lends it a cancellable, then passes any error to Report, which logs and frees it. A call cut
 * off by the deadline thus comes back as an ordinary error.
 */
#include "platform/credential_store.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace platform {
namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.dorvan.Credential",
        SECRET_SCHEMA_NONE,
        {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// A cancellable that a watchdog cancels when the deadline passes; the calls themselves run their own loops, so a
// timeout on the caller's main context would never fire.
class Deadline {
  public:
    explicit Deadline(double seconds) : cancellable(g_cancellable_new()) {
        watchdog = std::thread([this, seconds] {
            std::unique_lock guard(lock);
            // The predicate covers a finish announced before this wait began, and wakeups without
            // cause; false means that the time ran out with the call still going.
            if (!done.wait_for(guard, std::chrono::duration<double>(seconds), [this] { return finished; })) {
                g_cancellable_cancel(cancellable);
            }
        });
    }
    ~Deadline() {
        {
            std::lock_guard guard(lock);
            finished = true;
        }
        done.notify_all();
        // Joined before the cancellable is released, as the watchdog may still be cancelling it.
        // Without the notice above, each call would last the full deadline.
        watchdog.join();
        g_object_unref(cancellable);
    }
    GCancellable* Get() const { return cancellable; }

  private:
    GCancellable* cancellable;
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog;
};

// Logs what failed, never what was asked to be kept.
void Report(const char* action, std::string_view entry, GError* error) {
    if (!error) return;
    log::Warning("credential store: cannot {} \"{}\": {}", action, entry, error->message);
    g_error_free(error);
}

}  // namespace

std::optional<std::string> CredentialStore::Load(std::string_view entry) const {
    const Deadline limit(deadline);
    const std::string name(entry);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), limit.Get(), &error, "entry", name.c_str(), nullptr);
    Report("read", entry, error);
    // Null without an error means that no such entry exists; the caller gets nothing in both
    // cases.
    if (!secret) return std::nullopt;
    std::string value = secret;
    secret_password_free(secret);  // wipes the copy it made
    return value;
}

bool CredentialStore::Store(std::string_view entry, std::string_view secret) const {
    const Deadline limit(deadline);
    const std::string name(entry), value(secret), label = "Dorvan: " + name;
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), limit.Get(),
                                   &error, "entry", name.c_str(), nullptr);
    Report("store", entry, error);
    return stored;
}

bool CredentialStore::Remove(std::string_view entry) const {
    const Deadline limit(deadline);
    const std::string name(entry);
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), limit.Get(), &error, "entry", name.c_str(), nullptr);
    // Judged by the error, since the call also returns false when nothing matched: removing an
    // absent entry counts as success. It is read before Report frees the error.
    const bool removed = error == nullptr;
    Report("remove", entry, error);
    return removed;
}

}  // namespace platform
