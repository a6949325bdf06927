// A window manager for the real-program test. It frames every window as reparenting window
// managers do, but tells a window that asks which frame it will get either late or wrongly, as
// some of them do, so the game must set its windows right once it sees the real frame.
//
//   framingwm late    answers after the game has stopped waiting for it
//   framingwm wrong   answers at once with a frame other than the one it puts on
//
// It keeps each client area where the client asks for it (Qt's windows ask so), activates a
// window on request and on its showing, and ends with its X server.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Extents
{
    uint32_t Left, Right, Top, Bottom;
};

// The frame every window gets, and the one a wrong answer names.
constexpr Extents RealFrame{3, 5, 26, 4};
constexpr Extents WrongFrame{1, 1, 9, 1};
// Longer than the game waits for an answer.
constexpr auto LateBy = std::chrono::milliseconds(2500);

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply>
using TReply = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t *X = nullptr;
xcb_window_t Root = 0;

xcb_atom_t Atom(const char *name)
{
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        X, xcb_intern_atom(X, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void SetCardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::vector<uint32_t> &values)
{
    xcb_change_property(X, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        uint32_t(values.size()), values.data());
}

void SetExtents(xcb_window_t window, const Extents &frame)
{
    SetCardinals(window, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                 {frame.Left, frame.Right, frame.Top, frame.Bottom});
}

// A client and the frame around it.
struct Framed
{
    xcb_window_t Frame;
    int16_t X, Y; // the client area on the screen
    uint16_t Width, Height;
};

std::map<xcb_window_t, Framed> Clients;
std::vector<std::pair<Clock::time_point, xcb_window_t>> LateAnswers;

void Activate(xcb_window_t window)
{
    const auto found = Clients.find(window);
    if (found == Clients.end())
        return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(X, found->second.Frame, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(X, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    SetCardinals(Root, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, {window});
}

// What the client is told after a move: where its area now lies on the screen.
void TellWhere(xcb_window_t window, const Framed &client)
{
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.x = client.X;
    event.y = client.Y;
    event.width = client.Width;
    event.height = client.Height;
    xcb_send_event(X, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&event));
}

void PutInPlace(xcb_window_t window, const Framed &client)
{
    const uint32_t frame[] = {uint32_t(client.X - int(RealFrame.Left)), uint32_t(client.Y - int(RealFrame.Top)),
                              client.Width + RealFrame.Left + RealFrame.Right,
                              client.Height + RealFrame.Top + RealFrame.Bottom};
    xcb_configure_window(X, client.Frame,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         frame);
    const uint32_t inside[] = {RealFrame.Left, RealFrame.Top, client.Width, client.Height};
    xcb_configure_window(X, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         inside);
    TellWhere(window, client);
}

void Manage(xcb_window_t window)
{
    if (Clients.count(window)) {
        xcb_map_window(X, window);
        return;
    }
    const TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(X, xcb_get_geometry(X, window), nullptr));
    if (!geometry)
        return;
    Framed client{xcb_generate_id(X), geometry->x, geometry->y, geometry->width, geometry->height};
    const uint32_t values[] = {0x808080, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(X, XCB_COPY_FROM_PARENT, client.Frame, Root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_save_set(X, XCB_SET_MODE_INSERT, window);
    xcb_reparent_window(X, window, client.Frame, int16_t(RealFrame.Left), int16_t(RealFrame.Top));
    Clients[window] = client;
    PutInPlace(window, client);
    SetExtents(window, RealFrame);
    const uint32_t normal[] = {1, XCB_NONE};
    xcb_change_property(X, XCB_PROP_MODE_REPLACE, window, Atom("WM_STATE"), Atom("WM_STATE"), 32, 2, normal);
    xcb_map_window(X, window);
    xcb_map_window(X, client.Frame);
    Activate(window);
}

// A client that hides itself goes back to the root window without its frame, as a window that
// is shown again later is framed anew.
void Release(xcb_window_t window, bool destroyed)
{
    const auto found = Clients.find(window);
    if (found == Clients.end())
        return;
    const Framed client = found->second;
    Clients.erase(found);
    if (!destroyed) {
        xcb_reparent_window(X, window, Root, client.X, client.Y);
        xcb_change_save_set(X, XCB_SET_MODE_DELETE, window);
        xcb_delete_property(X, window, Atom("WM_STATE"));
    }
    xcb_destroy_window(X, client.Frame);
}

void Configure(const xcb_configure_request_event_t &request)
{
    const auto found = Clients.find(request.window);
    if (found == Clients.end()) {
        std::vector<uint32_t> values;
        const uint16_t mask = request.value_mask;
        if (mask & XCB_CONFIG_WINDOW_X) values.push_back(uint32_t(request.x));
        if (mask & XCB_CONFIG_WINDOW_Y) values.push_back(uint32_t(request.y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH) values.push_back(request.width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT) values.push_back(request.height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values.push_back(request.border_width);
        if (mask & XCB_CONFIG_WINDOW_SIBLING) values.push_back(request.sibling);
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE) values.push_back(request.stack_mode);
        xcb_configure_window(X, request.window, mask, values.data());
        return;
    }
    Framed &client = found->second;
    if (request.value_mask & XCB_CONFIG_WINDOW_X) client.X = request.x;
    if (request.value_mask & XCB_CONFIG_WINDOW_Y) client.Y = request.y;
    if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH) client.Width = request.width;
    if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT) client.Height = request.height;
    PutInPlace(request.window, client);
}

void Answer(const xcb_client_message_event_t &message, bool late)
{
    if (message.type == Atom("_NET_REQUEST_FRAME_EXTENTS")) {
        if (late)
            LateAnswers.emplace_back(Clock::now() + LateBy, message.window);
        else
            SetExtents(message.window, WrongFrame);
    } else if (message.type == Atom("_NET_ACTIVE_WINDOW")) {
        Activate(message.window);
    }
}

void Handle(const xcb_generic_event_t *event, bool late)
{
    switch (event->response_type & 0x7f) {
    case XCB_MAP_REQUEST:
        Manage(reinterpret_cast<const xcb_map_request_event_t *>(event)->window);
        break;
    case XCB_CONFIGURE_REQUEST:
        Configure(*reinterpret_cast<const xcb_configure_request_event_t *>(event));
        break;
    case XCB_UNMAP_NOTIFY: {
        const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
        Release(unmap->window, false);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        Release(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window, true);
        break;
    case XCB_CLIENT_MESSAGE:
        Answer(*reinterpret_cast<const xcb_client_message_event_t *>(event), late);
        break;
    default:
        break;
    }
}

void AnswerLateOnes()
{
    const Clock::time_point now = Clock::now();
    for (auto answer = LateAnswers.begin(); answer != LateAnswers.end();) {
        if (answer->first > now) {
            ++answer;
            continue;
        }
        // A window shown meanwhile already wears its frame, and the answer is the same.
        SetExtents(answer->second, RealFrame);
        answer = LateAnswers.erase(answer);
    }
}

// How long the window manager may wait for the server before the first late answer is due.
int MsToFirstLateAnswer()
{
    if (LateAnswers.empty())
        return -1;
    const auto first = std::min_element(LateAnswers.begin(), LateAnswers.end())->first;
    return int(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(first - Clock::now()).count() + 1));
}

// Takes over the screen and says what it supports: the frame question and activation.
bool TakeOver()
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_request_check(X, xcb_change_window_attributes_checked(X, Root, XCB_CW_EVENT_MASK, &mask)))
        return false;
    const xcb_window_t check = xcb_generate_id(X);
    xcb_create_window(X, XCB_COPY_FROM_PARENT, check, Root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string name = "framingwm";
    xcb_change_property(X, XCB_PROP_MODE_REPLACE, check, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 8,
                        uint32_t(name.size()), name.data());
    SetCardinals(check, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, {check});
    SetCardinals(Root, Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM,
                 {Atom("_NET_SUPPORTED"), Atom("_NET_SUPPORTING_WM_CHECK"), Atom("_NET_WM_NAME"),
                  Atom("_NET_FRAME_EXTENTS"), Atom("_NET_REQUEST_FRAME_EXTENTS"),
                  Atom("_NET_ACTIVE_WINDOW")});
    // Announced last: whoever waits for a window manager finds everything else in place.
    SetCardinals(Root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, {check});
    xcb_flush(X);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "late" && mode != "wrong") {
        std::fprintf(stderr, "usage: framingwm late|wrong\n");
        return 2;
    }
    const bool late = mode == "late";
    X = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(X)) {
        std::fprintf(stderr, "framingwm: no X server\n");
        return 1;
    }
    Root = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    if (!TakeOver()) {
        std::fprintf(stderr, "framingwm: another window manager runs\n");
        return 1;
    }
    pollfd connection{xcb_get_file_descriptor(X), POLLIN, 0};
    while (!xcb_connection_has_error(X)) {
        // Sending, and waiting for a reply, read what the server has sent meanwhile into xcb's
        // queue, where the socket no longer shows it: only an empty queue waits on the socket.
        xcb_generic_event_t *event = xcb_poll_for_queued_event(X);
        if (!event) {
            poll(&connection, 1, MsToFirstLateAnswer());
            event = xcb_poll_for_event(X);
        }
        for (; event; event = xcb_poll_for_event(X)) {
            Handle(event, late);
            std::free(event);
        }
        AnswerLateOnes();
        xcb_flush(X);
    }
    return 0;
}
