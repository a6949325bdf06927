// Starts a program on the X display named by DISPLAY, times it until its window is mapped, closes
// that window as a window manager would and reports the program's peak memory:
//   startup_probe <program> [arguments...]
// prints one line: <milliseconds until mapped> <CPU milliseconds until mapped, all its threads>
// <peak resident memory in KiB> <exit code>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <dirent.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr double MapTimeoutMs = 60000;
constexpr double ExitTimeoutMs = 30000;
constexpr int PollMs = 5;

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The CPU time all the program's threads have used so far, as the scheduler counts it.
double CpuMs(pid_t program)
{
    const std::string tasks = "/proc/" + std::to_string(program) + "/task";
    DIR *folder = opendir(tasks.c_str());
    if (!folder)
        return -1;
    double nanoseconds = 0;
    while (const dirent *task = readdir(folder)) {
        if (task->d_name[0] == '.')
            continue;
        if (FILE *stat = std::fopen((tasks + '/' + task->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long running = 0;
            if (std::fscanf(stat, "%llu", &running) == 1)
                nanoseconds += running;
            std::fclose(stat);
        }
    }
    closedir(folder);
    return nanoseconds / 1e6;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Asks the server to report every window mapped on the screen, and waits until it has taken it
// in, so that no map can slip by before the program starts.
bool WatchTopLevelWindows(xcb_connection_t *connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
    std::free(error);
    return error == nullptr;
}

// The first top-level window mapped after the start: the display is the program's alone, and
// pop-ups (override-redirect windows) are no main window.
std::optional<xcb_window_t> WaitForMappedWindow(xcb_connection_t *connection, pid_t program,
                                                double deadline)
{
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (NowMs() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            const bool mainWindow = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !map->override_redirect;
            const xcb_window_t window = map->window;
            std::free(event);
            if (mainWindow)
                return window;
        }
        if (xcb_connection_has_error(connection) || waitpid(program, nullptr, WNOHANG) != 0)
            return std::nullopt;
        poll(&watch, 1, PollMs);
    }
    return std::nullopt;
}

void AskWindowToClose(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom(connection, "WM_PROTOCOLS");
    request.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

// Waits for the program to end and returns its exit code (128 + signal when killed), with its
// resource use; a program that outlives the time-out is killed.
int WaitForExit(pid_t program, rusage &usage)
{
    int status = 0;
    const double deadline = NowMs() + ExitTimeoutMs;
    while (wait4(program, &status, WNOHANG, &usage) == 0) {
        if (NowMs() > deadline) {
            std::fprintf(stderr, "startup_probe: the program did not end; killing it\n");
            kill(program, SIGKILL);
            wait4(program, &status, 0, &usage);
            break;
        }
        usleep(PollMs * 1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (const int error = xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot connect to the X display (error %d)\n", error);
        return 1;
    }
    if (!WatchTopLevelWindows(connection)) {
        std::fprintf(stderr, "startup_probe: cannot watch the X display's windows\n");
        return 1;
    }

    // The program writes to standard error only, so that the one line printed here stands alone.
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, STDERR_FILENO, STDOUT_FILENO);
    const double started = NowMs();
    pid_t program = 0;
    const int error = posix_spawnp(&program, argv[1], &output, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&output);
    if (error) {
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[1], std::strerror(error));
        return 1;
    }
    const std::optional<xcb_window_t> window
        = WaitForMappedWindow(connection, program, started + MapTimeoutMs);
    const double mapped = NowMs();
    const double cpu = CpuMs(program);
    if (window)
        AskWindowToClose(connection, *window);
    else
        kill(program, SIGKILL);

    rusage usage{};
    const int exitCode = WaitForExit(program, usage);
    xcb_disconnect(connection);
    if (!window) {
        std::fprintf(stderr, "startup_probe: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f %ld %d\n", mapped - started, cpu, usage.ru_maxrss, exitCode);
    return 0;
}
