#include "platform/motion/routine.h"

#include "support/engine_fixture.h"

namespace bh::test {
namespace {

class Host : public ComponentOf<Host> {};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        Launch([this](Scene& s) { host = &s.root().AddChild("Host").Attach<Host>(); });
    }
    Host* host = nullptr;
};

// Notes the frame at each step it reaches.
Routine Steps(Engine& e, std::vector<int64_t>& seen, const bool& ready) {
    seen.push_back(e.time().frames);
    co_await NextFrame{};
    seen.push_back(e.time().frames);
    co_await WaitSeconds{0.5f};
    seen.push_back(e.time().frames);
    co_await WaitFor{[&ready] { return ready; }};
    seen.push_back(e.time().frames);
    co_await WaitFor{[] { return true; }};  // already holds: goes on at once
    seen.push_back(e.time().frames);
}

TEST_F(RoutineTest, WaitsForAFrameForSecondsAndForAConditionOnGameTime) {
    std::vector<int64_t> seen;
    bool ready = false;
    engine.time().scale = 2;  // frames of 0.02 s real are 0.04 s of game time
    host->StartRoutine(Steps(engine, seen, ready));
    EXPECT_EQ(seen, (std::vector<int64_t>{0}));  // runs at once up to its first wait
    Frames(2, 0.02);  // begun outside a frame: looked at from the next frame on
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1}));
    Frames(13, 0.02);  // 0.5 s of game time is 12.5 frames
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 14}));
    Frames(3);
    EXPECT_EQ(seen.size(), 3u);
    ready = true;
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 14, 18, 18}));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, ARepeatedOneSecondWaitTakesOneSecondOfFramesAtEveryRate) {
    // Frame steps summed in single precision leave a rounding residue of the second.
    for (int fps : {30, 50, 60, 144}) {
        SCOPED_TRACE(fps);
        int ticks = 0, calls = 0;
        auto every_second = [](int& n) -> Routine {
            for (;;) {
                co_await WaitSeconds{1};
                ++n;
            }
        };
        host->StartRoutine(every_second(ticks));
        host->CallAfter("Once", 1, [&calls] { ++calls; });
        Frames(1, 1.0 / fps);  // begun outside a frame: counted from the next one
        Frames(fps, 1.0 / fps);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ticks, 1);
        Frames(fps * 59, 1.0 / fps);
        EXPECT_EQ(ticks, 60);
        host->StopAllRoutines();
    }
}

TEST_F(RoutineTest, RoutinesAndDelayedCallsEndWithTheirComponent) {
    int ticks = 0, calls = 0;
    auto forever = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    host->StartRoutine(forever(ticks));
    host->CallAfter("Later", 1, [&calls] { ++calls; });
    Frames(2);
    EXPECT_EQ(ticks, 2);
    scene().Destroy(host->node());  // goes at the end of the next frame
    Frames(120);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnComponentsRoutinesRunsOnToItsNextWaitAndEnds) {
    std::vector<std::string> steps;
    auto stopper = [](Host& host, std::vector<std::string>& seen) -> Routine {
        std::string name = "stopper";  // lives in the frame, read after the stop
        co_await NextFrame{};
        host.StopAllRoutines();
        seen.push_back(name + " went on");
        co_await NextFrame{};
        seen.push_back(name + " resumed");
    };
    auto other = [](std::vector<std::string>& seen) -> Routine {
        for (;;) {
            co_await NextFrame{};
            seen.push_back("other");
        }
    };
    host->StartRoutine(other(steps));
    host->StartRoutine(stopper(*host, steps));
    Frames(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"other", "stopper went on"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsFireOnGameTimeAndCancel) {
    int fired = 0, cancelled = 0;
    host->CallAfter("Fire", 0.51f, [&fired] { ++fired; });
    host->CallAfter("Drop", 0.51f, [&cancelled] { ++cancelled; });
    EXPECT_TRUE(host->IsCallPending("Drop"));
    host->CancelCall("Drop");
    EXPECT_FALSE(host->IsCallPending("Drop"));
    Frames(26, 0.02);  // counted from the frame after it was scheduled
    EXPECT_EQ(fired, 0);
    Frames(1, 0.02);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace bh::test
