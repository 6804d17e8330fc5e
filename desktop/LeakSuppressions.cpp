// The sanitizer build's leak report leaves out what libdbus keeps for the whole process when a
// window opens (SDL's D-Bus connection for the screen saver and input methods, which libdbus holds
// until exit on purpose). Only that library's allocations are left out; a leak of the game's own
// still fails the run. Built into pelu-clinic with PELU_SANITIZE only.
//
// Libraries also stay loaded until the process ends: Mesa's GL driver, unloaded (dlclose) as the
// window closes, took with it the globals that still pointed at its memory, which the leak check
// then reported as lost, with no module left to name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" int dlclose(void*) {
    return 0;
}
