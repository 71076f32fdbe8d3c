#include "platform/scene/engine.h"

#include "support/engine_fixture.h"

namespace bh::test {
namespace {

class EngineFrameTest : public EngineTest {};

TEST(EngineFrame, FixedStepsFollowGameTime) {
    struct Case {
        float scale;
        int frames;
        double delta;
        int64_t steps;
    };
    // One hour at 60 fps; double speed; frames longer than the 1/3 s clamp.
    for (Case c :
         {Case{1, 216000, 1.0 / 60, 180000}, Case{2, 60, 1.0 / 60, 100}, Case{1, 3, 1.0, 50}}) {
        EngineRig fresh;
        fresh.Launch([](Scene&) {});
        fresh.engine.time().scale = c.scale;
        fresh.Frames(c.frames, c.delta);
        EXPECT_EQ(fresh.engine.time().fixedSteps, c.steps) << "scale " << c.scale;
    }
}

TEST_F(EngineFrameTest, DeltasAreClampedAndScaledTheRealClockIsNot) {
    Launch([](Scene&) {});
    engine.time().scale = 2;
    engine.RunFrame(1.0);
    EXPECT_FLOAT_EQ(engine.time().realDelta, 1.0f / 3);
    // The clamp comes before the scale: 1 s becomes 1/3 s and then 2/3 s. In the other order the
    // game would advance by only 1/3 s.
    EXPECT_FLOAT_EQ(engine.time().gameDelta, 2.0f / 3);
    EXPECT_DOUBLE_EQ(engine.time().realSeconds, 1.0);  // the real clock keeps the whole frame
    EXPECT_EQ(engine.time().frames, 1);
}

TEST_F(EngineFrameTest, KeysGoDownForOneFrame) {
    Launch([](Scene&) {});
    engine.input().SetKey(Key::Digit1, true);
    EXPECT_TRUE(engine.input().WentDown(Key::Digit1));
    Frames(1);
    EXPECT_TRUE(engine.input().IsHeld(Key::Digit1));
    // The press lasts through one frame and is then cleared, while the key itself stays held until
    // it is set up again.
    EXPECT_FALSE(engine.input().WentDown(Key::Digit1));
}

TEST(RandomTest, RangesKeepTheirBoundsAndRepeatForASeed) {
    Random a(7), b(7);
    bool saw_low = false, saw_high = false;
    for (int i = 0; i < 20000; ++i) {
        int v = a.WholeBelow(0, 8);
        EXPECT_EQ(v, b.WholeBelow(0, 8));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 8);
        saw_low |= v == 0;
        saw_high |= v == 7;
        float f = a.Between(-0.5f, 0.5f);
        EXPECT_EQ(f, b.Between(-0.5f, 0.5f));
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
    EXPECT_TRUE(saw_low && saw_high);
    EXPECT_EQ(a.WholeBelow(3, 3), 3);  // an empty range gives its start
    EXPECT_EQ(a.Between(2.5f, 2.5f), 2.5f);
}

TEST(LogTest, RecentLinesAreHandedOverOnceAndCapped) {
    Log log;
    log.KeepRecent(3);
    for (int i = 0; i < 5; ++i) log.Info("line " + std::to_string(i));
    EXPECT_EQ(log.TakeRecent(), (std::vector<std::string>{"line 2", "line 3", "line 4"}));
    EXPECT_EQ(log.droppedCount(), 2u);
    EXPECT_TRUE(log.TakeRecent().empty());

    // Round the kept lines more than once, then keep fewer: the newest stay, in order.
    for (int i = 5; i < 13; ++i) log.Debug("line " + std::to_string(i));
    EXPECT_EQ(log.heldCount(), 3u);
    log.KeepRecent(2);
    EXPECT_EQ(log.TakeRecent(), (std::vector<std::string>{"line 11", "line 12"}));
    EXPECT_EQ(log.droppedCount(), 8u);
}

// What reaches a sink, line by line.
class KeptLines final : public LogSink {
public:
    // A view does not own its text, so the line is copied to be compared later.
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST(LogTest, ARunOfOneLineReachesTheSinksOnceWithItsCountAndTheRecentLinesWhole) {
    KeptLines sink;  // outlives the log, which flushes into it at the end
    Log log;
    log.AddSink(sink);
    log.KeepRecent(10000);
    // A sensor's line every frame for a minute, then another line.
    for (int frame = 0; frame < 3600; ++frame) log.Info("False");
    EXPECT_EQ(sink.lines, std::vector<std::string>{"False"});  // the first at once
    log.Info("True");
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"False", "False (repeated 3600 times)", "True"}));
    std::vector<std::string> recent = log.TakeRecent();
    EXPECT_EQ(recent.size(), 3601u);
    EXPECT_EQ(recent[3599], "False");
}

