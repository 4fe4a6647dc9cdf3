// Waiting in tests while the event loop runs: for a condition (a thread's
// notification arrives through it) or for a file (a started process writes
// it). False when it did not come in time.
#pragma once

#include <string>

#include "Files.h"
#include "WaitUntil.h"

inline bool WaitForFile(const std::string& path, int timeoutMs = 10000) {
  return WaitUntil([&] { return FileExists(path); }, timeoutMs);
}
