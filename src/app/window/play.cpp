#include "app/window/play.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "app/commands.h"
#include "app/game_session.h"
#include "app/local_services.h"
#include "app/log_level_option.h"
#include "app/screen_bench.h"
#include "app/window_module.h"
#include "device/log/debug_log_file.h"
#include "device/quit_signals.h"
#include "device/store/data_dir.h"
#include "device/store/data_lock.h"
#include "device/store/sqlite_prefs_backend.h"
#include "device/system_clock.h"
#include "device/window/font_faces.h"
#include "device/window/sdl_events.h"
#include "device/window/sdl_haptics.h"
#include "device/window/sdl_mixer_audio.h"
#include "device/window/sdl_painter.h"
#include "device/window/sdl_window.h"
#include "device/window/sprite_image.h"
#include "device/window/wayland_connection.h"
#include "device/window/window_frame.h"
#include "device/window/x11_endings.h"
#include "platform/drawing/render.h"
#include "scene/art.h"

namespace bh {

namespace {

struct PlayOptions {
    std::optional<std::filesystem::path> screenshot;
    double after = 1;
    std::optional<std::filesystem::path> data;
    std::optional<uint64_t> seed;
    bool developer = false;
    int fingers = 0;
    std::optional<std::filesystem::path> logFile;
    LogLevel logLevel = LogLevel::Info;
    WindowOptions window{.desktopId = BRUKHOLD_APP_ID};
    std::optional<ScreenBench> bench;
};

constexpr const char* kKeysHelp =
    "\nKeys (a game controller's buttons in brackets):\n"
    "  Space             tap the fight (in a popup: press the focused button)\n"
    "  Enter (A)         press the focused button; on the fight without one, tap\n"
    "  Tab, Shift+Tab    move the focus ring to the next or the previous button\n"
    "  arrows (d-pad)    move the focus ring to the nearest button that way\n"
    "  Escape (B, Back)  back: close the popup on top, skip an advertisement\n"
    "  S (Y)             open or close the shop\n"
    "  W                 open or close the fortune wheel\n"
    "  (Start)           open or close the settings\n"
    "  1 to 5            in the shop, its tabs (shoulders: the tab before or after)\n"
    "  B (X)             in the shop, the next buy amount (x1, x10, Max)\n"
    "  M                 mute sound and music, or bring both back\n"
    "  with --dev        1, 2, 3 and 5 are also the developer keys\n";

// "WIDTHxHEIGHT" as the window's size; false for anything else.
bool ReadWindowSize(const std::string& text, WindowOptions& window) {
    int width = 0, height = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2 || width < 1 ||
        height < 1 || width > 16384 || height > 16384)
        return false;
    window.size = {width, height};
    return true;
}

// The options, or nothing when the run ends here: `status` then says how.
std::optional<PlayOptions> ParseOptions(int argc, const char* const* argv, int& status) {
    PlayOptions options;
    CLI::App app{"Plays the game in a window", "brukhold"};
    app.set_version_flag("--version", "brukhold " BRUKHOLD_VERSION, "print the version and exit");
    app.footer(CommandsHelp() + kKeysHelp);
    app.add_option("--screenshot", options.screenshot, "write a PNG of the window, then quit");
    app.add_option("--after", options.after, "seconds of play before the screenshot")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                char* end = nullptr;
                double seconds = std::strtod(text.c_str(), &end);
                if (end == text.c_str() || *end || !std::isfinite(seconds) || seconds < 0)
                    return "must be a number of seconds, zero or more, got '" + text + "'";
                return {};
            },
            "SECONDS"));
    app.add_option("--data", options.data, "folder of the preference store");
    app.add_option("--seed", options.seed, "seed of the shared random generator");
    app.add_flag("--dev", options.developer,
                 "show the developer frame-rate line and the log on the terminal, and "
                 "let the developer keys (1, 2, 3, 5) act");
    app.add_option("--fingers", options.fingers,
                   "pretend this many fingers rest on the screen all along, for multi-touch "
                   "gestures without a touch screen")
        ->check(CLI::Range(0, 10));
    app.add_option(
           "--size",
           [&](const CLI::results_t& words) { return ReadWindowSize(words[0], options.window); },
           "the window's size at the start, as WIDTHxHEIGHT (default: where the window was "
           "left, or the largest that fits the screen, up to 540x960)")
        ->type_name("WxH");
    std::string bench;
    int benchFrames = 600;
    app.add_option("--bench", bench,
                   "bring the window to this screen as a player would, measure --frames of it, "
                   "print them as one JSON line and quit: " +
                       ScreenBench::Names());
    app.add_option("--frames", benchFrames, "frames --bench measures (default 600)")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--log", options.logFile,
                   "where the debug log goes (default: brukhold.log in the state folder, "
                   "or in the --data folder)");
    AddLogLevelOption(app, options.logLevel,
                      "the least level written to the log file and, with --dev, the terminal");
    try {
        app.parse(argc, argv);
        if (!bench.empty() && !(options.bench = ScreenBench::Named(bench, benchFrames)))
            throw CLI::ValidationError(
                "--bench", "no screen '" + bench + "'; the screens are " + ScreenBench::Names());
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        status = 0;
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        status = 0;
        return std::nullopt;
    } catch (const CLI::Error& e) {
        std::fprintf(stderr, "brukhold: %s\n", e.what());
        status = 2;
        return std::nullopt;
    }
    return options;
}

