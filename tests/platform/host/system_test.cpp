/*
 * Checks how opening addresses, finding the data folder and reading the locale depend on their
 * input and on environment variables. The opener is replaced by one that records, so nothing is
 * launched.
 */
#include "platform/host/system.h"

#include <cstdlib>

#include "support/engine_test.h"

namespace Engine {
namespace {

using SystemTest = Testing::EngineTest;

TEST_F(SystemTest, OnlyUrlsReachTheOpenerAndUnchanged) {
    std::vector<std::string> opened;
    // The comma expression records the address and then reports success.
    System::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    EXPECT_TRUE(System::OpenUrl("mailto:a@example.com?subject=$(x);y"));
    // None of these starts with a proper scheme, not even "-x:y" with its colon. Each one logs an
    // error, which makes the 5 counted below.
    for (const char* text : {"", "--help", "-x:y", "/etc/passwd", ":"}) EXPECT_FALSE(System::OpenUrl(text)) << text;
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@example.com?subject=$(x);y"));
    EXPECT_EQ(log.TakeErrors().size(), 5U);
}

TEST_F(SystemTest, DataFolderIgnoresARelativeXdgFolder) {
    setenv("HOME", "/home/pip", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(System::DataFolder("game"), "/data/game");
    // A relative XDG folder is passed over in favour of HOME. Once HOME is unset too, no folder is
    // left and the call throws.
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(System::DataFolder("game"), "/home/pip/.local/share/game");
    unsetenv("HOME");
    EXPECT_THROW(System::DataFolder("game"), Core::IoError);
}

TEST_F(SystemTest, LocaleComesFromTheEnvironment) {
    // LANGUAGE could otherwise decide in place of LANG. The encoding suffix is dropped, and the C
    // locale counts as none.
    unsetenv("LANGUAGE");
    for (const auto& [lang, locale] : {std::pair{"zh_TW.UTF-8", "zh_TW"}, {"ja", "ja"}, {"C.UTF-8", ""}}) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(System::Locale(), locale);
    }
}

}  // namespace
}  // namespace Engine
