// Asks an X window to close the way a window manager does when its close
// box is clicked: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
// Bare Xvfb runs no window manager, so the end-to-end runs send it here.
// Usage: vm_close_window <window id>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <window id>\n", argv[0]);
    return 2;
  }
  char* End = nullptr;
  const Window Target = std::strtoul(argv[1], &End, 0);
  if (!Target || *End) {
    std::fprintf(stderr, "not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* D = XOpenDisplay(nullptr);
  if (!D) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const Atom Protocols = XInternAtom(D, "WM_PROTOCOLS", False);
  const Atom Delete = XInternAtom(D, "WM_DELETE_WINDOW", False);
  // A window manager sends the message only to a window that asks for it.
  Atom* Listed = nullptr;
  int Count = 0;
  bool Asks = false;
  if (XGetWMProtocols(D, Target, &Listed, &Count)) {
    for (int i = 0; i < Count; i++) Asks = Asks || Listed[i] == Delete;
    XFree(Listed);
  }
  if (!Asks) {
    std::fprintf(stderr, "window %s does not take WM_DELETE_WINDOW\n", argv[1]);
    XCloseDisplay(D);
    return 1;
  }
  XEvent E{};
  E.xclient.type = ClientMessage;
  E.xclient.window = Target;
  E.xclient.message_type = Protocols;
  E.xclient.format = 32;
  E.xclient.data.l[0] = long(Delete);
  E.xclient.data.l[1] = CurrentTime;
  const bool Sent = XSendEvent(D, Target, False, NoEventMask, &E) != 0;
  XSync(D, False);
  XCloseDisplay(D);
  return Sent ? 0 : 1;
}