// The device culture from the process locale; where the named locale is not installed,
// the environment still says which one the player chose.
Culture DeviceCulture() {
    std::string name;
    if (std::setlocale(LC_ALL, "")) {
        name = std::setlocale(LC_NUMERIC, nullptr);
    } else {
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value) {
                name = value;
                break;
            }
        }
    }
    // The game writes its numbers with the culture itself; everything else the program
    // writes (the log, the store) keeps the one form that reads back everywhere.
    std::setlocale(LC_NUMERIC, "C");
    return Culture::FromLocaleName(name.empty() ? "C" : name);
}

std::unique_ptr<PrefsBackend> OpenPrefs(const std::filesystem::path& folder, Log& log) {
    if (folder.empty()) return std::make_unique<UnkeptPrefsBackend>();
    return SqlitePrefsBackend::Open(folder, log);
}

// Where the window's debug log goes: a bounded file in `folder` (or, where that takes none,
// in `fallback`, the data folder, which the terminal is told of), or the file the player
// named, each line with its time; the terminal only hears the log with --dev, and always
// hears what the player must know. Both hear the lines of --log-level and above.
class PlayLog {
public:
    PlayLog(const PlayOptions& options, const std::filesystem::path& folder,
            const std::filesystem::path& fallback) {
        bool opened = false;
        if (options.logFile) {
            opened = file_.Open(*options.logFile);
        } else {
            for (const std::filesystem::path& place : {folder, fallback}) {
                if (place.empty() || opened) continue;
                // A folder that cannot be made takes no file either.
                opened = !MakePrivateDirectories(place) && file_.Open(place / kFileName);
                if (!opened && refused_.empty() && !fallback.empty()) refused_ = place;
                if (opened && !refused_.empty()) went_ = place / kFileName;
            }
        }
        log_.SetLeast(options.logLevel);
        if (opened) log_.AddSink(file_.sink());
        if (options.developer)
            log_.AddSink(terminal_);
        else
            log_.SetTerminal(stderr);
        if (options.logFile && !opened)
            log_.Notice("--log: cannot write '" + options.logFile->string() + "'");
    }
    Log& log() { return log_; }
    // The run's first line, then where the log went when its own folder took none.
    void Begin(const std::string& first) {
        log_.Info(first);
        if (refused_.empty()) return;
        const std::string refused = "cannot write the log in " + refused_.string();
        log_.Notice(went_.empty() ? refused : refused + "; it goes to " + went_.string());
    }

private:
    static constexpr const char* kFileName = "brukhold.log";
    std::filesystem::path refused_, went_;
    // Declared so that the log lets go of its sinks before they close.
    DebugLogFile file_;
    StreamSink terminal_{stderr, true};
    Log log_;
};

