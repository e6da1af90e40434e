#pragma once
// Whether the window's full screen is SDL's to make or the game's. On X11
// without a window manager (a kiosk, a bare X session) SDL's full-screen
// request changes nothing on the screen while SDL reports the size it asked
// for, so the picture would be laid out for the whole display inside the
// unchanged window; there the game moves and sizes the window over the
// display itself, which the X server does at once.
namespace app {

// True on the X11 driver when no window manager names itself on the root
// window (_NET_SUPPORTING_WM_CHECK); false for any other driver, and where
// the game is built without X11.
bool bareX11(const char* videoDriver);

}  // namespace app
