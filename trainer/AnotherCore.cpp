#include "AnotherCore.h"

#include <pthread.h>

namespace anothercore {

Cores here() {
    Cores cores;
    CPU_ZERO(&cores.allowed);
    if (sched_getaffinity(0, sizeof cores.allowed, &cores.allowed) == 0) {
        cores.current = sched_getcpu();
    }
    return cores;
}

void moveAway(std::thread::native_handle_type thread, const Cores& cores) {
    if (cores.current < 0 || !CPU_ISSET(cores.current, &cores.allowed) ||
        CPU_COUNT(&cores.allowed) < 2) {
        return;
    }
    cpu_set_t others = cores.allowed;
    CPU_CLR(cores.current, &others);
    // Only a placement: where it fails, the thread runs where the kernel put it.
    pthread_setaffinity_np(thread, sizeof others, &others);
}

void allowAll(const Cores& cores) {
    if (cores.current >= 0) {
        sched_setaffinity(0, sizeof cores.allowed, &cores.allowed);
    }
}

}  // namespace anothercore
