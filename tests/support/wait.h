// Waiting for a condition while events run.
#pragma once

#include <functional>

namespace support {

/// Runs events until the condition holds or the time is up; true when it held.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 3000);

}  // namespace support
