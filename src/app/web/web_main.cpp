// The game in a browser page: the same session, scene and window painter as the desktop's,
// on the browser's device. The browser drives the frames (one a display refresh), a hidden
// page is the game paused and a page left is the game quit; the page (page.js) loads it,
// holds the one-tab lock, wakes the sound on the first touch and offers the save's export
// and import, which come in here.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "app/local_services.h"
#include "device/store/save_file.h"
#include "device/store/sqlite_prefs_backend.h"
#include "device/system_clock.h"
#include "device/web/browser_audio.h"
#include "device/web/browser_haptics.h"
#include "device/web/browser_storage.h"
#include "device/window/sdl_events.h"
#include "device/window/sdl_painter.h"
#include "device/window/sdl_window.h"
#include "platform/drawing/render.h"
#include "platform/drawing/visibility.h"

namespace bh {

namespace {

// The page's font files, packed with the game (cmake/web.cmake): the desktop's own face.
const FontFaces kPageFonts{"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"};

// A number the page was given in its address (page.js), or `fallback`.
EM_JS(double, brukhold_page_option, (const char* name, double fallback), {
    var value = (Module.brukholdOptions || {})[UTF8ToString(name)];
    return value == null || isNaN(Number(value)) ? fallback : Number(value);
});

// The browser's language, as a locale name ("de-AT" as "de_AT").
EM_JS(char*, brukhold_page_language, (),
      { return stringToNewUTF8((navigator.language || 'C').replace('-', '_')); });

EM_JS(void, brukhold_page_event, (const char* name), {
    var hook = Module['brukhold' + UTF8ToString(name)];
    if (hook) hook();
});

// What the page's address may set: a seed, frames of a fixed sixtieth of a second each,
// a stop after so many frames (the browser test's fixed pictures) and the developer keys.
struct PageOptions {
    uint64_t seed = 0;
    bool fixedStep = false;
    int holdAfter = 0;
    bool developer = false;

    static PageOptions Read() {
        PageOptions o;
        const double seed = brukhold_page_option("seed", -1);
        o.seed = seed >= 0 ? uint64_t(seed) : uint64_t(emscripten_get_now() * 1000 + 0.5);
        o.fixedStep = brukhold_page_option("fixedStep", 0) != 0;
        o.holdAfter = int(brukhold_page_option("holdAfter", 0));
        o.developer = brukhold_page_option("dev", 0) != 0;
        return o;
    }
};

Culture PageCulture() {
    char* name = brukhold_page_language();
    Culture culture = Culture::FromLocaleName(name);
    std::free(name);
    return culture;
}

// The store in the page's save folder, handed on to the browser's storage at each commit.
std::unique_ptr<PrefsBackend> OpenPrefs(Log& log) {
    if (!BrowserStorageKept())
        log.Notice(
            "Preferences: the browser keeps no storage for this page; progress will not "
            "be kept");
    return std::make_unique<PersistedPrefs>(SqlitePrefsBackend::Open(kBrowserSaveFolder, log));
}

// What the browser provides the game beside its canvas: the store in its storage, the
// clock, vibration and sound, and the same local services as the desktop's.
class BrowserDevice {
public:
    explicit BrowserDevice(Log& log)
        : prefs(OpenPrefs(log)),
          audio_(BrowserAudio::Open(log)),
          local(clock_, culture_, kBrowserSaveFolder, log),
          services(local.Wire(*prefs, clock_, haptics_, culture_, audio_.get())) {}

    std::unique_ptr<PrefsBackend> prefs;

private:
    SystemClock clock_;
    BrowserHaptics haptics_;
    std::unique_ptr<BrowserAudio> audio_;
    const Culture culture_ = PageCulture();

public:
    LocalServices local;
    DeviceServices services;
};

// The page's log: the browser's console, each line as it is written.
struct PageLog {
    PageLog() { log.AddSink(console); }
    StreamSink console{stdout, true};
    Log log;
};

class PageGame {
public:
    PageGame(std::unique_ptr<SdlWindow> window, const PageOptions& options)
        : window_(std::move(window)),
          options_(options),
          device_(log_),
          session_(device_.services, log_, options.seed,
                   GameSceneOptions{.showDeveloperLine = options.developer}),
          painter_(window_->renderer(), log_, kPageFonts),
          events_(*window_) {
        // The page's canvas keeps its last frame (cmake/web.cmake), as WebGL promises for a
        // context that preserves its drawing buffer: only what changed is drawn again.
        painter_.SetScreenKeepsLastFrame(true);
        log_.Info("brukhold " BRUKHOLD_VERSION ", video " + window_->DriversInUse());
        session_.engine().input().developerKeys = options.developer;
        session_.Launch();
    }

    Engine& engine() { return session_.engine(); }

