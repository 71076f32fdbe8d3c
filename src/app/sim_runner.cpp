#include "app/sim_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "app/game_session.h"
#include "app/scene_query.h"
#include "app/script_lines.h"
#include "app/sim_calls.h"
#include "app/sim_json.h"
#include "app/sim_state.h"
#include "app/sim_stats.h"
#include "device/headless_device.h"
#include "device/log/debug_log_file.h"
#include "device/quit_signals.h"
#include "device/services/local_ad_network.h"
#include "device/services/local_notifications.h"
#include "device/services/local_social.h"
#include "device/services/local_store.h"
#include "device/store/data_lock.h"
#include "device/store/settings_file.h"
#include "device/store/sqlite_prefs_backend.h"
#include "device/system_clock.h"
#include "platform/drawing/visibility.h"
#include "platform/ui/ui.h"

namespace bh {

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

// A script line that cannot be carried out.
struct ScriptError {
    std::string message;
};

// A quit signal came while a line's frames ran: the rest of them do not run.
struct Interrupted {};

// The most frames a run counts: beyond 2^53 its frame times stop being exact.
constexpr int64_t kMostFrames = int64_t(1) << 53;

// How many log lines the `log` command can hand back at most; older ones are dropped so
// that a long run that never asks keeps a flat footprint.
constexpr size_t kRecentLogLines = 100000;

template <class T>
T ParseNumber(const std::string& text, const char* what) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw ScriptError{std::string(what) + " must be a number, got '" + text + "'"};
    return value;
}

double ParseSeconds(const std::string& text, const char* what) {
    double value = ParseNumber<double>(text, what);
    if (!std::isfinite(value) || value < 0)
        throw ScriptError{std::string(what) +
                          " must be a number of seconds of zero or more, got '" + text + "'"};
    return value;
}

Key ParseKey(const std::string& text) {
    if (auto key = KeyNamed(text)) return *key;
    throw ScriptError{
        "key must be a top-row digit 0 to 9, a letter A to Z or one of Space, "
        "Enter, Escape, Tab, Left, Right, Up, Down, F11, Shift; got '" +
        text + "'"};
}

PadButton ParsePadButton(const std::string& text) {
    if (auto button = PadButtonNamed(text)) return *button;
    throw ScriptError{
        "pad button must be one of A, B, X, Y, Left, Right, Up, Down, "
        "LeftShoulder, RightShoulder, Start, Back; got '" +
        text + "'"};
}

// The commands that run frames or hand input to the next one.
bool RunsFrames(const std::string& command) {
    for (const char* runs : {"frames", "tap", "click", "drag", "key", "pad", "back"})
        if (command == runs) return true;
    return false;
}

void ExpectArgs(const Args& args, size_t count, const char* usage) {
    if (args.size() != count) throw ScriptError{std::string("usage: ") + usage};
}

