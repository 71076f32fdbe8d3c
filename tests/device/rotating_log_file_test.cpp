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

// A pipe nobody reads is no log, and one whose reader stops never holds the game: the
// lines it has no room for are dropped and counted.
TEST(RotatingLogFile, APipeIsWrittenWithoutWaiting) {
    test::TempDir dir;
    const fs::path pipe = dir.path() / "log.pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    RotatingLogFile unread;
    EXPECT_FALSE(unread.Open(pipe));  // at once, instead of waiting for a reader

    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    RotatingLogFile log;
    ASSERT_TRUE(log.Open(pipe));
    const std::string line(99, 'x');                 // 100 bytes with its end
    for (int i = 0; i < 1000; ++i) log.Write(line);  // more than the pipe holds
    auto drain = [reader] {
        std::string read;
        char chunk[4096];
        for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;)
            read.append(chunk, size_t(n));
        return read;
    };
    std::string drained = drain();
    EXPECT_GT(drained.size(), 0u);
    log.Write("after");
    drained += drain();
    // Every line whole: those that went, the count of the rest, and the line after.
    const std::string note = " lines dropped: the log's reader fell behind)\nafter\n";
    ASSERT_TRUE(drained.ends_with(note)) << drained.substr(drained.size() - 100);
    const size_t count = drained.rfind('(');
    const size_t went = count / 100;
    EXPECT_EQ(count % 100, 0u);
    EXPECT_LT(went, 1000u);
    EXPECT_EQ(drained.substr(count), "(" + std::to_string(1000 - went) + note);
    ::close(reader);
}

// Where the older file cannot be made, the log starts again instead of growing for ever;
// a line as long as a whole file is cut.
TEST(RotatingLogFile, ALogThatCannotTurnOverStartsAgainAndLinesAreBounded) {
    test::TempDir dir;
    const fs::path file = dir.path() / "brukhold.log";
    fs::create_directories(dir.path() / "brukhold.log.1" / "in the way");
    {
        RotatingLogFile log;
        ASSERT_TRUE(log.Open(file, 200));
        for (int i = 0; i < 50; ++i) log.Write("line " + std::to_string(i) + std::string(30, '.'));
        log.Write(std::string(1 << 20, 'y'));
    }
    EXPECT_LE(fs::file_size(file), 200u + RotatingLogFile::kLongestLine + 64);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("the log cannot be turned over"), std::string::npos) << lines[0];
    EXPECT_NE(lines.back().find(" bytes more)"), std::string::npos);
    EXPECT_EQ(lines.back().size(),
              RotatingLogFile::kLongestLine + std::string(" … (1044576 bytes more)").size());
}

TEST(RotatingLogFile, AFolderThatTakesNoFileIsNoLog) {
    RotatingLogFile log;
    EXPECT_FALSE(log.Open("/no/such/folder/brukhold.log"));
    log.Write("goes nowhere, harms nothing");
}

}  // namespace
}  // namespace bh