    void Frame() {
        if (left_) return;
        events_.Pump(engine());
        const double now = emscripten_get_now() / 1000;
        const double delta = options_.fixedStep ? 1.0 / 60 : now - last_;
        last_ = now;
        device_.local.PlayFrame(engine(), delta);
        painter_.BeginFrame();
        RenderScene(engine().scene(), painter_);
        device_.local.Draw(painter_);
        painter_.EndFrame();
        window_->Present();
        EM_ASM(Module.brukholdFrames = $0, ++frames_);
        if (frames_ == 1) brukhold_page_event("FirstFrame");
        if (options_.holdAfter > 0 && frames_ == options_.holdAfter) {
            emscripten_pause_main_loop();
            EM_ASM(Module.brukholdHeld = true);
        }
    }

    // The page hidden is the game paused, as a minimised window; back, it plays on from
    // now, and the game pays what the absence earned.
    void Show(bool visible) {
        if (left_ || visible == visible_) return;
        visible_ = visible;
        engine().Pause(!visible);
        if (visible) {
            last_ = emscripten_get_now() / 1000;
            if (options_.holdAfter == 0 || frames_ < options_.holdAfter)
                emscripten_resume_main_loop();
        } else {
            emscripten_pause_main_loop();
        }
    }

    // The page closed or left for another: the game's quit, as closing its window.
    void Leave() {
        if (left_) return;
        left_ = true;
        engine().Quit();
        emscripten_cancel_main_loop();
        log_.Flush();
    }

    void Back() { engine().input().PressBack(); }

    std::string Export() const {
        std::string why;
        const std::optional<PrefMap> rows = SqlitePrefsBackend::ReadAsItIs(kBrowserSaveFolder, why);
        return rows ? WriteSaveFile(*rows) : std::string();
    }

    // Replaces the save with `text`, as `brukhold save import` does, once the game has
    // quit: the page loads again onto it. Empty, or what is wrong with the file.
    std::string Import(const std::string& text) {
        if (text.size() > kLargestSaveFile) return "the file is too large to be a save";
        std::variant<PrefMap, std::string> read = ReadSaveFile(text);
        if (auto* fault = std::get_if<std::string>(&read))
            return "the file is " + *fault + "; the save in place is untouched";
        Leave();
        // The save in place is kept as a backup before it is replaced.
        PrefsBackend& prefs = *device_.prefs;
        prefs.Settle();
        if (!prefs.Commit({.deleteAll = true, .written = std::get<PrefMap>(read)}))
            return "the save could not be written";
        prefs.Settle();
        return {};
    }

    // Where the object `name` is on the page, in CSS pixels from the canvas's corner, and
    // whether it shows, as {"x", "y", "visible"}; null when there is none. For the
    // browser test, which presses it through the page's own input.
    std::string Locate(const std::string& name) {
        const Node* node = engine().scene().Find(name);
        if (!node) return "null";
        const Vec2 at =
            window_->PointerFit().ToWindow(node->WorldMatrix().Apply(node->LocalRect().Center()));
        return nlohmann::json{{"x", at.x}, {"y", at.y}, {"visible", IsVisible(*node)}}.dump();
    }

private:
    std::unique_ptr<SdlWindow> window_;
    PageOptions options_;
    PageLog pageLog_;
    Log& log_ = pageLog_.log;
    BrowserDevice device_;
    GameSession session_;
    SdlPainter painter_;
    SdlEvents events_;
    double last_ = emscripten_get_now() / 1000;
    int frames_ = 0;
    bool visible_ = true;
    bool left_ = false;
};

PageGame* game = nullptr;

}  // namespace

}  // namespace bh

// What the page calls (page.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void brukhold_web_back() {
    if (bh::game) bh::game->Back();
}

EMSCRIPTEN_KEEPALIVE void brukhold_web_leave() {
    if (bh::game) bh::game->Leave();
}

EMSCRIPTEN_KEEPALIVE const char* brukhold_web_export() {
    static std::string text;
    text = bh::game ? bh::game->Export() : std::string();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* brukhold_web_import(const char* text) {
    static std::string fault;
    fault = bh::game ? bh::game->Import(text) : "the game has not started";
    return fault.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* brukhold_web_locate(const char* name) {
    static std::string where;
    where = bh::game ? bh::game->Locate(name) : "null";
    return where.c_str();
}

}  // extern "C"

int main() {
    using namespace bh;
    const PageOptions options = PageOptions::Read();
    // The page's canvas is the one display; its size follows the page (page.css), in the
    // screen's own pixels.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    WindowError error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({.size = std::pair{540, 960}}, error);
    if (!window) {
        std::fprintf(stderr, "brukhold: %s\n", error.message.c_str());
        EM_ASM(Module.brukholdFailed && Module.brukholdFailed(UTF8ToString($0)),
               error.message.c_str());
        return 1;
    }
    game = new PageGame(std::move(window), options);
    emscripten_set_visibilitychange_callback(
        nullptr, false, [](int, const EmscriptenVisibilityChangeEvent* e, void*) -> EM_BOOL {
            game->Show(!e->hidden);
            return false;
        });
    emscripten_set_main_loop([] { game->Frame(); }, 0, false);
    return 0;
}
