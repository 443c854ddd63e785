// Starts a program on the current X display and times its start-up from
// the moment of exec: until its first top-level window is mapped (the
// server's MapNotify), and until that window shows what the checks on the
// command line ask for (its pixels, read through shared memory each time
// the server reports that the window's content changed). Then it reports,
// leaves the program running, and waits for it to end. It sleeps on the
// connection in between, so it takes no processor time from the program.
//
// Usage: vm_startup_probe [--timeout S] [--client-height H] [CHECK]... -- PROGRAM [ARG]...
//   --client-height H  check coordinates count from the top of the client
//                      area, the bottom H rows of the window (under its menu
//                      bar); without it, from the window's corner
//   --same X Y W H FILE  the region equals FILE, W*H raw 8-bit RGB triples,
//                        each channel to within 2
//   --label X Y W H      the region is red text on black: no pixel with any
//                      green or blue, and at least one pure red pixel
// Without checks the window is complete when it maps.
//
// Output, one line each, as soon as known:
//   start_ms T           the moment of exec on the monotonic clock
//   pid N
//   map_ms T window 0xID
//   title_ms T
//   exit STATUS          (when the program has ended; 128+N for signal N)
// A line "fail ..." and status 1 when the window or its content does not
// come within the timeout (the program is left running, to be ended by the
// caller).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct TCheck {
  enum { Same, Label } Kind;
  int X, Y, W, H;
  std::vector<unsigned char> Rgb;  // Same: the expected pixels
};

double MsSince(Clock::time_point T0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - T0).count();
}

[[noreturn]] void Usage(const char* Why) {
  std::fprintf(stderr, "vm_startup_probe: %s\n", Why);
  std::exit(2);
}

int IntArg(char** Argv, int& i, int Argc) {
  if (++i >= Argc) Usage("an option lacks its value");
  char* End = nullptr;
  const long V = std::strtol(Argv[i], &End, 10);
  if (*End || V < 0 || V > 100000) Usage("not a number");
  return int(V);
}

long WindowPid(Display* D, Window W) {
  static const Atom NetWmPid = XInternAtom(D, "_NET_WM_PID", False);
  Atom Type;
  int Format;
  unsigned long Count, After;
  unsigned char* Data = nullptr;
  long Pid = -1;
  if (XGetWindowProperty(D, W, NetWmPid, 0, 1, False, XA_CARDINAL, &Type, &Format, &Count, &After,
                         &Data) == Success &&
      Data && Format == 32 && Count == 1)
    Pid = long(*reinterpret_cast<unsigned long*>(Data));
  if (Data) XFree(Data);
  return Pid;
}

// The window's pixels as one shared-memory image of the window's size.
class TGrabber {
 public:
  TGrabber(Display* D, Window W, int Width, int Height) : D(D), W(W) {
    const int Screen = DefaultScreen(D);
    Image = XShmCreateImage(D, DefaultVisual(D, Screen), unsigned(DefaultDepth(D, Screen)), ZPixmap,
                            nullptr, &Shm, unsigned(Width), unsigned(Height));
    if (!Image) Usage("XShmCreateImage failed");
    Shm.shmid = shmget(IPC_PRIVATE, std::size_t(Image->bytes_per_line) * std::size_t(Height),
                       IPC_CREAT | 0600);
    if (Shm.shmid < 0) Usage("shmget failed");
    Shm.shmaddr = Image->data = static_cast<char*>(shmat(Shm.shmid, nullptr, 0));
    Shm.readOnly = False;
    XShmAttach(D, &Shm);
    XSync(D, False);
    // Marked for removal now, so it goes away with us whatever happens.
    shmctl(Shm.shmid, IPC_RMID, nullptr);
  }
  ~TGrabber() {
    XShmDetach(D, &Shm);
    XDestroyImage(Image);
    shmdt(Shm.shmaddr);
  }
  bool Grab() { return XShmGetImage(D, W, Image, 0, 0, AllPlanes); }
  void Rgb(int X, int Y, int& R, int& G, int& B) const {
    const unsigned long P = XGetPixel(Image, X, Y);
    R = int((P >> 16) & 0xFF);
    G = int((P >> 8) & 0xFF);
    B = int(P & 0xFF);
  }

 private:
  Display* D;
  Window W;
  XImage* Image = nullptr;
  XShmSegmentInfo Shm{};
};

bool Holds(const TGrabber& G, const TCheck& C, int Top) {
  bool Red = false;
  for (int y = 0; y < C.H; y++)
    for (int x = 0; x < C.W; x++) {
      int R, Gr, B;
      G.Rgb(C.X + x, Top + C.Y + y, R, Gr, B);
      if (C.Kind == TCheck::Same) {
        const unsigned char* E = &C.Rgb[std::size_t((y * C.W + x) * 3)];
        // Smoothed words may round a shade apart from their reference.
        if (std::abs(R - E[0]) > 2 || std::abs(Gr - E[1]) > 2 || std::abs(B - E[2]) > 2)
          return false;
      } else {
        if (Gr || B) return false;
        Red = Red || R == 255;
      }
    }
  return C.Kind == TCheck::Same || Red;
}

// A window that goes away while it is looked at is not an error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Waits up to Ms for something from the server.
void AwaitServer(Display* D, int Ms) {
  if (XPending(D)) return;
  pollfd P{ConnectionNumber(D), POLLIN, 0};
  poll(&P, 1, Ms);
}

}  // namespace

