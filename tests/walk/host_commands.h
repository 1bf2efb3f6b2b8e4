// The commands the host passes to the running applications, well formed and not: every verb of
// the host and of the servers, with their numbers taken past what the fields hold.
#pragma once

#include <random>
#include <string>

namespace walk {

class HostCommands {
  public:
    explicit HostCommands(std::mt19937_64& random) : random_(random) {}
    [[nodiscard]] std::string Next();

  private:
    [[nodiscard]] std::string Number();
    [[nodiscard]] std::string Target();
    std::mt19937_64& random_;
};

}  // namespace walk
