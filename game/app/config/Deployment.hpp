// The deployment settings: the saved-state key and the two host keys. Their values belong to the
// deployment, not to the code: they are read from the settings file shipped beside res/
// ("deployment.cfg", lines of NAME=value, # for comments), and each can be overridden from the
// environment (PELU_GAME_STATE_KEY, PELU_BD_KEY1, PELU_BD_KEY2). Values are never logged.
#pragma once

#include <cstddef>
#include <string>

// The largest settings file read, bytes (the shipped one is a few lines).
inline constexpr std::size_t DEPLOYMENT_FILE_LIMIT = 64u << 10;

struct Deployment {
    std::string GAME_STATE_KEY;  // 16 characters
    std::string BD_KEY1;         // 8 lowercase hexadecimal digits
    std::string BD_KEY2;         // 8 lowercase hexadecimal digits

    // Reads the file (a missing file leaves the values empty) and applies the environment. A value
    // of the wrong shape is reported on the console (by name, never by value) and left empty; so is
    // a file that is not a regular file or holds more than DEPLOYMENT_FILE_LIMIT bytes.
    static Deployment load(const std::string& path);
    // Parses the text of a settings file (no environment).
    static Deployment parse(const std::string& text);
    // Whether each value has the shape the host and the store expect.
    static bool isHostKey(const std::string& value);
    static bool isStateKey(const std::string& value);
};

// The settings in force, loaded at start-up.
const Deployment& deployment();
void setDeployment(Deployment settings);
