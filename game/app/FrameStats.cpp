/*
 * Collects timings after each Director step and formats them as a text report. afterStep() reads
 * the Director's times for the step just ended, moves texture upload time from drawing to loading,
 * and files the results in per-frame lists, counters and records of the worst cases. report() only
 * reads that state, so it can be called at any point and leaves the figures as they were. The
 * renderer is held by reference and records batches for as long as this object lives, so it must
 * outlive it.
 */
#include "app/FrameStats.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Director.hpp"
#include "engine/render/Texture.hpp"

namespace {

// Set while the program starts, before main.
const auto programStart = std::chrono::steady_clock::now();

const char* blendName(stage::BlendMode blend) {
    switch (blend) {
        case stage::BlendMode::ADDITIVE:
            return "additive";
        case stage::BlendMode::REPLACE:
            return "replace";
        case stage::BlendMode::NORMAL:
            break;
    }
    return "normal";
}

}  // namespace

FrameStats::FrameStats(stage::Renderer& renderer) : renderer_(renderer) {
    renderer_.setBatchRecording(true);
}

FrameStats::~FrameStats() {
    renderer_.setBatchRecording(false);
}

// Nearest-rank quantile: the result is a value that really occurred, not an average of two. For
// 150 values and q 0.99, 148.5 rounds up to rank 149, which is index 148. The clamp keeps q 0 at
// the first value, and an empty list gives 0.
double FrameStats::quantile(std::vector<double>& values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(i, 1, values.size()) - 1];
}

void FrameStats::afterStep() {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
    // lastStepEnd_ starts at -1, so the first step has no gap to measure; the time before it would
    // otherwise count as one.
    if (lastStepEnd_ >= 0) {
        const double gap = now - lastStepEnd_;
        longestGap_ = std::max(longestGap_, gap);
        // The counter goes up for each long gap, but only the first ten are listed. The increment
        // must stay behind the && so that short gaps are not counted.
        if (gap > SLOW_FRAME && ++longGaps_ <= SLOW_FRAMES_LISTED)
            gapsListed_.push_back({stage::Director::instance().getFrameCount(), gap});
    }
    lastStepEnd_ = now;
    const auto& director = stage::Director::instance();
    const auto& t = director.getLastStepTimes();
    // Pictures sent to the renderer at their first draw are loading, not drawing.
    const bool drawn = director.getDrawnFrame() == director.getFrameCount() && t.draw > 0;
    // Without a draw in this step, the renderer's last upload time belongs to an earlier frame and
    // must not be counted again.
    const double uploaded = drawn ? renderer_.getLastDrawUploadSeconds() : 0;
    // The two times are measured separately, so the difference is kept from going below zero. A
    // draw of 12 ms with 9 ms of uploads gives 3 ms of drawing and adds 9 ms to loading.
    const double draw = std::max(0.0, t.draw - uploaded);
    loading_.push_back(t.loading + uploaded);
    update_.push_back(t.update);
    // Uploads are already inside t.draw, so the total uses the raw times; adding uploaded here
    // would count it twice.
    total_.push_back(t.loading + t.update + t.draw);
    if (total_.back() > MISSED_VSYNC) ++overVsync_;
    if (total_.back() > SLOW_FRAME) {
        ++slowFrames_;
        if (slowListed_.size() < SLOW_FRAMES_LISTED)
            slowListed_.push_back({director.getFrameCount(), t.loading + uploaded, t.update, draw});
    }
    // Steps that drew nothing stay out of draw_, since their zeros would pull the median down.
    // This list can therefore be shorter than the other three.
    if (drawn) {
        draw_.push_back(draw);
        // Frame number 0 stands for "none drawn yet", here and in report().
        if (firstDrawnFrame_ == 0) {
            firstDrawnFrame_ = director.getFrameCount();
            firstDrawnAt_ =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
        }
        // A tie keeps the earlier frame. Time, frame number and batch list change together, so the
        // batches printed are those of the frame named beside them.
        if (draw > busiestDraw_) {
            busiestDraw_ = draw;
            busiestFrame_ = director.getFrameCount();
            busiestBatches_ = renderer_.getLastFrameBatchList();
        }
    }
    peakTextureBytes_ = std::max(peakTextureBytes_, stage::Texture::pixelBytesHeld());
}

std::string FrameStats::report() const {
    std::string out;
    // One buffer serves each line in turn; snprintf cuts a line that is too long, such as one with
    // a very long texture name, instead of writing past the end.
    char line[512];
    std::snprintf(line, sizeof line, "frame stats: %zu frames, %zu drawn\n%-9s %9s %9s %9s  (ms)\n",
                  total_.size(), draw_.size(), "", "median", "p99", "worst");
    out += line;
    // values is taken by copy because quantile() sorts its argument, while report() is const and
    // the members keep their frame order.
    auto row = [&](const char* name, std::vector<double> values) {
        double m = quantile(values, 0.5), p = quantile(values, 0.99), w = quantile(values, 1);
        std::snprintf(line, sizeof line, "%-9s %9.3f %9.3f %9.3f\n", name, m * 1e3, p * 1e3, w * 1e3);
        out += line;
    };
    row("update", update_);
    row("loading", loading_);
    row("draw", draw_);
    row("frame", total_);
    if (firstDrawnFrame_ == 0)
        std::snprintf(line, sizeof line, "first frame drawn: none\n");
    else
        std::snprintf(line, sizeof line, "first frame drawn: frame %llu, %.1f ms after start\n",
                      static_cast<unsigned long long>(firstDrawnFrame_), firstDrawnAt_ * 1e3);
    out += line;
    std::snprintf(line, sizeof line, "frames over %.1f ms: %zu\n", MISSED_VSYNC * 1e3, overVsync_);
    out += line;
    std::snprintf(line, sizeof line, "frames over %.0f ms: %zu\n", SLOW_FRAME * 1e3, slowFrames_);
    out += line;
    for (const auto& f : slowListed_) {
        std::snprintf(line, sizeof line, "  frame %llu: loading %.3f, update %.3f, draw %.3f ms\n",
                      static_cast<unsigned long long>(f.frame), f.loading * 1e3, f.update * 1e3,
                      f.draw * 1e3);
        out += line;
    }
    std::snprintf(line, sizeof line, "gaps between frames over %.0f ms: %zu (longest %.1f ms)\n",
                  SLOW_FRAME * 1e3, longGaps_, longestGap_ * 1e3);
    out += line;
    for (const auto& g : gapsListed_) {
        std::snprintf(line, sizeof line, "  before frame %llu: %.1f ms\n",
                      static_cast<unsigned long long>(g.first), g.second * 1e3);
        out += line;
    }
    std::snprintf(line, sizeof line, "busiest drawn frame: frame %llu, %.3f ms, %zu batches\n",
                  static_cast<unsigned long long>(busiestFrame_), busiestDraw_ * 1e3, busiestBatches_.size());
    out += line;
    for (std::size_t i = 0; i < busiestBatches_.size(); ++i) {
        const auto& b = busiestBatches_[i];
        std::snprintf(line, sizeof line, "  %3zu  %-8s %5d triangles  %s\n", i + 1, blendName(b.blend),
                      b.triangles, b.texture.empty() ? "(colour only)" : b.texture.c_str());
        out += line;
    }
    std::snprintf(line, sizeof line, "peak texture memory: %.1f MB\n",
                  static_cast<double>(peakTextureBytes_) / (1024.0 * 1024.0));
    out += line;
    return out;
}
