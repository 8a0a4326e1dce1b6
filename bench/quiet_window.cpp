// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and times how long until a window of it is painted and quiet: mapped,
// titled as asked, and with no further drawing anywhere on the screen for a moment. This
// is what a user sees, rather than the first map of a window that is still drawing.
//
//   bench_quiet_window [--quiet MS] [--timeout MS] STEP... -- PROGRAM [ARGS...]
//   STEP: --wait TITLE   wait for a window whose title starts with TITLE, then quiet
//         --key KEYS     press KEYS (e.g. F1, alt+h, i) in the focused window
//         --idle         wait until nothing is drawn for a moment (a menu opened)
//
// Prints, for each --wait, the milliseconds from the step before it (the start of the
// program or the last key press) to the last drawing, then the peak memory of the program
// in kB (BENCH_TRACE=1 also tells when each drawing was seen). Gives up with a message, and exit
// status 2, when the program ends or the time runs out first. Runs on the X server of $DISPLAY,
// which should have no other clients drawing.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Step {
    enum class Kind { Wait, Key, Idle } kind;
    std::string text;
};

struct Options {
    int quietMs = 200;
    int timeoutMs = 20000;
    std::vector<Step> steps;
    std::vector<char*> program;
};

[[noreturn]] void giveUp(const std::string& why) {
    std::fprintf(stderr, "bench_quiet_window: %s\n", why.c_str());
    std::exit(2);
}

Options parse(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle") {
            options.steps.push_back({Step::Kind::Idle, {}});
            continue;
        }
        if (i + 1 >= argc) {
            giveUp("option " + arg + " needs a value");
        }
        const char* value = argv[++i];
        if (arg == "--quiet") {
            options.quietMs = std::atoi(value);
        } else if (arg == "--timeout") {
            options.timeoutMs = std::atoi(value);
        } else if (arg == "--wait") {
            options.steps.push_back({Step::Kind::Wait, value});
        } else if (arg == "--key") {
            options.steps.push_back({Step::Kind::Key, value});
        } else {
            giveUp("unknown option " + arg);
        }
    }
    for (++i; i < argc; ++i) {
        options.program.push_back(argv[i]);
    }
    if (options.program.empty() || options.steps.empty()) {
        giveUp(
            "usage: bench_quiet_window [--quiet MS] [--timeout MS] "
            "(--wait TITLE | --key KEYS)... -- PROGRAM [ARGS...]");
    }
    options.program.push_back(nullptr);
    return options;
}

class Display {
  public:
    Display() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            giveUp("cannot open the X display");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!ext || !ext->present) {
            giveUp("the X server has no DAMAGE extension");
        }
        damageEvent_ = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        // Drawing into any window shows up as damage of the root window, its ancestor.
        damage_ = xcb_generate_id(c_);
        xcb_damage_create(c_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        xcb_flush(c_);
    }
    ~Display() { xcb_disconnect(c_); }

    int fd() const { return xcb_get_file_descriptor(c_); }

    struct Seen {
        bool drawn = false;    // something was drawn
        bool changed = false;  // a window was made, mapped or renamed
    };

    // Handles pending events.
    Seen drain() {
        Seen seen;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == damageEvent_) {
                seen.drawn = true;
                xcb_damage_subtract(c_, damage_, XCB_NONE, XCB_NONE);
            } else if (type == XCB_CREATE_NOTIFY) {
                seen.changed = true;
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c_, created->window, XCB_CW_EVENT_MASK, &mask);
            } else if (type == XCB_MAP_NOTIFY || type == XCB_PROPERTY_NOTIFY) {
                seen.changed = true;
            }
            free(event);
        }
        xcb_flush(c_);
        return seen;
    }

    // A mapped top-level window whose title starts with `prefix`, or XCB_NONE.
    xcb_window_t findWindow(const std::string& prefix) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr), &free);
        if (!tree) {
            return XCB_NONE;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (viewable(children[i]) && title(children[i]).rfind(prefix, 0) == 0) {
                return children[i];
            }
        }
        return XCB_NONE;
    }

    void focus(xcb_window_t window) {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    // Presses the keys joined by '+' together, then lets them go in reverse order.
    void press(const std::string& keys) {
        std::vector<xcb_keycode_t> codes;
        std::size_t from = 0;
        while (from <= keys.size()) {
            const std::size_t to = std::min(keys.find('+', from), keys.size());
            codes.push_back(keycode(keys.substr(from, to - from)));
            from = to + 1;
        }
        for (xcb_keycode_t code : codes) {
            xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        }
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            xcb_test_fake_input(c_, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, root_, 0, 0, 0);
        }
        xcb_flush(c_);
    }

  private:
    xcb_atom_t atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(
                c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    bool viewable(xcb_window_t window) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr),
            &free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, name, type, 0, 1024),
                                   nullptr),
            &free);
        if (!reply) {
            return {};
        }
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    std::string title(xcb_window_t window) {
        std::string name = property(window, netWmName_, utf8_);
        return name.empty() ? property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
    }

    static uint32_t keysym(const std::string& name) {
        if (name == "alt") {
            return 0xffe9;  // Alt_L
        }
        if (name == "shift") {
            return 0xffe1;  // Shift_L
        }
        if (name == "ctrl") {
            return 0xffe3;  // Control_L
        }
        if (name == "Escape") {
            return 0xff1b;
        }
        if (name == "Return") {
            return 0xff0d;
        }
        if (name.size() >= 2 && name[0] == 'F') {
            return 0xffbe + static_cast<uint32_t>(std::atoi(name.c_str() + 1) - 1);
        }
        if (name.size() == 1) {
            return static_cast<unsigned char>(name[0]);
        }
        giveUp("unknown key " + name);
    }

    xcb_keycode_t keycode(const std::string& name) {
        const uint32_t wanted = keysym(name);
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
            xcb_get_keyboard_mapping_reply(
                c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)),
                nullptr),
            &free);
        if (map) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
            for (int code = 0; code < count; ++code) {
                for (int k = 0; k < map->keysyms_per_keycode; ++k) {
                    if (syms[code * map->keysyms_per_keycode + k] == wanted) {
                        return static_cast<xcb_keycode_t>(setup->min_keycode + code);
                    }
                }
            }
        }
        giveUp("no key on the keyboard makes " + name);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_damage_damage_t damage_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8_ = XCB_ATOM_NONE;
};

