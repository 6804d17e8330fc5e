// How the autoplay bot cures the thorns and the mosquito bites. It pulls the thorns one by one
// with the tweezers' tip, spreads the ointment by steering the tube's nozzle over each sore spot and
// smearing a little, then taps every dab twice. In the mosquito game it taps the mosquitoes away
// before the ointment, while it goes on, or well after the rubbing, as the seed has it.
#pragma once

#include "tools/Steps.hpp"

class Mosquito;
class Prick;

namespace autoplay {

// When the bot taps the mosquitoes: all before the ointment (the rubbing finishes last), the last
// one just after the last rub, or all of them more than three seconds after it.
enum class MosquitoTiming { Before, During, After };

Steps planPrick(Prick& game, Memory& memory);
Steps planMosquito(Mosquito& game, Memory& memory);

}  // namespace autoplay