TEST(LogTest, TwoLinesStayTwoAndAFlushEndsARun) {
    KeptLines sink;  // outlives the log, which flushes into it at the end
    Log log;
    log.AddSink(sink);
    for (const char* line : {"a", "a", "b", "c", "c", "c"}) log.Info(line);
    log.Flush();
    log.Info("c");
    log.Info("");
    log.Info("");
    log.Flush();
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"a", "a", "b", "c", "c (repeated 3 times)", "c", "", ""}));
}

TEST(LogTest, TheSinksHearTheirLevelsAndTheRecentLinesEveryLine) {
    KeptLines sink;  // outlives the log, which flushes into it at the end
    Log log;
    log.AddSink(sink);
    log.KeepRecent(100);
    // The traces between the lines of a run neither show nor break it.
    for (int i = 0; i < 3; ++i) {
        log.Info("saved");
        log.Debug("False");
    }
    log.Warning("mended");
    log.Error("lost");
    log.SetLeast(LogLevel::Warning);
    log.Info("saved");
    log.Warning("mended");
    log.SetLeast(LogLevel::Debug);
    log.Debug("False");
    log.Flush();
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"saved", "saved (repeated 3 times)", "mended",
                                                    "lost", "mended", "False"}));
    EXPECT_EQ(log.TakeRecent(),
              (std::vector<std::string>{"saved", "False", "saved", "False", "saved", "False",
                                        "mended", "lost", "saved", "mended", "False"}));
}

TEST(PreferenceStoreTest, SaveCommitsOnlyWhatChangedAndDeleteAllClearsTheDevice) {
    MemoryPrefsBackend device;
    Log log;
    PreferenceStore prefs(device, log);
    prefs.WriteInt("LvlEnemy", 4);
    prefs.WriteText("curMoney", "12.5");
    EXPECT_TRUE(device.ReadSaved().empty());  // nothing before the explicit save
    prefs.Save();
    EXPECT_EQ(device.ReadSaved().size(), 2u);

    // Erasing and the write after it reach the device in one save. The new key must survive it,
    // and the two old ones must be gone.
    prefs.EraseAll();
    prefs.WriteInt("PrestigeLvl", 3);
    prefs.Save();
    PrefMap expected{{"PrestigeLvl", int32_t(3)}};
    EXPECT_EQ(device.ReadSaved(), expected);
    EXPECT_EQ(prefs.ReadInt("LvlEnemy", 1), 1);
    EXPECT_EQ(prefs.ReadFloat("PrestigeLvl", 0.5f), 0.5f);  // another kind reads as absent
    EXPECT_EQ(prefs.ReadText("TimeWhenGameClose"), "");
}

// Counts the commits that reach the device.
class CountingDevice final : public PrefsBackend {
public:
    PrefMap Load() override { return memory.Load(); }
    // Counts calls and passes the changes on, so the saved contents can be checked as well.
    bool Commit(const PrefChanges& changes) override {
        ++commits;
        return memory.Commit(changes);
    }
    PrefMap ReadSaved() override { return memory.ReadSaved(); }
    MemoryPrefsBackend memory;
    int commits = 0;
};

TEST(PreferenceStoreTest, ThePauseOfEveryOwnerIsOneCommit) {
    CountingDevice device;
    FixedClock clock;
    NoHaptics haptics;
    Log log;
    Engine engine{DeviceServices{device, clock, haptics}, log};
    struct Owner : ComponentOf<Owner> {
        std::string key;
        int savedOnQuit = 0;
        void OnPause(bool paused) override {
            if (!paused) return;
            engine().prefs().WriteInt(key, 1);
            // Three owners save in one pause, but the commit waits until all have been told, so
            // the device sees one commit with three keys.
            engine().prefs().Save();
        }
        void OnQuit() override {
            engine().prefs().WriteInt(key, 2);
            engine().prefs().Save();
            // A save inside the pass waits for its end.
            savedOnQuit = int(engine().prefs().hasPendingChanges());
        }
    };
    std::vector<Owner*> owners;
    engine.Launch([&](Scene& scene) {
        for (const char* key : {"curMoney", "LvlEnemy", "GetMoneyLvl"}) {
            Owner& owner = scene.root().AddChild(key).Attach<Owner>();
            owner.key = key;
            owners.push_back(&owner);
        }
    });
    engine.Pause(true);
    EXPECT_EQ(device.commits, 1);
    EXPECT_EQ(device.ReadSaved().size(), 3u);
    engine.Pause(false);  // nothing to save: no commit
    engine.Quit();
    EXPECT_EQ(device.commits, 2);
    EXPECT_EQ(owners[0]->savedOnQuit, 1);
    EXPECT_EQ(device.ReadSaved().at("LvlEnemy"), PrefValue(int32_t{2}));
    engine.prefs().WriteInt("curMoney", 3);
    engine.prefs().Save();  // outside a pass a save commits at once
    EXPECT_EQ(device.commits, 3);
}

}  // namespace
}  // namespace bh::test
