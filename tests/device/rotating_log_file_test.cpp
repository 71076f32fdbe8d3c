#include "device/rotating_log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace bh {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RotatingLogFile, LinesAreOnDiskAtOnceAndTheFileStaysBounded) {
    test::TempDir dir;
    const fs::path file = dir.path() / "brukhold.log", older = dir.path() / "brukhold.log.1";
    {
        std::ofstream(file) << "from the last run\n";
        RotatingLogFile log;
        ASSERT_TRUE(log.Open(file, 40));
        log.Write("line one");
        // Written as it happens: nothing waits for a flush or the end of the run.
        EXPECT_EQ(Lines(file), (std::vector<std::string>{"from the last run", "line one"}));
        log.Write("line two is longer");  // would pass 40 bytes: the file turns over
        log.Write("line three");
        log.Write("line four is longer still");
    }
    EXPECT_EQ(Lines(older), (std::vector<std::string>{"line two is longer", "line three"}));
    EXPECT_EQ(Lines(file), (std::vector<std::string>{"line four is longer still"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(RotatingLogFile, AFolderThatTakesNoFileIsNoLog) {
    RotatingLogFile log;
    EXPECT_FALSE(log.Open("/no/such/folder/brukhold.log"));
    log.Write("goes nowhere, harms nothing");
}

}  // namespace
}  // namespace bh
