// What a run of frames cost: their rate, the longest one, the processor time each took (all
// of the process's threads) and the process's peak memory, printed as one JSON line. The
// window's measured screens and the empty window they are compared with both report so.
#pragma once

#include <string>

namespace bh {

class FrameStats {
public:
    // The measurement starts now.
    FrameStats();
    // One frame ended now.
    void FrameEnded();
    // Notes the peak memory so far, which the JSON line then gives beside the peak at its
    // end as `markedPeakMemoryMb`: whether memory still grew after the mark.
    void MarkMemory();
    // `{"frames": N, "fps": F, "worstFrameMs": W, "cpuMsPerFrame": C, "peakMemoryMb": M}`,
    // after the members in `first` (already JSON, with its trailing comma, or empty).
    std::string Json(const std::string& first = "") const;
    int frames() const { return frames_; }

private:
    double startWall_, startCpu_, lastWall_;
    double worstFrame_ = 0;
    double markedPeak_ = -1;
    int frames_ = 0;
};

}  // namespace bh
