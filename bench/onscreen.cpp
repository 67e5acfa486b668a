// SPDX-License-Identifier: MIT
// Start-up as the user sees it, measured from outside the program: the time from exec until a
// photograph's pixels are on the X server's screen. Works the same way for any program, Qt or not.
//
//   bench-onscreen PHOTO.jpg COMMAND [ARGUMENT...]
//
// It decodes PHOTO.jpg, makes sure no part of the screen shows it, starts the clock, forks and execs
// COMMAND (its output thrown away), and then, each time the screen changes (XDamage on the root
// window, which reports drawing into any window; every 2 ms without the extension), reads the screen
// back (XShmGetImage, XGetImage without shared memory) and looks for the photograph: a short strip
// of one of its rows anywhere on the screen where the whole photograph fits, then a grid of 400
// points of the photograph at the same offset. The photograph is on the screen when 90 % of the grid
// matches within a tolerance of 24 per channel (other decoders round differently; the guide draws
// highlights over a few spots). Then it prints "onscreen_ms=<x> faults=<f> threads=<t>", the
// program's minor page faults so far and its threads at that moment (from /proc/PID/stat; -1 where
// unreadable), terminates the program (SIGTERM, SIGKILL after 2 s) and waits until its windows are
// gone from the screen.
//
// Exit codes: 0 measured, 1 the program exited or 30 s passed without the photograph on the
// screen, 2 wrong use or no X server.
#include <QCoreApplication>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ProcessCounts
{
    long minorFaults = -1;
    long threads = -1;
};

// A running process's minor page faults (all its threads, ended ones included) and its threads now.
ProcessCounts processCounts(pid_t pid)
{
    ProcessCounts counts;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    std::FILE *stat = std::fopen(path, "r");
    if (!stat)
        return counts;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // The fields after the command's name, which is in parentheses and may hold spaces: the first is
    // field 3 (the state), minflt is field 10, num_threads field 20.
    const char *rest = read ? std::strrchr(line, ')') : nullptr;
    if (!rest)
        return counts;
    std::vector<std::string> fields;
    for (const char *p = rest + 1; *p;) {
        while (*p == ' ')
            ++p;
        const char *end = p + std::strcspn(p, " \n");
        if (end == p)
            break;
        fields.emplace_back(p, end);
        p = end;
    }
    if (fields.size() > 17) {
        counts.minorFaults = std::atol(fields[10 - 3].c_str());
        counts.threads = std::atol(fields[20 - 3].c_str());
    }
    return counts;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool near(quint32 a, quint32 b)
{
    constexpr int tolerance = 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        if (d > tolerance || d < -tolerance)
            return false;
    }
    return true;
}

// The screen's pixels as the X server has them, read back whole each time.
class ScreenReader
{
public:
    explicit ScreenReader(Display *display) : m_display(display)
    {
        const int screen = DefaultScreen(display);
        m_root = RootWindow(display, screen);
        m_width = DisplayWidth(display, screen);
        m_height = DisplayHeight(display, screen);
        if (XShmQueryExtension(display)) {
            m_image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                      nullptr, &m_shm, m_width, m_height);
            if (m_image) {
                m_shm.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * m_height, IPC_CREAT | 0600);
                m_shm.shmaddr = m_image->data = static_cast<char *>(shmat(m_shm.shmid, nullptr, 0));
                m_shm.readOnly = False;
                XShmAttach(display, &m_shm);
                XSync(display, False);
                shmctl(m_shm.shmid, IPC_RMID, nullptr); // gone once both sides detach
            }
        }
    }
    ~ScreenReader()
    {
        if (m_image) {
            XShmDetach(m_display, &m_shm);
            XDestroyImage(m_image);
            shmdt(m_shm.shmaddr);
        }
    }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Reads the screen; the image stays valid until the next read.
    const XImage *read()
    {
        if (m_image) {
            XShmGetImage(m_display, m_root, m_image, 0, 0, AllPlanes);
            return m_image;
        }
        if (m_plain)
            XDestroyImage(m_plain);
        m_plain = XGetImage(m_display, m_root, 0, 0, unsigned(m_width), unsigned(m_height), AllPlanes, ZPixmap);
        return m_plain;
    }

private:
    Display *m_display;
    Window m_root;
    int m_width = 0;
    int m_height = 0;
    XShmSegmentInfo m_shm{};
    XImage *m_image = nullptr;
    XImage *m_plain = nullptr;
};

// Where on a screen image the photograph shows, if it does.
class PhotoFinder
{
public:
    explicit PhotoFinder(const QImage &photo) : m_photo(photo.convertToFormat(QImage::Format_RGB32))
    {
        const int w = m_photo.width(), h = m_photo.height();
        for (int gy = 0; gy < 20; ++gy)
            for (int gx = 0; gx < 20; ++gx)
                m_grid.push_back({w * (2 * gx + 1) / 40, h * (2 * gy + 1) / 40});
        // Three strips, so that a highlight or a window over one row does not hide the photograph.
        for (const int row : {h / 3, h / 2, 2 * h / 3})
            m_strips.push_back({w / 2 - stripLength / 2, row});
    }