int main(int Argc, char** Argv) {
  double Timeout = 20;
  int ClientHeight = -1;
  std::vector<TCheck> Checks;
  int i = 1;
  for (; i < Argc; i++) {
    const std::string A = Argv[i];
    if (A == "--") break;
    if (A == "--timeout") {
      Timeout = IntArg(Argv, i, Argc);
    } else if (A == "--client-height") {
      ClientHeight = IntArg(Argv, i, Argc);
    } else if (A == "--same" || A == "--label") {
      TCheck C{A == "--same" ? TCheck::Same : TCheck::Label, 0, 0, 0, 0, {}};
      C.X = IntArg(Argv, i, Argc);
      C.Y = IntArg(Argv, i, Argc);
      C.W = IntArg(Argv, i, Argc);
      C.H = IntArg(Argv, i, Argc);
      if (C.Kind == TCheck::Same) {
        if (++i >= Argc) Usage("--same lacks its file");
        std::ifstream F(Argv[i], std::ios::binary);
        C.Rgb.assign(std::istreambuf_iterator<char>(F), {});
        if (C.Rgb.size() != std::size_t(C.W) * std::size_t(C.H) * 3)
          Usage("the --same file is not W*H RGB triples");
      }
      Checks.push_back(std::move(C));
    } else {
      Usage(("unknown option " + A).c_str());
    }
  }
  if (i + 1 >= Argc) Usage("no program given after --");
  char** Program = Argv + i + 1;

  Display* D = XOpenDisplay(nullptr);
  if (!D) Usage("cannot open the display");
  XSetErrorHandler(IgnoreErrors);
  int DamageEvent, DamageError;
  if (!XDamageQueryExtension(D, &DamageEvent, &DamageError)) Usage("no DAMAGE extension");
  const Window Root = DefaultRootWindow(D);
  XSelectInput(D, Root, SubstructureNotifyMask);
  XSync(D, False);

  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const Clock::time_point T0 = Clock::now();
  std::printf("start_ms %.3f\n",
              std::chrono::duration<double, std::milli>(T0.time_since_epoch()).count());
  const pid_t Child = fork();
  if (Child < 0) Usage("fork failed");
  if (Child == 0) {
    close(ConnectionNumber(D));
    execvp(Program[0], Program);
    std::fprintf(stderr, "vm_startup_probe: cannot run %s: %s\n", Program[0], std::strerror(errno));
    _exit(127);
  }
  std::printf("pid %d\n", int(Child));

  // Its first top-level window that a window manager would see mapped.
  Window Main = 0;
  double MapMs = 0;
  while (!Main) {
    if (MsSince(T0) > Timeout * 1000) {
      std::printf("fail no window within %g s\n", Timeout);
      return 1;
    }
    if (waitpid(Child, nullptr, WNOHANG) == Child) {
      std::printf("fail the program ended before its window was mapped\n");
      return 1;
    }
    AwaitServer(D, 20);
    if (!XPending(D)) continue;
    XEvent E;
    XNextEvent(D, &E);
    if (E.type != MapNotify || E.xmap.override_redirect) continue;
    const double At = MsSince(T0);
    if (WindowPid(D, E.xmap.window) != Child) continue;
    Main = E.xmap.window;
    MapMs = At;
  }
  std::printf("map_ms %.1f window 0x%lx\n", MapMs, Main);

  XWindowAttributes Attr;
  XGetWindowAttributes(D, Main, &Attr);
  const int Top = ClientHeight < 0 ? 0 : Attr.height - ClientHeight;
  for (const TCheck& C : Checks)
    if (C.X + C.W > Attr.width || Top + C.Y + C.H > Attr.height || Top < 0)
      Usage("a check lies outside the window");
  double TitleMs = MapMs;
  if (!Checks.empty()) {
    // Reported once for each change after the last look; the look is taken
    // when the report arrives, so what it sees was complete no later.
    const Damage Changes = XDamageCreate(D, Main, XDamageReportNonEmpty);
    TGrabber Grabber(D, Main, Attr.width, Attr.height);
    bool Changed = true;
    for (;;) {
      if (Changed) {
        XDamageSubtract(D, Changes, None, None);
        const double At = MsSince(T0);
        if (Grabber.Grab() && std::all_of(Checks.begin(), Checks.end(), [&](const TCheck& C) {
              return Holds(Grabber, C, Top);
            })) {
          TitleMs = At;
          break;
        }
        Changed = false;
      }
      if (MsSince(T0) > Timeout * 1000) {
        std::printf("fail the window did not show what was expected within %g s\n", Timeout);
        return 1;
      }
      AwaitServer(D, 20);
      while (XPending(D)) {
        XEvent E;
        XNextEvent(D, &E);
        Changed = Changed || E.type == DamageEvent + XDamageNotify;
      }
    }
  }
  std::printf("title_ms %.1f\n", TitleMs);
  XCloseDisplay(D);

  int WaitStatus = 0;
  while (waitpid(Child, &WaitStatus, 0) < 0 && errno == EINTR) {
  }
  std::printf("exit %d\n",
              WIFEXITED(WaitStatus) ? WEXITSTATUS(WaitStatus) : 128 + WTERMSIG(WaitStatus));
  return 0;
}
