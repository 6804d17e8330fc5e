// What the game tells the platform layer about itself: the folder its saved state lives in under
// the user's data home, and the languages it ships asset folders for (the device's ISO language
// code → the code in the folder names; every other language plays in English).
#pragma once

#include "engine/platform/Device.hpp"

inline constexpr const char* DATA_FOLDER_NAME = "pelu-clinic";

inline const stage::Device::Languages& gameLanguages() {
    static const stage::Device::Languages languages = {{{"en", "en"},
                                                        {"fr", "fr"},
                                                        {"de", "gr"},
                                                        {"es", "sp"},
                                                        {"it", "it"},
                                                        {"ru", "ru"},
                                                        {"zh", "cn"},
                                                        {"ko", "kr"},
                                                        {"ja", "jp"},
                                                        {"hu", "hu"},
                                                        {"pt", "pt"},
                                                        {"ar", "ar"}},
                                                       "en"};
    return languages;
}
