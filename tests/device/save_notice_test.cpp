#include "device/services/save_notice.h"

#include <gtest/gtest.h>

#include <string>

namespace bh {
namespace {

TEST(SaveNotice, ShowsItsWordsInLinesUntilATapOrTheBackAction) {
    EXPECT_FALSE(SaveNotice().showing());  // nothing to tell

    const std::string told =
        "Your save was damaged. The game started from the copy of 10:42; the damaged file is "
        "kept as /home/player/.local/share/brukhold/prefs.sqlite3.damaged-20270104-104233.";
    std::string rejoined;
    for (bool byTap : {true, false}) {
        SaveNotice notice(told);
        ASSERT_TRUE(notice.showing());
        rejoined.clear();
        for (const std::string& line : notice.lines()) {
            EXPECT_LE(line.size(), 40u) << line;
            rejoined += line;
        }
        if (byTap) {
            notice.Pointer({PointerEvent::Kind::Press, {600, 100}});
            EXPECT_TRUE(notice.showing());  // a press alone is no tap
            notice.Pointer({PointerEvent::Kind::Release, {600, 100}});
        } else {
            notice.Back();
        }
        EXPECT_FALSE(notice.showing());
    }
    // Every word is there, the long path cut across lines.
    std::string words = told;
    std::erase(words, ' ');
    std::erase(rejoined, ' ');
    EXPECT_EQ(rejoined, words);
}

}  // namespace
}  // namespace bh