class SimRun {
public:
    SimRun(const SimOptions& options, std::ostream& out, const QuitSignals& signals);
    void FlushLog() { log_.Flush(); }
    // Carries out one command; false when the run ends.
    bool Execute(const Args& words);
    void Quit();
    bool killed() const { return killed_; }
    // The game is not taken apart when the run is: only what writes is closed.
    void LeaveSceneStanding() { (void)session_.release(); }

private:
    void RunFrames(int64_t count);
    // A count of frames the run could never finish counting is a bad line.
    void CheckCount(int64_t count, const char* command, const std::string& text) const;
    void CheckCount(double count, const char* command, const std::string& text) const;
    // Text that is not UTF-8 (a damaged stored value, a folder's name) is printed with its
    // bad bytes replaced rather than ending the run.
    void Print(const Json& json) {
        out_ << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    void Frames(const Args& a);
    void Wait(const Args& a);
    void Click(const Args& a);
    void Drag(const Args& a);
    // The centre of the visible object `name`, where a finger touches it; an error when it
    // lies outside the visible part of a scroll view it sits in.
    Vec2 TouchPoint(const std::string& name);
    void Tap(const Args& a);
    void Call(const Args& a);
    void PressAndRelease(Vec2 point);
    void KeyCommand(const Args& a);
    void PadCommand(const Args& a);
    void Touches(const Args& a);
    void Gyro(const Args& a);
    void ClockJump(const Args& a);
    void AdsCommand(const Args& a);
    void StoreCommand(const Args& a);
    void LabelCommand(const Args& a);
    void Tree(const Args& a);
    void Notifications(const Args& a);
    Node& FindVisible(const std::string& name);

    // Declared in the order they start: the game stops before its store, the store before
    // the lock and the log before its file closes.
    const SimOptions& options_;
    std::ostream& out_;
    const QuitSignals& signals_;
    DebugLogFile logFile_;
    Log log_;
    DataFolderLock lock_;
    std::unique_ptr<PrefsBackend> prefs_;
    HeadlessClock clock_;
    CountingHaptics haptics_;
    ScriptedAdPresenter adShowings_;
    LocalAdNetwork ads_{adShowings_, 0};
    ScriptedPurchaseConfirmer purchaseAnswers_;
    std::unique_ptr<LocalStore> store_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<SettingsFile> settings_;
    LocalSocial social_{log_};
    LocalAnalytics analytics_{log_};
    std::unique_ptr<GameSession> session_;
    int64_t frames_ = 0;
    std::vector<Key> releaseAfterFrame_;
    bool killed_ = false;
    bool paused_ = false;
};

double StartClock(const SimOptions& options) {
    return options.clock ? *options.clock : SystemClock().LocalNow();
}

SimRun::SimRun(const SimOptions& options, std::ostream& out, const QuitSignals& signals)
    : options_(options), out_(out), signals_(signals), clock_(StartClock(options)) {
    if (options.logFile) {
        if (!logFile_.Open(*options.logFile))
            throw ScriptError{"--log: cannot write '" + *options.logFile + "'"};
        log_.AddSink(logFile_.sink());
    } else {
        log_.SetSink(stderr);
    }
    log_.SetLeast(options.logLevel);
    log_.KeepRecent(kRecentLogLines);
    if (options.dataDir) {
        if (!lock_.Take(*options.dataDir))
            throw ScriptError{"--data: the game is already running on '" + *options.dataDir + "'"};
        prefs_ = SqlitePrefsBackend::Open(*options.dataDir, log_);
    } else
        prefs_ = std::make_unique<MemoryPrefsBackend>();
    ads_.SetReadyOverride(true);
    const Culture culture = Culture::FromLocaleName(options.locale);
    store_ = std::make_unique<LocalStore>(purchaseAnswers_, culture, kPlatformName);
    notifications_ = std::make_unique<LocalNotifications>(
        clock_, log_,
        options.dataDir ? std::filesystem::path(*options.dataDir) : std::filesystem::path());
    DeviceServices device{*prefs_, clock_, haptics_, culture, &ads_, store_.get()};
    device.notifications = notifications_.get();
    device.social = &social_;
    device.analytics = &analytics_;
    if (options.dataDir) {
        settings_ = std::make_unique<SettingsFile>(*options.dataDir, log_);
        device.settings = settings_.get();
    }
    session_ = std::make_unique<GameSession>(device, log_, options.seed);
    session_->Launch();
}

void SimRun::RunFrames(int64_t count) {
    Engine& engine = session_->engine();
    for (int64_t i = 0; i < count; ++i) {
        if (signals_.raised()) throw Interrupted{};
        // The difference of exact frame times, so that N frames at N fps make one second.
        double delta = double(frames_ + 1) / options_.fps - double(frames_) / options_.fps;
        ++frames_;
        clock_.SetElapsed(double(frames_) / options_.fps);
        engine.RunFrame(delta);
        for (Key key : releaseAfterFrame_) engine.input().SetKey(key, false);
        releaseAfterFrame_.clear();
    }
}

bool SimRun::Execute(const Args& a) {
    const std::string& command = a[0];
    Engine& engine = session_->engine();
    // A device runs no frame of an application in the background.
    if (paused_ && RunsFrames(command))
        throw ScriptError{command + ": the game is paused, and no frame runs until resume"};
    if (command == "frames")
        Frames(a);
    else if (command == "wait")
        Wait(a);
    else if (command == "click")
        Click(a);
    else if (command == "drag")
        Drag(a);
    else if (command == "tap")
        Tap(a);
    else if (command == "call")
        Call(a);
    else if (command == "key")
        KeyCommand(a);
    else if (command == "pad")
        PadCommand(a);
    else if (command == "touches")
        Touches(a);
    else if (command == "gyro")
        Gyro(a);
    else if (command == "back") {
        ExpectArgs(a, 1, "back");
        engine.input().PressBack();
        RunFrames(1);
    } else if (command == "pause" || command == "resume") {
        ExpectArgs(a, 1, "pause | resume");
        paused_ = command == "pause";
        engine.Pause(paused_);
    } else if (command == "focus") {
        if (a.size() != 2 || (a[1] != "on" && a[1] != "off"))
            throw ScriptError{"usage: focus on | focus off"};
        engine.Focus(a[1] == "on");
    } else if (command == "clock")
        ClockJump(a);
    else if (command == "ads")
        AdsCommand(a);
    else if (command == "store")
        StoreCommand(a);
    else if (command == "stats") {
        ExpectArgs(a, 1, "stats");
        Print(StatsJson(engine));
    } else if (command == "state") {
        ExpectArgs(a, 1, "state");
        Print(StateJson(engine));
    } else if (command == "label")
        LabelCommand(a);
    else if (command == "tree")
        Tree(a);
    else if (command == "prefs") {
        ExpectArgs(a, 1, "prefs");
        Print({{"prefs", JsonPrefs(engine.prefs().values())}});
    } else if (command == "saved") {
        ExpectArgs(a, 1, "saved");
        Print({{"saved", JsonPrefs(prefs_->ReadSaved())}});
    } else if (command == "notifications")
        Notifications(a);
    else if (command == "log") {
        ExpectArgs(a, 1, "log");
        Print({{"log", log_.TakeRecent()}});
    } else if (command == "quit") {
        ExpectArgs(a, 1, "quit");
        Quit();
        return false;
    } else if (command == "kill") {
        ExpectArgs(a, 1, "kill");
        killed_ = true;
        return false;
    } else {
        throw ScriptError{"unknown command '" + command + "'"};
    }
    return true;
}

void SimRun::Quit() {
    session_->engine().Quit();
}

void SimRun::CheckCount(double count, const char* command, const std::string& text) const {
    // Whole below 2^62, and exact in an int64; anything above is too many anyway.
    CheckCount(count < 0x1p62 ? int64_t(count) : kMostFrames + 1, command, text);
}

void SimRun::CheckCount(int64_t count, const char* command, const std::string& text) const {
    if (count > kMostFrames - frames_)
        throw ScriptError{std::string(command) + " " + text +
                          " is more frames than a run can count (2^53 in all)"};
}

void SimRun::Frames(const Args& a) {
    ExpectArgs(a, 2, "frames N");
    int64_t n = ParseNumber<int64_t>(a[1], "frames");
    if (n < 0) throw ScriptError{"frames must be zero or more, got '" + a[1] + "'"};
    CheckCount(n, "frames", a[1]);
    RunFrames(n);
}

void SimRun::Wait(const Args& a) {
    ExpectArgs(a, 2, "wait S");
    double seconds = ParseSeconds(a[1], "wait");
    // A product that lands a hair above a whole count (1.1 s at 50 fps) is that count.
    double frames =
        std::ceil(seconds * options_.fps - 1e-9 * std::max(1.0, seconds * options_.fps));
    CheckCount(frames, "wait", a[1]);
    if (paused_)
        clock_.Jump(seconds);  // the time passes, and the game sees none of it
    else
        RunFrames(int64_t(frames));
}

Node& SimRun::FindVisible(const std::string& name) {
    const std::vector<Node*> visible = FindAllVisible(session_->engine().scene(), name);
    if (visible.empty()) throw ScriptError{"no visible object matches '" + name + "'"};
    if (visible.size() > 1)
        throw ScriptError{"'" + name + "' matches " + std::to_string(visible.size()) +
                          " visible objects; name more of its path"};
    return *visible.front();
}

void SimRun::PressAndRelease(Vec2 point) {
    Input& input = session_->engine().input();
    input.AddPointer(PointerEvent::Kind::Press, point);
    input.AddPointer(PointerEvent::Kind::Release, point);
    RunFrames(1);
}

Vec2 SimRun::TouchPoint(const std::string& name) {
    Node& node = FindVisible(name);
    const Vec2 centre = node.WorldMatrix().Apply(node.LocalRect().Center());
    if (const Node* view = ClippingScrollView(node, centre))
        throw ScriptError{"'" + name + "' lies outside the visible part of the scroll view '" +
                          view->name() + "'; drag the view to bring it in"};
    return centre;
}

void SimRun::Click(const Args& a) {
    ExpectArgs(a, 2, "click NAME");
    PressAndRelease(TouchPoint(a[1]));
}

// A finger pressed on the object, moved in even steps over kDragFrames frames, lifted.
void SimRun::Drag(const Args& a) {
    ExpectArgs(a, 4, "drag NAME DX DY");
    constexpr int kDragFrames = 10;
    const Vec2 start = TouchPoint(a[1]);
    const Vec2 by{float(ParseNumber<double>(a[2], "drag")),
                  float(ParseNumber<double>(a[3], "drag"))};
    if (!std::isfinite(by.x) || !std::isfinite(by.y))
        throw ScriptError{"drag needs finite distances"};
    Input& input = session_->engine().input();
    input.AddPointer(PointerEvent::Kind::Press, start);
    RunFrames(1);
    for (int i = 1; i <= kDragFrames; ++i) {
        const float part = float(i) / kDragFrames;
        input.AddPointer(PointerEvent::Kind::Move, {start.x + by.x * part, start.y + by.y * part});
        RunFrames(1);
    }
    input.AddPointer(PointerEvent::Kind::Release, {start.x + by.x, start.y + by.y});
    RunFrames(1);
}

void SimRun::Tap(const Args& a) {
    if (a.size() > 2) throw ScriptError{"usage: tap [N]"};
    int64_t n = a.size() == 2 ? ParseNumber<int64_t>(a[1], "tap") : 1;
    if (n < 0) throw ScriptError{"tap must be zero or more, got '" + a[1] + "'"};
    CheckCount(n, "tap", a[1]);
    Node& area = FindVisible("TapArea");
    Vec2 centre = area.WorldMatrix().Apply(area.LocalRect().Center());
    for (int64_t i = 0; i < n; ++i) PressAndRelease(centre);
}

void SimRun::Call(const Args& a) {
    if (a.size() < 2 || a.size() > 3) throw ScriptError{"usage: call TARGET.OP [ARG]"};
    std::optional<std::string> argument;
    if (a.size() == 3) argument = a[2];
    if (auto error = RunCall(session_->engine().scene(), a[1], argument)) throw ScriptError{*error};
}

void SimRun::KeyCommand(const Args& a) {
    if (a.size() != 3 || (a[1] != "down" && a[1] != "up" && a[1] != "press"))
        throw ScriptError{"usage: key down K | key up K | key press K"};
    Key key = ParseKey(a[2]);
    Input& input = session_->engine().input();
    input.SetKey(key, a[1] != "up");
    if (a[1] == "press") releaseAfterFrame_.push_back(key);
}

void SimRun::PadCommand(const Args& a) {
    if (a.size() != 3 || a[1] != "press") throw ScriptError{"usage: pad press BUTTON"};
    session_->engine().input().PressPad(ParsePadButton(a[2]));
}

void SimRun::Touches(const Args& a) {
    ExpectArgs(a, 2, "touches N");
    int n = ParseNumber<int>(a[1], "touches");
    if (n < 0) throw ScriptError{"touches must be zero or more, got '" + a[1] + "'"};
    session_->engine().input().SetTouchCount(n);
}

void SimRun::Gyro(const Args& a) {
    Input& input = session_->engine().input();
    if (a.size() == 2 && a[1] == "none") {
        input.SetGyroscope(std::nullopt);
        return;
    }
    if (a.size() != 5) throw ScriptError{"usage: gyro none | gyro X Y Z W"};
    Quat q{ParseNumber<float>(a[1], "gyro X"), ParseNumber<float>(a[2], "gyro Y"),
           ParseNumber<float>(a[3], "gyro Z"), ParseNumber<float>(a[4], "gyro W")};
    input.SetGyroscope(q);
}

void SimRun::AdsCommand(const Args& a) {
    const char* usage = "ads ready on | ads ready off | ads result finished | skipped | failed";
    if (a.size() != 3) throw ScriptError{std::string("usage: ") + usage};
    if (a[1] == "ready" && (a[2] == "on" || a[2] == "off")) {
        ads_.SetReadyOverride(a[2] == "on");
        return;
    }
    if (a[1] == "result") {
        const std::pair<const char*, AdResult> results[] = {{"finished", AdResult::Finished},
                                                            {"skipped", AdResult::Skipped},
                                                            {"failed", AdResult::Failed}};
        for (auto [name, result] : results)
            if (a[2] == name) {
                adShowings_.result = result;
                return;
            }
    }
    throw ScriptError{std::string("usage: ") + usage};
}

void SimRun::StoreCommand(const Args& a) {
    const char* usage = "store connect on | store connect off | store answer buy | cancel | fail";
    if (a.size() != 3) throw ScriptError{std::string("usage: ") + usage};
    if (a[1] == "connect" && (a[2] == "on" || a[2] == "off")) {
        store_->SetConnects(a[2] == "on");
        return;
    }
    if (a[1] == "answer") {
        const std::pair<const char*, PurchaseAnswer> answers[] = {
            {"buy", PurchaseAnswer::Buy},
            {"cancel", PurchaseAnswer::Cancel},
            {"fail", PurchaseAnswer::Fail}};
        for (auto [name, answer] : answers)
            if (a[2] == name) {
                purchaseAnswers_.answer = answer;
                return;
            }
    }
    throw ScriptError{std::string("usage: ") + usage};
}

void SimRun::ClockJump(const Args& a) {
    if (a.size() != 2 || a[1].size() < 2 || a[1][0] != '+') throw ScriptError{"usage: clock +S"};
    clock_.Jump(ParseSeconds(a[1].substr(1), "clock"));
}

void SimRun::LabelCommand(const Args& a) {
    ExpectArgs(a, 2, "label NAME");
    Label* found = nullptr;
    for (Node* node : FindAll(session_->engine().scene(), a[1])) {
        Label* label = node->FindComponent<Label>();
        if (!label) continue;
        // A visible match wins over hidden ones of the same name.
        if (!found || (IsVisible(*node) && !IsVisible(found->node()))) found = label;
    }
    if (!found) throw ScriptError{"no text label matches '" + a[1] + "'"};
    Print({{"label", a[1]}, {"text", found->text}, {"visible", IsVisible(found->node())}});
}

void SimRun::Tree(const Args& a) {
    ExpectArgs(a, 1, "tree");
    Json nodes = Json::array();
    auto walk = [&](auto& self, const Node& node) -> void {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            const Node& child = node.Child(i);
            // Clipped: its centre, where a click touches it, lies outside the visible part
            // of a scroll view it sits in.
            const Vec2 centre = child.WorldMatrix().Apply(child.LocalRect().Center());
            nodes.push_back({{"path", child.Path()},
                             {"active", child.activeInScene()},
                             {"visible", IsVisible(child)},
                             {"kind", KindOf(child)},
                             {"clipped", ClippingScrollView(child, centre) != nullptr}});
            self(self, child);
        }
    };
    walk(walk, session_->engine().scene().root());
    Print({{"tree", nodes}});
}

