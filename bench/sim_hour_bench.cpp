// One hour of steady play through `brukhold sim`, in the process: a weapon, an item and
// boosters bought, double speed kept up, a tap every 2 s, the shop open for 10 s of every
// minute; and the same hour shopping, every tab of the shop clicked and a booster bought each
// minute. x_real_time is how many times faster than real time the hour runs.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/sim_runner.h"
#include "device/quit_signals.h"

namespace bh {
namespace {

constexpr int kMinutes = 60;

// The hour, `shopping` or not.
std::string SteadyHourScript(bool shopping) {
    std::ostringstream s;
    for (int i = 0; i < 3; ++i)
        s << "call CheatPanelActions.AddCoins\ncall CheatPanelActions.AddDiamonds\n";
    s << "call WeaponUiContainer[1].BuyMe\ncall EquipUiContainer[1].BuyMe\n"
         "call BoosterUiContainer[SwordUpgrade].UpgradeMe\n"
         "call BoosterUiContainer[MoreCoin].UpgradeMe\n";
    for (int minute = 0; minute < kMinutes; ++minute) {
        s << "call X2SpeedController.GetSpeedWithDiamonds\n";
        for (int tap = 0; tap < 30; ++tap) {
            if (tap == 0) s << "call WindowsController.OpenWindow Shop\n";
            if (shopping && tap >= 1 && tap <= 4) s << "click CategoryButton_" << tap << "\n";
            if (shopping && tap == 4) s << "call BoosterUiContainer[SwordUpgrade].UpgradeMe\n";
            if (tap == 5) s << "back\n";
            s << "tap\nframes 119\n";
        }
    }
    return s.str();
}

// The script as a descriptor the runner reads, rewound for each run.
class ScriptFile {
public:
    explicit ScriptFile(const std::string& text) : fd_(memfd_create("script", MFD_CLOEXEC)) {
        if (fd_ >= 0 && write(fd_, text.data(), text.size()) != ssize_t(text.size())) Close();
    }
    ~ScriptFile() { Close(); }
    int Rewound() const { return fd_ >= 0 && lseek(fd_, 0, SEEK_SET) == 0 ? fd_ : -1; }

private:
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int fd_;
};

class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_SimSteadyHour(benchmark::State& state) {
    ScriptFile script(SteadyHourScript(state.range(0) != 0));
    SimOptions options;
    options.clock = 1767225600;  // 2026-01-01 00:00:00
    options.logFile = "/dev/null";
    QuitSignals signals;
    Discard discard;
    std::ostream out(&discard), err(&discard);
    for (auto _ : state) {
        const int fd = script.Rewound();
        if (fd < 0 || RunSim(options, fd, signals, out, err).status != 0) {
            state.SkipWithError("the steady hour did not run");
            return;
        }
    }
    state.counters["x_real_time"] =
        benchmark::Counter(kMinutes * 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SimSteadyHour)->ArgName("shopping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bh
