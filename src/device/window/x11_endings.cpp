#include "device/window/x11_endings.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

#include "device/window/loaded_symbol.h"

namespace bh {

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);

// The one watched window: Xlib's handlers are the process's, not a connection's.
struct Watched {
    Window window = 0;
    volatile bool gone = false;
    // The connection was lost on a thread other than the game's: the game's own thread
    // ends the game from its loop.
    std::atomic<bool> lostElsewhere{false};
    pthread_t gameThread{};
    std::function<void()> save;
    SetErrorHandler setError = nullptr;
    SetIoErrorHandler setIoError = nullptr;
    XErrorHandler previousError = nullptr;
    XIOErrorHandler previousIoError = nullptr;
} watched;

void* XlibSymbol(const char* name) {
    return LoadedSymbol("libX11.so.6", name);
}

// A request on a window that is gone fails; that is how a destroyed window shows when its
// destruction notice was not seen. Other failures are not worth ending the game for.
int OnError(Display*, XErrorEvent* error) {
    if (error->resourceid == watched.window || error->error_code == BadWindow ||
        error->error_code == BadDrawable)
        watched.gone = true;
    return 0;
}

// Xlib ends the process when this returns, so the save happens here, on the game's own
// thread. A loss seen by another thread (one the graphics driver runs) must not run the game
// beside its loop: that thread waits here for good, and the loop sees the loss and quits.
int OnIoError(Display*) {
    if (!pthread_equal(pthread_self(), watched.gameThread)) {
        watched.lostElsewhere = true;
        for (;;) pause();
    }
    if (watched.save) watched.save();
    std::_Exit(1);
}

int OnEvent(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watched.window) watched.gone = true;
    return 1;
}

}  // namespace

void X11Endings::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (watching_ || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched.setError = reinterpret_cast<SetErrorHandler>(XlibSymbol("XSetErrorHandler"));
    watched.setIoError = reinterpret_cast<SetIoErrorHandler>(XlibSymbol("XSetIOErrorHandler"));
    if (!watched.setError || !watched.setIoError) return;
    watched.window = info.info.x11.window;
    watched.gone = false;
    watched.lostElsewhere = false;
    watched.gameThread = pthread_self();
    watched.previousError = watched.setError(OnError);
    watched.previousIoError = watched.setIoError(OnIoError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(OnEvent, nullptr);
    watching_ = true;
}

X11Endings::~X11Endings() {
    if (!watching_) return;
    SDL_DelEventWatch(OnEvent, nullptr);
    watched.setError(watched.previousError);
    watched.setIoError(watched.previousIoError);
    watched.window = 0;
    watched.save = nullptr;
}

void X11Endings::OnConnectionLost(std::function<void()> save) {
    watched.save = std::move(save);
}

bool X11Endings::windowGone() const {
    return watched.gone;
}

bool X11Endings::connectionLost() const {
    return watched.lostElsewhere;
}

}  // namespace bh
