// The saved state's definitions: the names of its files, the format version that forms every
// file's store key, what the first run writes, and the identifiers of the collectable animals.
// Every file is stored under its name followed by VERSION ("levels.dat1").
#pragma once

#include <array>
#include <string_view>

#include "app/common/Value.hpp"

// Key of the stored format version, an integer entry; 0 or absent means never initialised.
inline constexpr std::string_view VER_DAT = "version.dat";
inline constexpr std::string_view LEVELS_DAT = "levels.dat";
inline constexpr int VERSION = 1;

// Files of the progression stores; like every file, stored under name + VERSION.
inline constexpr std::string_view GOLD_DAT = "gold.dat";
inline constexpr std::string_view ACHIEVEMENT_DAT = "achievement.dat";
inline constexpr std::string_view MINANIMALS_DAT = "minanimals.dat";
inline constexpr std::string_view GAME_DAT = "game.dat";
// The parents' corner's choices ("music", "sounds": booleans; "lang": a language code). Written only
// when a parent changes something, so a fresh installation still holds just the first-run files.
inline constexpr std::string_view CORNER_DAT = "corner.dat";

// What the first run creates, and by position each one's initial value: the version itself, then
// an empty level table. Read only; never change these tables at run time.
inline constexpr std::array<std::string_view, 2> DATS_CONFIG = {VER_DAT, LEVELS_DAT};
inline const std::array<orv::Value, 2> DATS_INIT_CONFIG = {orv::Value(VERSION), orv::Value::table()};

// Identifiers of the collectable animals (AchievementMgr).
inline constexpr int DEER_INDEX = 110;
inline constexpr int COW_INDEX = 111;
inline constexpr int CROCODILE_INDEX = 112;
inline constexpr int BEAR_INDEX = 113;
inline constexpr int LION_INDEX = 114;
inline constexpr int SHEEP_INDEX = 115;
