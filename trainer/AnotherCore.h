#pragma once

#include <sched.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace anothercore {

// The cores the process may run on, and the one the calling thread is on now.
struct Cores {
    cpu_set_t allowed;
    int current = -1;
};
Cores here();
// Moves a thread away from `cores.current` when another core is allowed.
void moveAway(std::thread::native_handle_type thread, const Cores& cores);
// Lets the calling thread run on any allowed core again.
void allowAll(const Cores& cores);

}  // namespace anothercore

// Starts `work` on a thread of its own on another core than the caller's where the process
// may use more than one. The kernel puts a new thread on its maker's core, where it waits
// for the maker to sleep and then takes turns with it while another core idles; the main
// thread's start-up helpers are meant to run beside it. Once moved, the thread may go to
// any allowed core again.
template <typename Work>
std::jthread startOnAnotherCore(Work work) {
    const anothercore::Cores cores = anothercore::here();
    auto placed = std::make_shared<std::atomic_bool>(false);
    std::jthread thread([cores, placed, work = std::move(work)]() mutable {
        placed->wait(false);
        anothercore::allowAll(cores);
        work();
    });
    anothercore::moveAway(thread.native_handle(), cores);
    placed->store(true);
    placed->notify_one();
    return thread;
}
