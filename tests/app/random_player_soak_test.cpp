// A random player over game days, driving brukhold sim's own process through its commands
// as a script author would: taps, every button on screen (shop tabs and entries, buys with
// coins and diamonds, boosters, both wheels, double speed, videos, packs, prestige, the
// developer panel), drags of the shop list, the developer keys, resting fingers, the
// gyroscope, pauses with clock jumps, focus changes and the ad and store answers. Every
// state holds numbers only, and nothing the engine holds grows with the time played. Two
// game hours in every run of the suite; as many days as BRUKHOLD_SOAK_DAYS asks for in a
// long run (scripts/soak.sh).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/running_sim.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

using nlohmann::json;

constexpr double kDay = 24 * 3600;
constexpr double kSampleEvery = 600;  // game seconds between samples of the stats
constexpr int kFps = 60;

double SoakDays() {
    const char* asked = std::getenv("BRUKHOLD_SOAK_DAYS");
    const double days = asked ? std::atof(asked) : 0;
    return days > 0 ? days : 2.0 / 24;
}

struct Sample {
    double seconds;  // of play when it was taken
    json counts;
};

// How many of the commands in `lines` print an answer.
int AnswersTo(const std::string& lines) {
    static const std::set<std::string> kAnswering{"stats",         "state", "log",   "tree",
                                                  "notifications", "saved", "prefs", "label"};
    std::istringstream in(lines);
    int answers = 0;
    for (std::string line; std::getline(in, line);)
        answers += kAnswering.contains(line.substr(0, line.find(' ')));
    return answers;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where a state holds something that is not a number ("NaN" is how the runner prints it).
void FindNaN(const json& value, const std::string& path, std::vector<std::string>& found) {
    if (value.is_string() && value == "NaN") found.push_back(path);
    if (value.is_object())
        for (const auto& [key, member] : value.items()) FindNaN(member, path + "." + key, found);
    if (value.is_array())
        for (size_t i = 0; i < value.size(); ++i)
            FindNaN(value[i], path + "[" + std::to_string(i) + "]", found);
}

class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, double seconds) : random_(seed), end_(seconds) {}

    // The next lines of the script, chosen once the answers to the earlier ones are in;
    // empty once the run has ended.
    std::string Next() {
        if (ended_) return {};
        if (pressNext_) {
            pressNext_ = false;
            return Press();
        }
        if (played_ >= nextSample_) {
            nextSample_ += kSampleEvery;
            return "stats\nstate\nlog\n";
        }
        if (played_ >= end_) {
            ended_ = true;
            return "stats\nstate\nquit\n";
        }
        return Act();
    }

    void Answer(const std::string& line) {
        if (line.starts_with("{\"tree\"")) {
            Look(json::parse(line)["tree"]);
        } else if (line.starts_with("{\"stats\"")) {
            samples_.push_back({played_, json::parse(line)["stats"]});
        } else if (line.starts_with("{\"time\"")) {
            FindNaN(json::parse(line), "state at " + std::to_string(played_) + " s", nans_);
        }
    }

    const std::vector<Sample>& samples() const { return samples_; }
    const std::vector<std::string>& nans() const { return nans_; }

