// The saved password: the desktop's Secret Service, asked with a deadline. Secrets never reach a file or the log.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Every call gives up after the deadline, so a frozen keyring daemon cannot hold the game. Without a service the
// password is simply not remembered: loads find nothing and stores report false. Safe on any thread.
class CredentialStore {
  public:
    explicit CredentialStore(double deadlineSeconds = 3.0) : deadline(deadlineSeconds) {}

    std::optional<std::string> Load(std::string_view entry) const;
    bool Store(std::string_view entry, std::string_view secret) const;
    bool Remove(std::string_view entry) const;

  private:
    double deadline;
};

}  // namespace platform
