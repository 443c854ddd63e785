/*
 * Prints a phase's clock reading to standard error, with the environment variable read on the
 * first call only.
 */
#include "StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void TraceStartup(const char* Phase) {
  static const bool On = std::getenv("VM_STARTUP_TRACE") != nullptr;
  if (!On) return;
  const auto Now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "startup %.3f %s\n", std::chrono::duration<double, std::milli>(Now).count(),
               Phase);
}