private:
    enum class PressKind { Button, Tap, Drag };

    int Uniform(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }
    std::string Frames(int frames) {
        played_ += double(frames) / kFps;
        return "frames " + std::to_string(frames) + "\n";
    }
    std::string Wait(int seconds) { return Frames(seconds * kFps); }

    // What is on screen now: the buttons a finger can reach, the fight area, the shop list.
    void Look(const json& tree) {
        buttons_.clear();
        popupButtons_.clear();
        tapArea_ = false;
        shopList_.clear();
        for (const json& node : tree) {
            if (!node["visible"].get<bool>() || node["clipped"].get<bool>()) continue;
            const std::string path = node["path"];
            if (path.find_first_of(" \t") != std::string::npos) continue;
            if (node["kind"] == "button") {
                buttons_.push_back(path);
                if (path.find("/Hud/") == std::string::npos) popupButtons_.push_back(path);
            }
            tapArea_ = tapArea_ || path.ends_with("/TapArea");
            if (path.ends_with("/ShopList")) shopList_ = path;
        }
    }

    // One of the kinds of press, on what the tree just showed.
    std::string Press() {
        switch (press_) {
            case PressKind::Button: {
                // A popup's own buttons mostly, as a player reaches for what is in front.
                const std::vector<std::string>& among =
                    popupButtons_.empty() || Uniform(0, 3) == 0 ? buttons_ : popupButtons_;
                if (among.empty()) return Wait(1);
                played_ += 1.0 / kFps;
                // A second for what the press opens to come into view.
                return "click " + among[size_t(Uniform(0, int(among.size()) - 1))] + "\n" + Wait(1);
            }
            case PressKind::Tap: {
                if (!tapArea_) return Wait(1);
                const int taps = Uniform(1, 30);
                played_ += double(taps) / kFps;
                return "tap " + std::to_string(taps) + "\n";
            }
            case PressKind::Drag:
                if (shopList_.empty()) return Wait(1);
                played_ += 12.0 / kFps;
                return "drag " + shopList_ + " 0 " + std::to_string(Uniform(-900, 900)) + "\n";
        }
        return {};
    }

    std::string LookThenPress(PressKind kind) {
        press_ = kind;
        pressNext_ = true;
        return "tree\n";
    }

    std::string Act() {
        const int roll = Uniform(0, 99);
        if (roll < 30) return LookThenPress(PressKind::Button);
        if (roll < 45) return LookThenPress(PressKind::Tap);
        if (roll < 47) return LookThenPress(PressKind::Drag);
        if (roll < 74) return Wait(Uniform(1, 60));
        if (roll < 75) return Wait(Uniform(300, 1800));
        if (roll < 78) {  // the developer keys: coins or diamonds while held
            const std::string key = Uniform(0, 1) ? "1" : "2";
            return "key down " + key + "\n" + Frames(Uniform(1, 3)) + "key up " + key + "\n";
        }
        if (roll < 80) return Uniform(0, 2) ? "key press 5\n" : "key press 3\n";
        if (roll < 81) return "touches 3\n" + Wait(16) + "touches 0\n";
        if (roll < 83) {
            if (Uniform(0, 3) == 0) return "gyro none\n";
            std::uniform_real_distribution<double> part(-1, 1);
            std::ostringstream line;
            line << "gyro " << part(random_) << ' ' << part(random_) << ' ' << part(random_) << ' '
                 << part(random_) << '\n';
            return line.str();
        }
        if (roll < 86)
            return "pause\nclock +" + std::to_string(Uniform(0, 7200)) + "\nresume\n" + Wait(2);
        if (roll < 88) return "focus off\n" + Wait(Uniform(0, 30)) + "focus on\n";
        if (roll < 89) return "clock +" + std::to_string(Uniform(0, 600)) + "\n";
        if (roll < 91) return Uniform(0, 3) ? "ads ready on\n" : "ads ready off\n";
        if (roll < 93) {
            const char* results[] = {"finished", "finished", "skipped", "failed"};
            return std::string("ads result ") + results[Uniform(0, 3)] + "\n";
        }
        if (roll < 95) {
            const char* answers[] = {"buy", "buy", "cancel", "fail"};
            return std::string("store answer ") + answers[Uniform(0, 3)] + "\n";
        }
        const char* looks[] = {"notifications\n", "saved\n", "prefs\n", "label TimerLabel\n"};
        return looks[Uniform(0, 3)];
    }

    std::mt19937_64 random_;
    double end_;
    double played_ = 0;  // seconds of frames the script has asked for
    double nextSample_ = 0;
    bool ended_ = false;
    bool pressNext_ = false;
    PressKind press_ = PressKind::Button;
    std::vector<std::string> buttons_;
    std::vector<std::string> popupButtons_;  // those not on the fight's own screen
    bool tapArea_ = false;
    std::string shopList_;  // its path while it is on screen
    std::vector<Sample> samples_;
    std::vector<std::string> nans_;
};

// The last sample taken at or before each whole day, for the record of a long run.
void PrintDays(const std::vector<Sample>& samples) {
    for (int day = 1; day * kDay <= samples.back().seconds + kSampleEvery; ++day) {
        const Sample* last = &samples.front();
        for (const Sample& sample : samples)
            if (sample.seconds <= day * kDay) last = &sample;
        std::printf("soak day %d (%.0f s): %s\n", day, last->seconds, last->counts.dump().c_str());
    }
    std::printf("soak end (%.0f s): %s\n", samples.back().seconds,
                samples.back().counts.dump().c_str());
}

TEST(RandomPlayerSoak, EveryFeatureOverGameDaysKeepsNumbersAndFlatCounts) {
    const double seconds = SoakDays() * kDay;
    RandomPlayer player(17, seconds);
    TempDir dir;
    const std::filesystem::path err = dir.path() / "err.txt";
    RunningSim sim({"--data", (dir.path() / "data").string(), "--log",
                    (dir.path() / "brukhold.log").string(), "--fps", std::to_string(kFps)},
                   err);
    ASSERT_TRUE(sim.started());

    // The player's next lines go out once the answers to the last ones are in.
    for (std::string lines; !(lines = player.Next()).empty();) {
        ASSERT_TRUE(sim.Send(lines)) << ReadText(err);
        for (int n = AnswersTo(lines); n > 0; --n) {
            const std::string answer = sim.ReadLine();
            ASSERT_FALSE(answer.empty()) << "the run ended early: " << ReadText(err);
            player.Answer(answer);
        }
    }
    const int status = sim.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(err);
    EXPECT_TRUE(player.nans().empty()) << player.nans().front();

    const std::vector<Sample>& samples = player.samples();
    ASSERT_GE(samples.size(), 8u);
    PrintDays(samples);
    // What the first part of the run reached, the rest may reach again but not outgrow. The
    // log's lines are those since the last sample, so they may vary more.
    const double warmUp = std::max(3600.0, seconds / 4);
    for (const auto& [name, first] : samples.front().counts.items()) {
        double early = 0, later = 0;
        for (const Sample& sample : samples) {
            double& peak = sample.seconds <= warmUp ? early : later;
            peak = std::max(peak, sample.counts[name].get<double>());
        }
        const double slack =
            name == "logLines" ? std::max(early, 1000.0) : std::max(early / 4, 64.0);
        EXPECT_LE(later, early + slack)
            << name << " grows with the time played: at most " << early << " in the first "
            << warmUp / 3600 << " h, " << later << " after";
    }
}

}  // namespace
}  // namespace bh::test
