// A virtual display (Xvfb) of a test's own, set as DISPLAY while it lives: of a screen size
// of the test's choosing, and where the other tests' windows, opened on the shared display
// at the same time, cannot take the clicks and keys meant for the game.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/scoped_env.h"

namespace bh::test {

class OwnDisplay {
public:
    // A screen of `size` ("WIDTHxHEIGHT"), with the server's further `options`.
    explicit OwnDisplay(const std::string& size = "1280x1024",
                        const std::vector<std::string>& options = {});
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    bool ready() const { return !name_.empty(); }
    // The servers tried before this one, and what each answered.
    const std::string& tried() const { return tried_; }

private:
    void Start(int number, const std::string& size, const std::vector<std::string>& options);
    pid_t pid_ = -1;
    std::string name_;
    std::string tried_;
    std::optional<ScopedEnv> env_;
};

}  // namespace bh::test
