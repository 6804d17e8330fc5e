// The names by which the game finds the phone applications around it (their code is theirs): the
// Android activity's class and its static methods, and the iOS application controller's class and
// its class methods.
#pragma once

inline constexpr const char* ANDROID_HOST_CLASS = "cc/orvane/main/AppActivity";
inline constexpr const char* ANDROID_HOST_CALL = "commonCall";  // (String, String, int)
inline constexpr const char* ANDROID_HOST_REPLY = "hostReply";  // native (int, String)

inline constexpr const char* IOS_HOST_CLASS = "AppController";
inline constexpr const char* IOS_HOST_REGISTER = "registerCallBackFunc";  // {"scriptHandler": ...}
inline constexpr const char* IOS_HOST_CALL = "commonCall";                // {"param1": ..., "param2": ...}
