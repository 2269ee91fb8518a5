// Times a program's start the way its user sees it: from the moment it is started to its
// window mapped on the X server, and to the first frame drawn into that window (the first
// DAMAGE report after the map). Runs two commands alternately, N rounds each, and prints
// the medians and their ratio; no window manager and no Qt of its own, so it measures
// both commands alike.
//
//   startup_probe ROUNDS -- REFERENCE... -- CANDIDATE...
//   "{W}" and "{H}" in the reference's arguments become the size of the candidate's window.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double mappedMs = 0;
    double frameMs = 0;
    int width = 0;
    int height = 0;
};

class Server {
public:
    Server()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("no X server (DISPLAY)");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event;
        xcb_discard_reply(connection_, xcb_damage_query_version(connection_, 1, 1).sequence);
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Server() { xcb_disconnect(connection_); }

    // Starts argv and waits for its first window to be mapped and drawn into.
    std::optional<Timing> time(const std::vector<std::string>& argv, double timeoutMs)
    {
        drain();
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
            std::perror(args[0]);
            return std::nullopt;
        }
        std::map<xcb_window_t, xcb_damage_damage_t> watched;
        std::map<xcb_window_t, std::pair<int, int>> sizes;
        std::optional<Timing> result;
        xcb_window_t mapped = XCB_NONE;
        Timing timing;
        while (!result) {
            xcb_generic_event_t* event = waitEvent(start, timeoutMs);
            if (!event)
                break;
            const Clock::time_point now = Clock::now();
            const auto elapsed = std::chrono::duration<double, std::milli>(now - start).count();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so a first frame drawn at once is not missed.
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
                watched[created->window] = damage;
                sizes[created->window] = {created->width, created->height};
            } else if (type == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (mapped == XCB_NONE && !map->override_redirect && watched.count(map->window)) {
                    mapped = map->window;
                    timing.mappedMs = elapsed;
                    timing.width = sizes[map->window].first;
                    timing.height = sizes[map->window].second;
                }
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                sizes[configure->window] = {configure->width, configure->height};
                if (configure->window == mapped) {
                    timing.width = configure->width;
                    timing.height = configure->height;
                }
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
                auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (mapped != XCB_NONE && damaged->drawable == mapped) {
                    timing.frameMs = elapsed;
                    result = timing;
                }
            }
            std::free(event);
        }
        for (const auto& [window, damage] : watched)
            xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        drain();
        return result;
    }

private:
    [[noreturn]] static void fail(const char* why)
    {
        std::fprintf(stderr, "startup_probe: %s\n", why);
        std::exit(2);
    }

    xcb_generic_event_t* waitEvent(Clock::time_point start, double timeoutMs)
    {
        while (true) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return event;
            const double left =
                timeoutMs - std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (left <= 0)
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, int(left) + 1);
        }
    }

    // Events of windows that went with an earlier run.
    void drain()
    {
        xcb_aux_sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t damageEvent_ = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

std::vector<std::string> withSize(std::vector<std::string> argv, int width, int height)
{
    for (std::string& a : argv) {
        if (a == "{W}")
            a = std::to_string(width);
        else if (a == "{H}")
            a = std::to_string(height);
    }
    return argv;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> reference;
    std::vector<std::string> candidate;
    int part = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++part;
            continue;
        }
        (part == 1 ? reference : candidate).push_back(argv[i]);
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0 || reference.empty() || candidate.empty() || part != 2) {
        std::fprintf(stderr, "usage: startup_probe ROUNDS -- REFERENCE... -- CANDIDATE...\n");
        return 2;
    }
    constexpr double kTimeoutMs = 10000;
    Server server;
    // One run of each unmeasured: the candidate's size for the reference, and warm caches for both.
    const auto first = server.time(candidate, kTimeoutMs);
    if (!first) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", candidate[0].c_str());
        return 1;
    }
    reference = withSize(reference, first->width, first->height);
    if (!server.time(reference, kTimeoutMs)) {
        std::fprintf(stderr, "startup_probe: %s showed no window\n", reference[0].c_str());
        return 1;
    }
    std::vector<double> refMapped, refFrame, candMapped, candFrame;
    for (int r = 0; r < rounds; ++r) {
        for (int which = 0; which < 2; ++which) {
            // Alternate which goes first, so neither always follows the other.
            const bool refNow = (which == 0) == (r % 2 == 0);
            const auto t = server.time(refNow ? reference : candidate, kTimeoutMs);
            if (!t) {
                std::fprintf(stderr, "startup_probe: round %d: no window\n", r);
                return 1;
            }
            (refNow ? refMapped : candMapped).push_back(t->mappedMs);
            (refNow ? refFrame : candFrame).push_back(t->frameMs);
        }
    }
    const double rm = median(refMapped), rf = median(refFrame), cm = median(candMapped), cf = median(candFrame);
    std::printf("start-up, %d rounds, window %dx%d, medians from the process start\n", rounds, first->width,
                first->height);
    std::printf("%-14s %10s %12s\n", "", "mapped ms", "1st frame ms");
    const auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    std::printf("%-14s %10.1f %12.1f\n", name(reference[0]).c_str(), rm, rf);
    std::printf("%-14s %10.1f %12.1f\n", name(candidate[0]).c_str(), cm, cf);
    std::printf("%-14s %10.2f %12.2f\n", "ratio", cm / rm, cf / rf);
    return 0;
}