uint64_t SeedFromClock() {
    return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// Real seconds between frames, from the high-resolution counter.
class FrameTimer {
public:
    // Seconds since the last lap (or the start) and starts the next one.
    double Lap() {
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = double(now - last_) / double(SDL_GetPerformanceFrequency());
        last_ = now;
        return seconds;
    }
    // Skips the time that passed, as after a pause.
    void Restart() { last_ = SDL_GetPerformanceCounter(); }
    // Sleeps out the rest of a frame of `fps`, for displays that do not pace presenting.
    void Hold(double fps) const {
        double spent =
            double(SDL_GetPerformanceCounter() - last_) / double(SDL_GetPerformanceFrequency());
        double rest = 1 / fps - spent;
        if (rest > 0.001) SDL_Delay(Uint32(rest * 1000));
    }

private:
    Uint64 last_ = SDL_GetPerformanceCounter();
};

// The window's icon: large enough for a task switcher, which scales it down.
constexpr int kWindowIconSize = 128;

constexpr const char* kDisplayLost =
    "brukhold: lost the connection to the display; the game quit as on closing its window\n";

// What this computer provides the game beside its window: the store on disk, the clock,
// sound and rumble, and the local services, wired as the engine expects them.
class DesktopDevice {
public:
    DesktopDevice(const std::filesystem::path& folder, Log& log)
        : prefs_(OpenPrefs(folder, log)),
          haptics_(log),
          audio_(SdlMixerAudio::Open(log)),
          local(clock_, culture_, folder, log),
          services(local.Wire(*prefs_, clock_, haptics_, culture_, audio_.get())) {}

private:
    std::unique_ptr<PrefsBackend> prefs_;

    SystemClock clock_;
    SdlHaptics haptics_;
    std::unique_ptr<SdlMixerAudio> audio_;
    const Culture culture_ = DeviceCulture();

public:
    LocalServices local;
    DeviceServices services;
};

// The game's window with its icon, or nothing with the one line that says why.
std::unique_ptr<SdlWindow> OpenGameWindow(const WindowOptions& options) {
    WindowError error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
    if (!window) {
        if (error.noDisplay)
            std::fprintf(stderr,
                         "brukhold: no display to open the window on (%s); `brukhold sim` runs "
                         "the game headless\n",
                         error.message.c_str());
        else
            std::fprintf(stderr, "brukhold: %s\n", error.message.c_str());
        return nullptr;
    }
    if (SdlSurfaceHandle icon = PaintSpriteImage(AppIconSprite(), kWindowIconSize))
        window->SetIcon(*icon);
    return window;
}

// Tells the log when the window's probe finds that frames can be drawn again only where
// they change, or no longer; `logged` is what it was told last.
void LogWhereChanged(const SdlWindow& window, Log& log, bool& logged) {
    const bool keeps = window.keepsLastFrame();
    if (keeps == logged) return;
    logged = keeps;
    log.Info(keeps ? "Frames are drawn again only where they change"
                   : "Frames are drawn whole: the screen no longer keeps them");
}

// Frames until `ending` says stop or the screenshot is taken; the exit status so far.
int PlayFrames(Engine& engine, DesktopDevice& device, SdlWindow& window, SdlEvents& events,
               SdlPainter& painter, PlayOptions& options, const std::function<bool()>& ending) {
    FrameTimer timer;
    double played = 0;
    const std::string drivers = window.DriversInUse();
    bool whereChangedLogged = false;
    for (;;) {
        events.Pump(engine);
        // Minimised is paused: nothing to draw, so wait for the window to come back.
        while (events.minimised() && !ending()) {
            events.Pump(engine, 100);
            timer.Restart();
        }
        if (ending()) return 0;

        double delta = timer.Lap();
        if (!device.local.PlayFrame(engine, delta, [&] {
                return !options.bench || options.bench->BeforeFrame(engine, played);
            }))
            return 1;
        played += delta;

        LogWhereChanged(window, engine.log(), whereChangedLogged);
        BeginWindowFrame(window, painter);
        RenderScene(engine.scene(), painter);
        device.local.Draw(painter);
        painter.EndFrame();
        if (options.screenshot && played >= options.after) {
            std::string why;
            if (window.SavePng(*options.screenshot, why)) return 0;
            std::fprintf(stderr, "brukhold: --screenshot: %s\n", why.c_str());
            return 1;
        }
        window.Present();
        if (options.bench && options.bench->FrameShown(played, drivers)) return 0;
        if (!window.vsync()) timer.Hold(60);
    }
}

}  // namespace

