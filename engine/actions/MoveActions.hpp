// Movement over time: straight moves, jumps and cubic Bézier paths, in the parent's space (design
// points, y up). Durations are in seconds.
//
// The -To forms are absolute: they start from wherever the node is when they start and end exactly
// at the given point. The -By forms are relative to the position when they start and stack: a
// change that something else makes to the position meanwhile (a drag, another -By action) is kept,
// so two moves by (10, 0) running together move the node by (20, 0).
#pragma once

#include <memory>

#include "engine/actions/Action.hpp"
#include "engine/core/Geometry.hpp"

namespace stage {

class MoveBy : public ActionInterval {
  public:
    MoveBy(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 delta_, start_, previous_;
};

class MoveTo : public ActionInterval {
  public:
    MoveTo(float duration, Vec2 end);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 end_, start_;
};

// Hops `jumps` times (each a parabola `height` points high) while moving by delta.
class JumpBy : public ActionInterval {
  public:
    JumpBy(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 delta_, start_, previous_;
    float height_;
    int jumps_;
};

// Hops to an absolute point; ends exactly there.
class JumpTo : public JumpBy {
  public:
    JumpTo(float duration, Vec2 end, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 end_;
};

// Two control points and an end point of a cubic Bézier curve that starts at the node.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Points of the config are offsets from the start position.
class BezierBy : public ActionInterval {
  public:
    BezierBy(float duration, BezierConfig config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    BezierConfig config_;
    Vec2 start_, previous_;
};

// Points of the config are absolute; ends exactly at its end position.
class BezierTo : public BezierBy {
  public:
    BezierTo(float duration, BezierConfig config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    BezierConfig absolute_;
};

std::shared_ptr<MoveBy> moveBy(float duration, Vec2 delta);
std::shared_ptr<MoveTo> moveTo(float duration, Vec2 end);
std::shared_ptr<JumpBy> jumpBy(float duration, Vec2 delta, float height, int jumps);
std::shared_ptr<JumpTo> jumpTo(float duration, Vec2 end, float height, int jumps);
std::shared_ptr<BezierBy> bezierBy(float duration, BezierConfig config);
std::shared_ptr<BezierTo> bezierTo(float duration, BezierConfig config);

}  // namespace stage
