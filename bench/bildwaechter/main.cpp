// Watches a program's window from outside, through the X server's damage
// reports, so the program itself needs no measuring option.
//
//   bildwaechter start COMMAND...
//     Starts COMMAND and prints, in milliseconds since the start, when the
//     first top-level window was mapped and when its first frame was complete
//     (every on-screen pixel of it drawn at least once), then the CPU time the
//     command and its descendants had used by then. Then ends the program's
//     connection, so a program that stays open also ends.
//   bildwaechter zaehlen WINDOW SECONDS X Y W H
//     Counts the frames drawn into WINDOW during SECONDS and prints them
//     all, then those that touch the rectangle X Y W H (window coordinates).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>

namespace {

using Uhr = std::chrono::steady_clock;

double msSeit(Uhr::time_point t0) {
  return std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
}

// CPU time so far of a process and its descendants, all threads, in ms.
double cpuMs(pid_t pid) {
  double ns = 0;
  const std::string task = "/proc/" + std::to_string(pid) + "/task";
  std::error_code weg;  // the process may have ended meanwhile
  for (const auto& t : std::filesystem::directory_iterator(task, weg)) {
    std::ifstream stat(t.path() / "schedstat");
    double laufzeit = 0;
    if (stat >> laufzeit) ns += laufzeit;
    std::ifstream kinder(t.path() / "children");
    for (pid_t kind; kinder >> kind;) ns += cpuMs(kind) * 1e6;
  }
  return ns / 1e6;
}

// A window may be gone by the time we ask about it; that is no error here.
int fehlerIgnorieren(Display*, XErrorEvent*) {
  return 0;
}

// Waits up to ms for the next event; false on timeout.
bool warten(Display* d, int ms) {
  if (XPending(d)) return true;
  pollfd p{ConnectionNumber(d), POLLIN, 0};
  return poll(&p, 1, ms) > 0 && XPending(d);
}

XRectangle rechteck(int x, int y, int w, int h) {
  return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w),
          static_cast<unsigned short>(h)};
}

struct Fenster {
  XRectangle rahmen{};
  std::unique_ptr<_XRegion, int (*)(Region)> gezeichnet{XCreateRegion(), XDestroyRegion};
};

int start(Display* d, int damageBasis, char** befehl) {
  const Window root = DefaultRootWindow(d);
  const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const auto t0 = Uhr::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(befehl[0], befehl);
    std::perror(befehl[0]);
    _exit(127);
  }

  std::map<Window, Fenster> fenster;
  Window ziel = 0;
  double abgebildet = -1;
  while (msSeit(t0) < 30000) {
    if (!warten(d, 20)) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "the program ended before its first complete frame\n");
        return 1;
      }
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
      // Watched from creation on, so no drawing after the map can slip by.
      const auto& c = e.xcreatewindow;
      XDamageCreate(d, c.window, XDamageReportRawRectangles);
      fenster[c.window].rahmen = rechteck(c.x, c.y, c.width, c.height);
    } else if (e.type == ConfigureNotify && fenster.count(e.xconfigure.window)) {
      const auto& c = e.xconfigure;
      fenster[c.window].rahmen = rechteck(c.x, c.y, c.width, c.height);
    } else if (e.type == MapNotify && !ziel && fenster.count(e.xmap.window) &&
               !e.xmap.override_redirect) {
      ziel = e.xmap.window;
      abgebildet = msSeit(t0);
    } else if (e.type == damageBasis + XDamageNotify) {
      const auto& n = reinterpret_cast<XDamageNotifyEvent&>(e);
      if (n.drawable != ziel) continue;
      Fenster& f = fenster[ziel];
      XRectangle a = n.area;
      XUnionRectWithRegion(&a, f.gezeichnet.get(), f.gezeichnet.get());
      // The part of the window on the screen, in window coordinates.
      const int x0 = std::max(0, -f.rahmen.x), y0 = std::max(0, -f.rahmen.y);
      const int x1 = std::min<int>(f.rahmen.width, sw - f.rahmen.x);
      const int y1 = std::min<int>(f.rahmen.height, sh - f.rahmen.y);
      if (x1 > x0 && y1 > y0 &&
          XRectInRegion(f.gezeichnet.get(), x0, y0, x1 - x0, y1 - y0) == RectangleIn) {
        const double bild = msSeit(t0);
        std::printf("%.1f %.1f %.1f\n", abgebildet, bild, cpuMs(pid));
        std::fflush(stdout);
        XKillClient(d, ziel);
        XSync(d, False);
        waitpid(pid, nullptr, 0);
        return 0;
      }
    }
  }
  std::fprintf(stderr, "no complete frame within 30 s\n");
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return 1;
}

int zaehlen(Display* d, int damageBasis, char** arg) {
  const Window w = std::strtoul(arg[0], nullptr, 0);
  const double sekunden = std::atof(arg[1]);
  const int x = std::atoi(arg[2]), y = std::atoi(arg[3]), bw = std::atoi(arg[4]),
            bh = std::atoi(arg[5]);
  XDamageCreate(d, w, XDamageReportRawRectangles);
  XSync(d, False);
  // A new damage object first reports the whole window once.
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
  }
  // One flush of a frame arrives as several rectangles with one server time;
  // a new time starts a new frame.
  long bilder = 0, imBereich = 0;
  Time letzte = 0;
  bool zaehltSchon = false;
  const auto t0 = Uhr::now();
  while (msSeit(t0) < sekunden * 1000) {
    if (!warten(d, 20)) continue;
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != damageBasis + XDamageNotify) continue;
    const auto& n = reinterpret_cast<XDamageNotifyEvent&>(e);
    if (bilder == 0 || n.timestamp - letzte > 2) {
      ++bilder;
      zaehltSchon = false;
    }
    letzte = n.timestamp;
    const XRectangle& a = n.area;
    const bool trifft = a.x < x + bw && x < a.x + a.width && a.y < y + bh && y < a.y + a.height;
    if (trifft && !zaehltSchon) {
      ++imBereich;
      zaehltSchon = true;
    }
  }
  std::printf("%ld %ld\n", bilder, imBereich);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "";
  if (!((art == "start" && argc > 2) || (art == "zaehlen" && argc == 8))) {
    std::fprintf(stderr,
                 "usage: bildwaechter start COMMAND...\n"
                 "       bildwaechter zaehlen WINDOW SECONDS X Y W H\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  int damageBasis = 0, fehlerBasis = 0;
  if (!XDamageQueryExtension(d, &damageBasis, &fehlerBasis)) {
    std::fprintf(stderr, "the X server has no damage extension\n");
    return 2;
  }
  XSetErrorHandler(fehlerIgnorieren);
  return art == "start" ? start(d, damageBasis, argv + 2) : zaehlen(d, damageBasis, argv + 2);
}
