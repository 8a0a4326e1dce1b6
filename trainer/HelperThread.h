#pragma once

#include <sched.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace helperthread {

// The thread that starts a helper: the cores it may run on, the one it is on now, and its
// nice value.
struct Maker {
    cpu_set_t allowed;
    int core = -1;
    int niceness = 0;
};
Maker thisThread();
// Moves a thread away from the maker's core when another core is allowed.
void moveAway(std::thread::native_handle_type thread, const Maker& maker);
// Lets the calling thread run on any of the maker's cores again, at a lower priority.
void settle(const Maker& maker);

}  // namespace helperthread

// Starts `work` on a thread of its own that runs beside the caller and takes what the
// caller leaves: on another core where the process may use more than one, and at a lower
// priority. The kernel puts a new thread on its maker's core, where it waits for the maker
// to sleep and then takes turns with it while another core idles; and where a core is
// shared, the main thread's start-up, and the toolkit's own threads it waits for, go first.
template <typename Work>
std::jthread startHelperThread(Work work) {
    const helperthread::Maker maker = helperthread::thisThread();
    auto placed = std::make_shared<std::atomic_bool>(false);
    std::jthread thread([maker, placed, work = std::move(work)]() mutable {
        placed->wait(false);
        helperthread::settle(maker);
        work();
    });
    helperthread::moveAway(thread.native_handle(), maker);
    placed->store(true);
    placed->notify_one();
    return thread;
}
