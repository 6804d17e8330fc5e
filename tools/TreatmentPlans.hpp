// How the autoplay bot cures the scraped knee, the sore eyes, the bumped head, the fever and the
// vaccination. Each plan reads the treatment's state, not its pixels (which tool is out and taking
// touches, how much of the stain is left in the wiped picture, which eye bones still show, where the
// outline stands) and returns the next gesture, or nothing to wait and look again. A child misses
// now and then: the first stroke of each wipe is quick and leaves gaps, the first plaster and the
// first ice bag land beside the target and fly back, the first drop falls between the eyes; the
// thermometer, the jug and the syringe first land beside their target; by chance, the fever is
// cooled with the towel or with the patch, and the first cotton stroke is too slow to count.
#pragma once

#include "tools/Steps.hpp"

class BumpHead;
class Eye;
class Fever;
class Vaccine;
class Trip;

namespace autoplay {

Steps planTrip(Trip& game, Memory& memory);
Steps planEye(Eye& game, Memory& memory);
Steps planBumpHead(BumpHead& game, Memory& memory);
Steps planFever(Fever& game, Memory& memory);
Steps planVaccine(Vaccine& game, Memory& memory);

// The fever is cooled with the patch (else the towel) when this bit of Memory::luck is set; the
// first cotton stroke is slow when the next one is.
inline constexpr unsigned PATCH_CHOICE = 1;
inline constexpr unsigned SLOW_STROKE_CHOICE = 2;

}  // namespace autoplay
