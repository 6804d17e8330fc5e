// ParentChoices: what a parent set in the parents' corner (music on or off, sounds and voices on
// or off, the language of the voices), kept in the saved state as a file of its own (CORNER_DAT)
// and applied to the audio engine and the language at once and at every start.
//
// The command line wins for its run: a run started with --mute stays silent and one started with
// --lang keeps that language (holdForThisRun), however the corner is set; the corner still records
// what the parent picks, for the starts without those options.
#pragma once

#include <string>

class GameStateMgr;

class ParentChoices {
  public:
    // state must outlive this object.
    explicit ParentChoices(GameStateMgr& state);

    bool music();
    bool sounds();
    // The chosen language code ("gr"), or empty while the parent chose none (the device's holds).
    std::string language();
    // The language the voices speak now.
    static std::string currentLanguage();

    // Each stores the choice and applies it at once. An unknown language code is a programming
    // error.
    void setMusic(bool on);
    void setSounds(bool on);
    void setLanguage(const std::string& code);

    // Sets the music and effects volumes and the language from the stored choices (and the
    // command line's, which win).
    void apply();

    // Set by the desktop runner before the game starts: whether --lang or --mute was given.
    static void holdForThisRun(bool language, bool mute);

  private:
    GameStateMgr& state_;
};
