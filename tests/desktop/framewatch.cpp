// Watches the frame that a window manager puts around a program's window, for the placement
// test: waits until the program shows its window, then until the frame, the window and the
// available area have stood still for a while, and prints them as the X server has them.
//
//   framewatch PID STILL_MS TIMEOUT_MS [framed]
//
// "framed" waits for a window manager's frame before anything counts. Prints one line:
//   frame W H X Y client W H X Y area X Y W H window ID windows N shown MS still MS
// the frame with its border, on the root window (the client's ancestor just below the root;
// the client itself while no window manager has framed it), the client's inside, the available
// area (the work area of the first desktop, else the screen), how many windows the program
// shows, and how long after the watch began the window came up and the last change was seen.
// A second line names the windows, the measured one first, separated by " | ", each as its title
// and its type in brackets: "Tarvisco Folianto (normal)".
// With FRAMEWATCH_TRACE set, every change is written to the standard error as it is seen, after
// the milliseconds since the watch began.
// Exits with 0 once it stood still, 2 when no window came within the time, 3 when the program
// ended, 4 when it did not stand still within the time (the line is printed all the same).
#include <xcb/xcb.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> own(T* p) {
    return Reply<T>(p, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto r = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name),
        nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Ended, or a zombie not yet collected by its parent.
bool ended(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z';
}

struct Watch {
    xcb_connection_t* c;
    xcb_window_t root;
    xcb_atom_t pidAtom, workArea, netName, utf8, windowType;

