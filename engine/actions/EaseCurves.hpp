// The easing curves: progress t in [0, 1] to eased progress, after Robert Penner's equations as
// the common 2D engines use them. Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1;
// back and elastic curves leave [0, 1] in between (overshoot).
#pragma once

namespace stage::easing {

// How far the back curves pull back (10 % of the way).
inline constexpr float BACK_OVERSHOOT = 1.70158f;
// The back in-out curve pulls back further on each half.
inline constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// Default period of the elastic curves, as a fraction of the action.
inline constexpr float ELASTIC_PERIOD = 0.3f;

float linear(float t);

// t to the power rate; out is the mirror image, in-out does both halves.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// period: the length of one swing as a fraction of the whole (0.3 by default). A period that is
// not above 0 means the default (in-out: 0.45, its usual longer swing).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

}  // namespace stage::easing