pid_t child = 0;

void endChild() {
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        child = 0;
    }
}

// Gives up when the program has ended.
void checkChild(const char* program) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
        child = 0;
        giveUp(std::string(program) + " ended before its window was painted (" +
               (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                  : "signal " + std::to_string(WTERMSIG(status))) +
               ")");
    }
}

long peakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    // BENCH_TRACE=1 tells when each drawing was seen.
    const bool trace = std::getenv("BENCH_TRACE") != nullptr;
    Display display;
    display.drain();
    std::atexit(endChild);

    Clock::time_point mark = Clock::now();
    child = fork();
    if (child < 0) {
        giveUp("cannot start a program");
    }
    if (child == 0) {
        execvp(options.program[0], options.program.data());
        std::fprintf(stderr, "bench_quiet_window: cannot run %s: %s\n", options.program[0],
                     std::strerror(errno));
        _exit(127);
    }
    const Clock::time_point deadline = mark + std::chrono::milliseconds(options.timeoutMs);
    const auto quiet = std::chrono::milliseconds(options.quietMs);
    xcb_window_t shown = XCB_NONE;

    for (const Step& step : options.steps) {
        if (step.kind == Step::Kind::Key) {
            // Keys go to the window just waited for; later keys to whatever took them.
            if (shown) {
                display.focus(shown);
                shown = XCB_NONE;
            }
            mark = Clock::now();
            display.press(step.text);
            continue;
        }
        const bool idle = step.kind == Step::Kind::Idle;
        Clock::time_point lastDrawn = mark;
        bool first = true;
        for (;;) {
            checkChild(options.program[0]);
            const Clock::time_point now = Clock::now();
            if (now > deadline) {
                giveUp((idle ? std::string("the screen was still drawing")
                             : "no quiet window \"" + step.text + "\"") +
                       " after " + std::to_string(options.timeoutMs) + " ms");
            }
            if ((shown || idle) && now - lastDrawn >= quiet) {
                break;
            }
            pollfd fd{display.fd(), POLLIN, 0};
            poll(&fd, 1, 2);
            const Display::Seen seen = display.drain();
            if (seen.drawn) {
                lastDrawn = Clock::now();
                if (trace) {
                    std::fprintf(stderr, "drawn at %.1f ms\n", millis(lastDrawn - mark));
                }
            }
            if (!idle && !shown && (seen.changed || first)) {
                first = false;
                shown = display.findWindow(step.text);
                if (shown) {
                    lastDrawn = std::max(lastDrawn, Clock::now());
                    if (trace) {
                        std::fprintf(stderr, "shown at %.1f ms\n", millis(Clock::now() - mark));
                    }
                }
            }
        }
        if (!idle) {
            std::printf("%.1f ", millis(lastDrawn - mark));
        }
    }
    std::printf("%ld\n", peakKilobytes(child));
    return 0;
}
