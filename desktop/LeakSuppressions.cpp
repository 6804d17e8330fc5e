// The sanitizer build's leak report leaves out what libdbus keeps for the whole process: SDL opens
// a D-Bus connection for a window (screen saver, input methods) that libdbus holds until exit on
// purpose. Only that library's allocations are left out; a leak of the game's own still fails
// the run. Built into pelu-clinic with PELU_SANITIZE only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
