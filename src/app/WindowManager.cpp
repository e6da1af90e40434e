/*
 * Asks the X server, over a short-lived connection of its own, whether a window manager is
 * running. The property is read first from the root window and then from the window it names, and
 * only a window that names itself counts as a manager.
 */
#include "app/WindowManager.h"

#include <cstring>

#ifdef SALON_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace app {

bool bareX11(const char* videoDriver) {
    if (!videoDriver || std::strcmp(videoDriver, "x11") != 0) return false;
#ifdef SALON_HAVE_X11
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // An EWMH window manager names its own window on the root window, and
    // that window names it back.
    auto checkWindow = [display](Window on) {
        // With True the atom is looked up but not created: None means no client has named it, so
        // no manager can have set the property.
        Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return Window(None);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        Window found = None;
        if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) ==
                Success &&
            type == XA_WINDOW && format == 32 && items == 1 && data)
            found = *reinterpret_cast<Window*>(data);
        if (data) XFree(data);
        return found;
    };
    const Window wm = checkWindow(DefaultRootWindow(display));
    const bool managed = wm != None && checkWindow(wm) == wm;
    XCloseDisplay(display);
    return !managed;
#else
    return false;
#endif
}

}  // namespace app