void SimRun::Notifications(const Args& a) {
    ExpectArgs(a, 1, "notifications");
    double now = clock_.LocalNow();
    Json list = Json::array();
    for (const PendingNotification& n : notifications_->Pending())
        list.push_back({{"title", n.title}, {"body", n.body}, {"due_in", JsonNumber(n.due - now)}});
    Print({{"notifications", list}});
}

// What went wrong, for the one line an error ends the run with. Whatever the game throws
// ends the run that way too, never with an abort.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ScriptError& e) {
        return e.message;
    } catch (const std::exception& e) {
        return std::string("internal error: ") + e.what();
    } catch (...) {
        return "internal error";
    }
}

Args SplitWords(const std::string& line) {
    Args words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Reads and carries out the script's lines until it ends, a line fails or a signal comes.
SimResult RunScript(SimRun& run, int script, const QuitSignals& signals, std::ostream& out,
                    std::ostream& err) {
    ScriptLines lines(script, signals.wakeDescriptor());
    std::string line;
    int number = 0;
    try {
        for (;;) {
            ++number;
            // Whoever writes the script as it goes may wait for the answers so far.
            out.flush();
            const ScriptLines::Next next = lines.Read(line);
            if (next == ScriptLines::Next::TooLong) throw ScriptError{"too long"};
            if (next == ScriptLines::Next::Failed)
                throw ScriptError{"cannot read the script: " + lines.error()};
            // The end of the script and a quit signal are both a quit.
            if (next != ScriptLines::Next::Line) break;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Args words = SplitWords(line);
            if (words.empty() || words[0][0] == '#') continue;
            if (!run.Execute(words)) {
                out.flush();
                return {0, run.killed()};
            }
            if (signals.raised()) break;
        }
        run.Quit();
    } catch (const Interrupted&) {
        run.Quit();  // a quit signal during the line's frames
    } catch (...) {
        out.flush();
        err << "line " << number << ": " << Describe(std::current_exception()) << '\n';
        return {2, false};
    }
    out.flush();
    return {0, false};
}

}  // namespace

