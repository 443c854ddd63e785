// Timestamps of the start-up's phases, for finding where the time goes.
// With VM_STARTUP_TRACE set in the environment each call writes one line
// to standard error: "startup <ms> <phase>", where <ms> is the monotonic
// clock in milliseconds (the clock the start-up probe of bench/ times with,
// so the two line up). Without it a call costs one test of a flag.
#pragma once

void TraceStartup(const char* Phase);
