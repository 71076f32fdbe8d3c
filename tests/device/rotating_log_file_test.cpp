#include "device/log/rotating_log_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// `--log /dev/null` or a pipe: renaming it when "full" would put a plain file in its place.
TEST(RotatingLogFile, ALogThatIsNoFileOfItsOwnIsNeverRenamed) {
    test::TempDir dir;
    const fs::path pipe = dir.path() / "log.pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // so that writing opens
    ASSERT_GE(reader, 0);
    {
        RotatingLogFile log;
        ASSERT_TRUE(log.Open(pipe, 16));
        for (int i = 0; i < 4; ++i) log.Write("a line past the limit");
    }
    char read[256];
    EXPECT_EQ(::read(reader, read, sizeof read), 4 * 22);  // every line went down the pipe
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(dir.path() / "log.pipe.1"));
}

TEST(RotatingLogFile, AFolderThatTakesNoFileIsNoLog) {
    RotatingLogFile log;
    EXPECT_FALSE(log.Open("/no/such/folder/brukhold.log"));
    log.Write("goes nowhere, harms nothing");
}

}  // namespace
}  // namespace bh
