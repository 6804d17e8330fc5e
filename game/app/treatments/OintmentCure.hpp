// OintmentCure: what the ointment component (OintmentAndRed) asks of the treatment it works for,
// which it finds as the lobby's current game (getCure): when the last dab has been rubbed in, how
// long to wait, and then the win. The thorn and the mosquito games implement it (OintmentGame).
#pragma once

class OintmentCure {
  public:
    // Seconds from the last rub to ointmentWin.
    virtual float ointmentWinDelay() const = 0;
    // The ointment is rubbed in: the cure is complete unless the game has more left to do.
    virtual void ointmentWin() = 0;

  protected:
    ~OintmentCure() = default;
};
