#include "device/frame_stats.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace bh {

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The most memory the process has held at once, from the kernel's own count.
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    // The kernel gives the value in kB, so 204800 becomes 200; without such a line the answer is
    // 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

}  // namespace

FrameStats::FrameStats()
    : startWall_(Seconds(CLOCK_MONOTONIC)),
      startCpu_(Seconds(CLOCK_PROCESS_CPUTIME_ID)),
      lastWall_(startWall_) {}

void FrameStats::FrameEnded() {
    const double now = Seconds(CLOCK_MONOTONIC);
    // The first frame is timed from the constructor, so setup done in between counts into it.
    worstFrame_ = std::max(worstFrame_, now - lastWall_);
    lastWall_ = now;
    ++frames_;
}

void FrameStats::MarkMemory() {
    markedPeak_ = PeakMemoryMb();
}

std::string FrameStats::Json(const std::string& first) const {
    const double wall = lastWall_ - startWall_;
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - startCpu_;
    const int frames = std::max(frames_, 1);
    char text[200];
    std::snprintf(text, sizeof text,
                  "\"frames\": %d, \"fps\": %.2f, \"worstFrameMs\": %.2f, "
                  "\"cpuMsPerFrame\": %.3f, \"peakMemoryMb\": %.1f",
                  frames_, wall > 0 ? frames_ / wall : 0, worstFrame_ * 1000, cpu * 1000 / frames,
                  PeakMemoryMb());
    std::string marked;
    if (markedPeak_ >= 0) {
        char mark[48];
        std::snprintf(mark, sizeof mark, ", \"markedPeakMemoryMb\": %.1f", markedPeak_);
        marked = mark;
    }
    return "{" + first + text + marked + "}";
}

}  // namespace bh