SimResult RunSim(const SimOptions& options, int script, const QuitSignals& signals,
                 std::ostream& out, std::ostream& err, SceneAtEnd sceneAtEnd) {
    std::unique_ptr<SimRun> run;
    try {
        run = std::make_unique<SimRun>(options, out, signals);
    } catch (...) {
        err << "brukhold sim: " << Describe(std::current_exception()) << '\n';
        return {2, false};
    }
    const SimResult result = RunScript(*run, script, signals, out, err);
    if (result.killed) {
        // As a crash: no destructor of the game runs. The developer log is kept.
        run->FlushLog();
        (void)run.release();
    } else if (sceneAtEnd == SceneAtEnd::LeftStanding) {
        run->LeaveSceneStanding();
    }
    return result;
}

namespace {

// The process exits right after the run, so its scene is left to the system; under the leak
// checker (AddressSanitizer, as GCC and Clang each say it is on) it is taken apart and the
// process exits as usual, so that whatever is found left over is a real leak.
#if defined(__SANITIZE_ADDRESS__)
#define BRUKHOLD_LEAKS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRUKHOLD_LEAKS_CHECKED 1
#endif
#endif
#ifdef BRUKHOLD_LEAKS_CHECKED
constexpr SceneAtEnd kProgramSceneAtEnd = SceneAtEnd::TakenApart;
#else
constexpr SceneAtEnd kProgramSceneAtEnd = SceneAtEnd::LeftStanding;
#endif

// The script's descriptor, or -1 with `why` set. Standard input is the script for "-".
int OpenScript(const std::string& script, std::string& why) {
    if (script == "-") return STDIN_FILENO;
    const int fd = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        why = "it is a folder";
        return -1;
    }
    if (fd < 0) why = std::strerror(errno);
    return fd;
}

}  // namespace

int SimMain(int argc, const char* const* argv) {
    std::string message;
    bool is_help = false;
    auto options = ParseSimOptions(argc, argv, message, is_help);
    if (!options) {
        (is_help ? std::cout : std::cerr)
            << (is_help ? message : "brukhold sim: " + message) << '\n';
        return is_help ? 0 : 2;
    }
    std::string why;
    const int script = OpenScript(options->script, why);
    if (script < 0) {
        std::cerr << "brukhold sim: cannot read script '" << options->script << "': " << why
                  << '\n';
        return 2;
    }
    QuitSignals signals;
    std::ios::sync_with_stdio(false);
    SimResult result = RunSim(*options, script, signals, std::cout, std::cerr, kProgramSceneAtEnd);
    // A kill ends as a crash: nothing more runs, nothing is saved, what was printed stays
    // printed. Any other end has closed all that writes; with the scene left standing the
    // process ends here as well, without the destructors of the program's static tables,
    // whose memory the system takes back anyway.
    if (result.killed || kProgramSceneAtEnd == SceneAtEnd::LeftStanding) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(result.status);
    }
    if (script != STDIN_FILENO) ::close(script);
    return result.status;
}

}  // namespace bh
