#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ToolkitSupport.hpp"
#include "app/common/Paths.hpp"

namespace {

using toolkit_test::ToolkitFixture;

class PathsTest : public ToolkitFixture {};

// The two pictures separate the branches: here.png exists in both folders, missing.png in English
// alone.
TEST_F(PathsTest, PictureFromTheLanguageFolderElseFromEnglish) {
    files.put("phone_gr_pic/here.png", "x");
    files.put("phone_en_pic/here.png", "x");
    files.put("phone_en_pic/missing.png", "x");

    stage::Device::setLanguageOverride("gr");
    EXPECT_EQ(orv::getCurrentLang(), "gr");
    EXPECT_EQ(orv::getPicPath("here.png"), "phone_gr_pic/here.png");
    EXPECT_EQ(orv::pic("missing.png"), "phone_en_pic/missing.png");
    // The English path comes back unchecked, even when it is not there either.
    EXPECT_EQ(orv::getPicPath("nowhere.png"), "phone_en_pic/nowhere.png");
    // A German device plays from the game's own "gr" folders.
    stage::Device::setLanguageOverride("de");
    EXPECT_EQ(orv::getPicPath("here.png"), "phone_gr_pic/here.png");

    // Dutch is not a game language: English folders directly, even beside a Dutch folder.
    files.put("phone_nl_pic/here.png", "x");
    stage::Device::setLanguageOverride("nl");
    EXPECT_EQ(orv::getCurrentLang(), "en");
    EXPECT_EQ(orv::getPicPath("here.png"), "phone_en_pic/here.png");
}

// The first call must not be remembered: the same name moves from the English to the French folder
// as soon as the file appears there.
TEST_F(PathsTest, EveryCallLooksAgain) {
    stage::Device::setLanguageOverride("fr");
    EXPECT_EQ(orv::getMusicPath("voice.ogg"), "music_en/voice.ogg");
    files.put("music_fr/voice.ogg", "x");
    EXPECT_EQ(orv::getMusicPath("voice.ogg"), "music_fr/voice.ogg");
}

// An empty clip in a language folder (a recording that failed, a copy cut short) would play
// nothing: the English one is used, as if the clip were not there.
TEST_F(PathsTest, AnEmptyFileInTheLanguageFolderFallsBackToEnglish) {
    stage::Device::setLanguageOverride("fr");
    files.put("music_fr/voice.ogg", "");
    files.put("music_en/voice.ogg", "OggS");
    files.put("phone_fr_pic/sign.png", "");
    EXPECT_EQ(orv::getMusicPath("voice.ogg"), "music_en/voice.ogg");
    EXPECT_EQ(orv::getPicPath("sign.png"), "phone_en_pic/sign.png");
    files.put("music_fr/voice.ogg", "OggS");
    EXPECT_EQ(orv::getMusicPath("voice.ogg"), "music_fr/voice.ogg");
}

// A FIFO in a language folder is no empty clip: it stays the clip, and its loader refuses it
// with a line, as it refuses a damaged one.
TEST_F(PathsTest, AFifoInTheLanguageFolderIsKeptForItsLoaderToRefuse) {
    stage::Device::setLanguageOverride("fr");
    files.put("music_en/voice.ogg", "OggS");
    std::filesystem::create_directories(files.path() / "music_fr");
    ASSERT_EQ(::mkfifo(files.file("music_fr/voice.ogg").c_str(), 0644), 0);
    EXPECT_EQ(orv::getMusicPath("voice.ogg"), "music_fr/voice.ogg");
}

// Fallback is decided per entry, so one list can mix languages, and a subfolder such as c/ stays
// in the path.
TEST_F(PathsTest, MusicListKeepsItsOrderAndResolvesEachEntry) {
    files.put("music_sp/b.ogg", "x");
    stage::Device::setLanguageOverride("sp");
    EXPECT_EQ(orv::getMusicPath({"a.ogg", "b.ogg", "c/d.ogg"}),
              (std::vector<std::string>{"music_en/a.ogg", "music_sp/b.ogg", "music_en/c/d.ogg"}));
    // The vector type is spelled out to pick the list overload, since bare braces could also mean
    // an empty string.
    EXPECT_EQ(orv::getMusicPath(std::vector<std::string>{}), std::vector<std::string>{});
}

// The language code goes between the two given parts: "x_" + "it" + "_y" gives the folder x_it_y.
TEST_F(PathsTest, GetPathFormsPrefixLanguageSuffix) {
    files.put("x_it_y/f.json", "x");
    stage::Device::setLanguageOverride("it");
    EXPECT_EQ(orv::getPath("x_", "_y", "f.json"), "x_it_y/f.json");
    EXPECT_EQ(orv::getPath("x_", "_y", "g.json"), "x_en_y/g.json");
}

}  // namespace
