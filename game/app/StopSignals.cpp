#include "app/StopSignals.hpp"

#include <SDL_hints.h>

#include <csignal>

namespace StopSignals {

namespace {

volatile std::sig_atomic_t caught = 0;

void onSignal(int signal) {
    caught = signal;
}

}  // namespace

void watch() {
    // SDL would turn both into a quit event, indistinguishable from closing the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the next one is not caught: it ends the process
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int received() {
    return caught;
}

void reset() {
    caught = 0;
}

}  // namespace StopSignals
