// Easings: wrappers that run an interval action along a curve of time (see EaseCurves.hpp). The
// wrapper lasts as long as its action, owns it, and ends it exactly at its end state.
//
// The plain EaseRateAction, EaseBounce and EaseElastic are the bases of their in/out forms and
// apply no curve of their own: they run their action unchanged, keeping the rate or period.
#pragma once

#include <memory>

#include "engine/actions/Action.hpp"
#include "engine/actions/EaseCurves.hpp"

namespace stage {

class ActionEase : public ActionInterval {
  public:
    explicit ActionEase(std::shared_ptr<ActionInterval> action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

  protected:
    // Eased progress for progress t; only called for 0 < t < 1.
    virtual float curve(float t) const { return t; }

  private:
    std::shared_ptr<ActionInterval> inner_;
};

// An easing with a rate (the power of the ease in/out curves).
class EaseRateAction : public ActionEase {
  public:
    EaseRateAction(std::shared_ptr<ActionInterval> action, float rate)
        : ActionEase(std::move(action)), rate_(rate) {}
    void setRate(float rate) { rate_ = rate; }
    float getRate() const { return rate_; }

  protected:
    float rate_;
};

class EaseBounce : public ActionEase {
  public:
    using ActionEase::ActionEase;
};

// An easing with a period (the length of one swing as a fraction of the action).
class EaseElastic : public ActionEase {
  public:
    explicit EaseElastic(std::shared_ptr<ActionInterval> action, float period = easing::ELASTIC_PERIOD)
        : ActionEase(std::move(action)), period_(period) {}
    void setPeriod(float period) { period_ = period; }
    float getPeriod() const { return period_; }

  protected:
    float period_;
};

// The concrete easings: one class per curve.
template <float (*Curve)(float)>
class EaseWithCurve : public ActionEase {
  public:
    using ActionEase::ActionEase;

  protected:
    float curve(float t) const override { return Curve(t); }
};

template <float (*Curve)(float, float)>
class EaseRateWithCurve : public EaseRateAction {
  public:
    using EaseRateAction::EaseRateAction;

  protected:
    float curve(float t) const override { return Curve(t, rate_); }
};

template <float (*Curve)(float)>
class EaseBounceWithCurve : public EaseBounce {
  public:
    using EaseBounce::EaseBounce;

  protected:
    float curve(float t) const override { return Curve(t); }
};

template <float (*Curve)(float, float)>
class EaseElasticWithCurve : public EaseElastic {
  public:
    using EaseElastic::EaseElastic;

  protected:
    float curve(float t) const override { return Curve(t, period_); }
};

using EaseIn = EaseRateWithCurve<easing::easeIn>;
using EaseOut = EaseRateWithCurve<easing::easeOut>;
using EaseInOut = EaseRateWithCurve<easing::easeInOut>;
using EaseExponentialIn = EaseWithCurve<easing::exponentialIn>;
using EaseExponentialOut = EaseWithCurve<easing::exponentialOut>;
using EaseExponentialInOut = EaseWithCurve<easing::exponentialInOut>;
using EaseSineIn = EaseWithCurve<easing::sineIn>;
using EaseSineOut = EaseWithCurve<easing::sineOut>;
using EaseSineInOut = EaseWithCurve<easing::sineInOut>;
using EaseBackIn = EaseWithCurve<easing::backIn>;
using EaseBackOut = EaseWithCurve<easing::backOut>;
using EaseBackInOut = EaseWithCurve<easing::backInOut>;
using EaseBounceIn = EaseBounceWithCurve<easing::bounceIn>;
using EaseBounceOut = EaseBounceWithCurve<easing::bounceOut>;
using EaseBounceInOut = EaseBounceWithCurve<easing::bounceInOut>;
using EaseElasticIn = EaseElasticWithCurve<easing::elasticIn>;
using EaseElasticOut = EaseElasticWithCurve<easing::elasticOut>;
using EaseElasticInOut = EaseElasticWithCurve<easing::elasticInOut>;

std::shared_ptr<EaseRateAction> easeRateAction(std::shared_ptr<ActionInterval> action, float rate);
std::shared_ptr<EaseIn> easeIn(std::shared_ptr<ActionInterval> action, float rate);
std::shared_ptr<EaseOut> easeOut(std::shared_ptr<ActionInterval> action, float rate);
std::shared_ptr<EaseInOut> easeInOut(std::shared_ptr<ActionInterval> action, float rate);
std::shared_ptr<EaseExponentialIn> easeExponentialIn(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseExponentialOut> easeExponentialOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseExponentialInOut> easeExponentialInOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseSineIn> easeSineIn(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseSineOut> easeSineOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseSineInOut> easeSineInOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBackIn> easeBackIn(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBackOut> easeBackOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBackInOut> easeBackInOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBounce> easeBounce(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBounceIn> easeBounceIn(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBounceOut> easeBounceOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseBounceInOut> easeBounceInOut(std::shared_ptr<ActionInterval> action);
std::shared_ptr<EaseElastic> easeElastic(std::shared_ptr<ActionInterval> action,
                                         float period = easing::ELASTIC_PERIOD);
std::shared_ptr<EaseElasticIn> easeElasticIn(std::shared_ptr<ActionInterval> action,
                                             float period = easing::ELASTIC_PERIOD);
std::shared_ptr<EaseElasticOut> easeElasticOut(std::shared_ptr<ActionInterval> action,
                                               float period = easing::ELASTIC_PERIOD);
std::shared_ptr<EaseElasticInOut> easeElasticInOut(std::shared_ptr<ActionInterval> action,
                                                   float period = easing::ELASTIC_PERIOD);

}  // namespace stage
