// FrameStats: what --frame-stats prints at exit. After every frame it takes the Director's times
// of that step (loading, update, draw), keeps the batches of the busiest drawn frame and the peak
// of the pixels textures hold; report() gives the median, 99th percentile and worst of each. Sending
// a picture to the renderer at its first draw counts as loading. Frames over one 60 Hz frame are
// counted; those over 33 ms (two missed vsyncs) are listed with their parts, the first ones in full.
// The gaps between the ends of successive frames (pacing, input and presenting included) tell what a
// window shows: one over 33 ms is a visible stall, whatever part of the frame caused it. The cold start is
// the time from the program's start (its static set-up) to the end of the first drawn frame, the title's.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.hpp"

class FrameStats {
  public:
    // Starts recording the renderer's batches (for the busiest frame's list).
    explicit FrameStats(stage::Renderer& renderer);
    ~FrameStats();

    // Called after each Director step.
    void afterStep();
    std::string report() const;

    // Median (q 0.5), 99th percentile (0.99) or worst (1) of values, which it sorts.
    static double quantile(std::vector<double>& values, double q);

  private:
    stage::Renderer& renderer_;
    std::vector<double> loading_, update_, draw_, total_;  // seconds; draw_ for drawn frames only
    struct SlowFrame {
        std::uint64_t frame;
        double loading, update, draw;
    };
    static constexpr double SLOW_FRAME = 0.033;
    static constexpr double MISSED_VSYNC = 1.0 / 60;  // one frame of a 60 Hz screen
    static constexpr std::size_t SLOW_FRAMES_LISTED = 10;
    std::size_t slowFrames_ = 0;
    std::size_t overVsync_ = 0;
    std::size_t longGaps_ = 0;
    double longestGap_ = 0;
    std::vector<std::pair<std::uint64_t, double>> gapsListed_;  // frame, seconds
    double lastStepEnd_ = -1;                                   // seconds after the program's start
    std::vector<SlowFrame> slowListed_;
    double firstDrawnAt_ = 0;  // seconds after the program's start; 0 until a frame is drawn
    std::uint64_t firstDrawnFrame_ = 0;
    double busiestDraw_ = 0;
    std::uint64_t busiestFrame_ = 0;
    std::vector<stage::Renderer::BatchRecord> busiestBatches_;
    std::int64_t peakTextureBytes_ = 0;
};