    bool shows(const XImage *screen) const
    {
        if (!screen || screen->bits_per_pixel != 32)
            return false;
        const int w = m_photo.width(), h = m_photo.height();
        for (const Point &strip : m_strips) {
            const auto *key = reinterpret_cast<const quint32 *>(m_photo.constScanLine(strip.y)) + strip.x;
            for (int sy = strip.y; sy <= screen->height - h + strip.y; ++sy) {
                const auto *line = reinterpret_cast<const quint32 *>(screen->data + sy * screen->bytes_per_line);
                for (int sx = strip.x; sx <= screen->width - w + strip.x; ++sx) {
                    if (!near(line[sx], key[0]))
                        continue;
                    int k = 1;
                    while (k < stripLength && near(line[sx + k], key[k]))
                        ++k;
                    if (k == stripLength && gridMatches(screen, sx - strip.x, sy - strip.y))
                        return true;
                }
            }
        }
        return false;
    }

private:
    struct Point
    {
        int x, y;
    };
    static constexpr int stripLength = 24;

    bool gridMatches(const XImage *screen, int ox, int oy) const
    {
        int matching = 0;
        for (const Point &p : m_grid) {
            const auto *line = reinterpret_cast<const quint32 *>(screen->data + (oy + p.y) * screen->bytes_per_line);
            matching += near(line[ox + p.x], m_photo.pixel(p.x, p.y)) ? 1 : 0;
        }
        return matching * 10 >= int(m_grid.size()) * 9;
    }

    QImage m_photo;
    std::vector<Point> m_grid;
    std::vector<Point> m_strips;
};

// Waits until the screen has changed since the last call (or `ms` passed); false on timeout.
class ChangeWatch
{
public:
    explicit ChangeWatch(Display *display) : m_display(display)
    {
        int error = 0;
        if (XDamageQueryExtension(display, &m_eventBase, &error))
            m_damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
        XSync(display, False);
    }
    bool wait(int ms)
    {
        if (!m_damage) {
            usleep(2000);
            return true;
        }
        const Clock::time_point start = Clock::now();
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_eventBase + XDamageNotify) {
                    // Drop what is queued: one read of the screen answers for all of it.
                    while (XCheckTypedEvent(m_display, m_eventBase + XDamageNotify, &event)) {
                    }
                    XDamageSubtract(m_display, m_damage, None, None);
                    return true;
                }
            }
            const int left = ms - int(msSince(start));
            if (left <= 0)
                return false;
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, left < 5 ? left : 5);
        }
    }

private:
    Display *m_display;
    int m_eventBase = 0;
    Damage m_damage = 0;
};

int measure(Display *display, const QImage &photo, char **command);

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench-onscreen PHOTO.jpg COMMAND [ARGUMENT...]\n");
        return 2;
    }
    QCoreApplication app(argc, argv); // the image readers are plugins
    const QImage photo(QString::fromLocal8Bit(argv[1]));
    if (photo.isNull()) {
        std::fprintf(stderr, "bench-onscreen: cannot read %s\n", argv[1]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench-onscreen: no X server (DISPLAY)\n");
        return 2;
    }
    const int code = measure(display, photo, argv + 2);
    XCloseDisplay(display);
    return code;
}

namespace {

int measure(Display *display, const QImage &photo, char **command)
{
    ScreenReader screen(display);
    const PhotoFinder finder(photo);
    ChangeWatch changes(display);
    if (finder.shows(screen.read())) {
        std::fprintf(stderr, "bench-onscreen: the photograph is on the screen before the program starts\n");
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    double onscreen = -1;
    bool exited = false;
    while (msSince(start) < 30000) {
        if (!changes.wait(100)) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                exited = true;
                break;
            }
            continue;
        }
        if (finder.shows(screen.read())) {
            onscreen = msSince(start);
            break;
        }
    }
    if (onscreen >= 0) {
        const ProcessCounts counts = processCounts(child);
        std::printf("onscreen_ms=%.1f faults=%ld threads=%ld\n", onscreen, counts.minorFaults, counts.threads);
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "bench-onscreen: %s never showed the photograph\n", command[0]);
    }
    if (!exited) {
        kill(child, SIGTERM);
        for (int i = 0; i < 200 && !exited; ++i) {
            exited = waitpid(child, nullptr, WNOHANG) == child;
            if (!exited)
                usleep(10000);
        }
        if (!exited) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    // The next run starts on an empty screen.
    for (int i = 0; i < 200 && finder.shows(screen.read()); ++i)
        usleep(10000);
    return onscreen >= 0 ? 0 : 1;
}

} // namespace
