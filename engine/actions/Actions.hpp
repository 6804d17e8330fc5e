// Every action and easing with its factory functions, for code that builds timed behaviour:
//
//   node->runAction(stage::sequence({stage::delayTime(3), stage::callFunc([this] { next(); })}));
//
// Durations are seconds, positions design points, angles degrees clockwise.
#pragma once

#include "engine/actions/Action.hpp"
#include "engine/actions/ActionManager.hpp"
#include "engine/actions/Containers.hpp"
#include "engine/actions/EaseActions.hpp"
#include "engine/actions/EaseCurves.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/IntervalActions.hpp"
#include "engine/actions/MoveActions.hpp"
