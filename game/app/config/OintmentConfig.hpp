// The ointment step's rules and sounds, shared by the thorn and the mosquito treatments: how far the
// tube must smear after its nozzle meets a sore spot, the pauses between spots, the two fades of a
// rubbed dab and the delays of the win it asks for.
#pragma once

namespace ointment {

inline constexpr float SMEAR_DISTANCE = 20;  // points, in x or in y, from where the nozzle met the spot
inline constexpr float NEXT_SPOT_DELAY = 0.3f;
inline constexpr float TUBE_FADE_DELAY = 0.3f;
inline constexpr float TUBE_FADE_TIME = 0.5f;
inline constexpr float HINT_DELAY = 1;

// Each rub fades the dab and the spot under it in 25 steps 0.1 s apart: the first rub down to about
// half, the second away.
inline constexpr int FADE_STEPS = 25;
inline constexpr float FADE_STEP_TIME = 0.1f;
inline constexpr int FIRST_FADE_FLOOR = 125;
inline constexpr int FIRST_FADE_STEP = 5;
inline constexpr int SECOND_FADE_FLOOR = 4;

// From the last rub to the win: the thorn game at once, the mosquito game once its mosquitoes are gone.
inline constexpr float WIN_DELAY = 2.5f;
inline constexpr float WIN_DELAY_WITH_MOSQUITOES = 3;
inline constexpr float PARTICLE_SCALE = 1.2f;

inline constexpr const char* SPREAD_SOUND = "ointment_spread.ogg";
inline constexpr const char* RUB_SOUND = "ointment_rub.ogg";

// The tube (ointment_tube.json): idle, and squeeze while it is held.
inline constexpr const char* TUBE_FILE = "ointment_tube.json";
inline constexpr const char* TUBE = "ointment_tube";
inline constexpr const char* TUBE_IDLE = "idle";
inline constexpr const char* TUBE_SQUEEZE = "squeeze";

}  // namespace ointment