int PlayMain(int argc, const char* const* argv) {
    int status = 0;
    auto options = ParseOptions(argc, argv, status);
    if (!options) return status;

    // Without a font the game could show nothing of its numbers and buttons.
    std::string fontError;
    const std::optional<FontFaces> fonts = FindFontFaces(fontError);
    if (!fonts) {
        std::fprintf(stderr, "brukhold: no font to write the game's text in: %s\n",
                     fontError.c_str());
        return 1;
    }

    // The window, where the player left it: without a display there is nothing to play in.
    const std::filesystem::path folder = options->data ? *options->data : DefaultDataDirectory();
    if (!folder.empty()) {
        Log unread;  // a damaged place only means the usual one
        options->window.remembered = SettingsFile(folder, unread).LoadWindowPlace();
    }
    QuitSignals signals;
    X11Endings endings;  // outlives the window, whose teardown may still fail on X
    std::unique_ptr<SdlWindow> window = OpenGameWindow(options->window);
    if (!window) return 1;
    endings.Watch(window->window());
    const WaylandConnection wayland(window->window());

    // One copy of the game per data folder, or the two would mix their saves.
    DataFolderLock lock;
    if (!folder.empty() && !lock.Take(folder)) {
        std::fprintf(stderr, "brukhold: the game is already running on %s\n", folder.c_str());
        return 1;
    }

    // The device and the game on it. The log of the player's own game is the program's state;
    // a game on another data folder keeps its log there, beside its save.
    PlayLog playLog(*options, options->data ? *options->data : DefaultStateDirectory(),
                    options->data ? std::filesystem::path() : folder);
    Log& log = playLog.log();
    playLog.Begin("brukhold " BRUKHOLD_VERSION ", video " + window->DriversInUse());
    log.Info("Window: " + window->Describe());
    log.Info("Fonts: " + fonts->regular.string() + " and " + fonts->bold.string());
    if (folder.empty())
        log.Notice("Preferences: no home folder; progress will not be kept this run");
    DesktopDevice device(folder, log);
    GameSession session(device.services, log, options->seed.value_or(SeedFromClock()),
                        GameSceneOptions{.showDeveloperLine = options->developer});
    Engine& engine = session.engine();
    SdlPainter painter(window->renderer(), log, *fonts);
    SdlEvents events(*window, &log);
    events.restingFingers = options->fingers;
    engine.input().developerKeys = options->developer;
    session.Launch();
    endings.OnConnectionLost([&] {
        engine.Quit();
        log.Flush();
        std::fputs(kDisplayLost, stderr);
    });

    // Play until the window closes or goes, a signal asks to stop or the screenshot is taken.
    status = PlayFrames(engine, device, *window, events, painter, *options, [&] {
        return events.quitRequested() || signals.raised() || endings.windowGone() ||
               endings.connectionLost() || wayland.lost();
    });

    // Leaving is the game's quit, as on a device: its owners save.
    engine.Quit();
    endings.OnConnectionLost(nullptr);
    if (endings.connectionLost()) {
        log.Warning("the connection to the X display went away");
        log.Flush();
        std::fputs(kDisplayLost, stderr);
        std::_Exit(1);  // nothing more can go to the display, not even the window's teardown
    }
    if (wayland.lost()) {
        log.Warning("the Wayland compositor went away");
        std::fputs(kDisplayLost, stderr);
        status = 1;  // as when the X display goes
    }
    // The player's next game opens where this one was left; a screenshot or a measurement
    // is no player's.
    const bool players = !options->screenshot && !options->bench;
    if (players && !folder.empty() && !endings.windowGone() && !wayland.lost())
        if (std::optional<WindowPlace> place = window->PlaceToKeep())
            SettingsFile(folder, log).SaveWindowPlace(*place);
    log.Flush();
    // A window destroyed from outside is not ours to destroy again: tearing it down would
    // only fail on X once our handlers are gone. It is held here until the process ends.
    [[maybe_unused]] static SdlWindow* volatile destroyedFromOutside = nullptr;
    if (endings.windowGone()) destroyedFromOutside = window.release();
    return status;
}

}  // namespace bh

// The window's module is entered here, and exports nothing else.
extern "C" __attribute__((visibility("default"))) int brukhold_window_main(
    int argc, const char* const* argv) {
    return bh::PlayMain(argc, argv);
}
static_assert(std::is_same_v<decltype(&brukhold_window_main), bh::WindowEntry>);
