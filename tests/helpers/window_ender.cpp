// Ends a running game's window from outside, as a window manager or a dying display would:
// `window_ender destroy PID` destroys the window of process PID, `window_ender kill PID`
// closes that process's display connection. Waits up to ten seconds for the window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long WindowPid(Display* display, Window window) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// The first window under `parent`, at any depth, that belongs to `pid`.
Window FindWindow(Display* display, Window parent, long pid) {
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (WindowPid(display, children[i]) == pid)
            found = children[i];
        else
            found = FindWindow(display, children[i], pid);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "destroy") != 0 && std::strcmp(argv[1], "kill") != 0)) {
        std::fprintf(stderr, "usage: window_ender destroy|kill PID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_ender: no display\n");
        return 2;
    }
    const long pid = std::atol(argv[2]);
    for (int tries = 0; tries < 200; ++tries) {
        if (Window window = FindWindow(display, DefaultRootWindow(display), pid)) {
            if (argv[1][0] == 'd')
                XDestroyWindow(display, window);
            else
                XKillClient(display, window);
            XSync(display, False);
            XCloseDisplay(display);
            return 0;
        }
        usleep(50000);
    }
    std::fprintf(stderr, "window_ender: no window of process %ld\n", pid);
    XCloseDisplay(display);
    return 1;
}
