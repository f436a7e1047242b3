#pragma once

namespace memory {

// One process's processor time at its last sample and its share of one processor since the
// sample before ("CPUIInfoDict" of a process row).
struct CpuRecord {
    double userTime = 0; // nanoseconds so far
    double systemTime = 0; // nanoseconds so far
    double CPU = 0; // share of one processor since the previous sample; 0 on the first
    double lastCheckDate = 0; // seconds since 1970
};

} // namespace memory
