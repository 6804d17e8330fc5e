// The timed changes of a node's look: waiting, scale, rotation, opacity, tint and blinking.
// Durations are in seconds, angles in degrees (positive is clockwise), opacity 0-255.
//
// -To actions start from the node's value when they start and end exactly at the given value; -By
// actions are relative to the value when they start.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/actions/Action.hpp"
#include "engine/core/Color.hpp"

namespace stage {

// Does nothing for its duration: the wait in a sequence.
class DelayTime : public ActionInterval {
  public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

class ScaleTo : public ActionInterval {
  public:
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
  public:
    ScaleBy(float duration, float factor) : ScaleBy(duration, factor, factor) {}
    ScaleBy(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

  private:
    float factorX_, factorY_;
};

// Turns the shorter way round to the angle (as from 350° to 10°: 20° clockwise); the rotation ends
// exactly at the given angle.
class RotateTo : public ActionInterval {
  public:
    RotateTo(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_, diff_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    RotateBy(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float delta_, start_ = 0;
};

// Opacity from the node's current value to the given one, rounded to whole steps.
class FadeTo : public ActionInterval {
  public:
    FadeTo(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    std::uint8_t to_, from_ = 255;
};

// Fades to full opacity from the current one.
class FadeIn : public FadeTo {
  public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fades to opacity 0 from the current one.
class FadeOut : public FadeTo {
  public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Colour from the node's current colour to the given one.
class TintTo : public ActionInterval {
  public:
    TintTo(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B to_, from_;
};

// Hides and shows the node `times` times over the duration; stopping it restores the visibility the
// node had when it started.
class Blink : public ActionInterval {
  public:
    Blink(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    int times_;
    bool originalVisible_ = true;
};

std::shared_ptr<DelayTime> delayTime(float duration);
std::shared_ptr<ScaleTo> scaleTo(float duration, float scale);
std::shared_ptr<ScaleTo> scaleTo(float duration, float scaleX, float scaleY);
std::shared_ptr<ScaleBy> scaleBy(float duration, float factor);
std::shared_ptr<ScaleBy> scaleBy(float duration, float factorX, float factorY);
std::shared_ptr<RotateTo> rotateTo(float duration, float degrees);
std::shared_ptr<RotateBy> rotateBy(float duration, float degrees);
std::shared_ptr<FadeTo> fadeTo(float duration, std::uint8_t opacity);
std::shared_ptr<FadeIn> fadeIn(float duration);
std::shared_ptr<FadeOut> fadeOut(float duration);
std::shared_ptr<TintTo> tintTo(float duration, Color3B color);
std::shared_ptr<Blink> blink(float duration, int times);

}  // namespace stage