    std::vector<xcb_window_t> children(xcb_window_t w) {
        const auto r = own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!r)
            return {};
        const xcb_window_t* ch = xcb_query_tree_children(r.get());
        return {ch, ch + xcb_query_tree_children_length(r.get())};
    }

    // The shown, managed-style (not override-redirect) windows whose _NET_WM_PID is the
    // program's, down to the depth at which window managers put clients into their frames.
    std::vector<xcb_window_t> shownWindows(uint32_t pid) {
        std::vector<xcb_window_t> found, level{root};
        for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
            std::vector<xcb_window_t> next;
            for (xcb_window_t w : level)
                for (xcb_window_t ch : children(w))
                    next.push_back(ch);
            std::vector<xcb_get_window_attributes_cookie_t> attrs;
            std::vector<xcb_get_property_cookie_t> pids;
            for (xcb_window_t w : next) {
                attrs.push_back(xcb_get_window_attributes(c, w));
                pids.push_back(xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            }
            for (size_t i = 0; i < next.size(); ++i) {
                const auto a = own(xcb_get_window_attributes_reply(c, attrs[i], nullptr));
                const auto p = own(xcb_get_property_reply(c, pids[i], nullptr));
                if (a && p && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect &&
                    xcb_get_property_value_length(p.get()) == 4 &&
                    *static_cast<uint32_t*>(xcb_get_property_value(p.get())) == pid)
                    found.push_back(next[i]);
            }
            level = std::move(next);
        }
        return found;
    }

    xcb_window_t parent(xcb_window_t w) {
        const auto r = own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        return r ? r->parent : xcb_window_t(XCB_WINDOW_NONE);
    }

    // The window's title and its type, as "Title (normal)" or "Title (dialog)".
    std::string name(xcb_window_t w) {
        std::string text;
        const auto r = own(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, netName, utf8, 0, 256), nullptr));
        if (r)
            text.assign(static_cast<const char*>(xcb_get_property_value(r.get())),
                        static_cast<size_t>(xcb_get_property_value_length(r.get())));
        std::string type = "untyped";
        const auto t = own(xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, windowType, XCB_ATOM_ATOM, 0, 1), nullptr));
        if (t && xcb_get_property_value_length(t.get()) == 4) {
            const auto n = own(xcb_get_atom_name_reply(
                c, xcb_get_atom_name(c, *static_cast<xcb_atom_t*>(xcb_get_property_value(t.get()))),
                nullptr));
            if (n) {
                type.assign(xcb_get_atom_name_name(n.get()),
                            static_cast<size_t>(xcb_get_atom_name_name_length(n.get())));
                const std::string prefix = "_NET_WM_WINDOW_TYPE_";
                if (type.starts_with(prefix))
                    type = type.substr(prefix.size());
                for (char& ch : type)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
        }
        return text + " (" + type + ")";
    }

    // One reading, or empty when a window went away meanwhile.
    std::string read(xcb_window_t client, const xcb_screen_t* screen, bool& framed) {
        xcb_window_t frame = client;
        for (int i = 0; i < 8; ++i) {
            const xcb_window_t p = parent(frame);
            if (p == xcb_window_t(XCB_WINDOW_NONE))
                return {};
            if (p == root)
                break;
            frame = p;
        }
        framed = frame != client;
        const auto fg = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
        const auto cg = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr));
        const auto at = own(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, client, root, 0, 0), nullptr));
        if (!fg || !cg || !at)
            return {};
        long area[4] = {0, 0, screen->width_in_pixels, screen->height_in_pixels};
        const auto wa = own(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, workArea, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (wa && xcb_get_property_value_length(wa.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(wa.get()));
            for (int i = 0; i < 4; ++i)
                area[i] = v[i];
        }
        // A window's position is its border's outer corner; its size is inside the border.
        const int b = fg->border_width;
        char line[256];
        std::snprintf(line, sizeof line,
                      "frame %d %d %d %d client %d %d %d %d area %ld %ld %ld %ld window %u",
                      fg->width + 2 * b, fg->height + 2 * b, fg->x, fg->y, cg->width, cg->height,
                      at->dst_x, at->dst_y, area[0], area[1], area[2], area[3], client);
        return line;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: framewatch PID STILL_MS TIMEOUT_MS [framed]\n");
        return 1;
    }
    const long pid = std::atol(argv[1]);
    const auto still = std::chrono::milliseconds(std::atol(argv[2]));
    const auto timeout = std::chrono::milliseconds(std::atol(argv[3]));
    const bool needFrame = argc > 4 && std::string(argv[4]) == "framed";
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "framewatch: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t* screen = it.data;
    Watch w{c,
            screen->root,
            atom(c, "_NET_WM_PID"),
            atom(c, "_NET_WORKAREA"),
            atom(c, "_NET_WM_NAME"),
            atom(c, "UTF8_STRING"),
            atom(c, "_NET_WM_WINDOW_TYPE")};

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto ms = [&](Clock::time_point t) {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(t - start).count());
    };
    const bool trace = std::getenv("FRAMEWATCH_TRACE") != nullptr;
    std::string last;
    std::vector<xcb_window_t> lastWindows;
    auto since = start;
    auto shownAt = start;
    bool shown = false;
    for (;;) {
        const auto now = Clock::now();
        const std::vector<xcb_window_t> windows = w.shownWindows(static_cast<uint32_t>(pid));
        bool framed = false;
        std::string reading;
        if (!windows.empty())
            reading = w.read(windows.front(), screen, framed);
        if (!reading.empty() && (framed || !needFrame)) {
            if (!shown)
                shownAt = now;
            shown = true;
            reading += " windows " + std::to_string(windows.size());
            if (reading != last) {
                if (trace)
                    std::fprintf(stderr, "%ld %s\n", ms(now), reading.c_str());
                last = reading;
                lastWindows = windows;
                since = now;
            }
        } else if (!last.empty()) {
            last.clear();
            since = now;
        }
        const bool stood = !last.empty() && now - since >= still;
        if (stood || now - start >= timeout) {
            if (!shown)
                return 2;
            if (last.empty())
                return 4;
            std::printf("%s shown %ld still %ld\n", last.c_str(), ms(shownAt), ms(since));
            std::string names;
            for (xcb_window_t lw : lastWindows)
                names += (names.empty() ? "" : " | ") + w.name(lw);
            std::printf("%s\n", names.c_str());
            return stood ? 0 : 4;
        }
        if (ended(pid))
            return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}
