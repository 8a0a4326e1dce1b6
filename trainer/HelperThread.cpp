/*
 * Places a helper thread through Linux scheduling calls. The maker's cores, current core and nice
 * value are recorded first; the new thread is then barred from the maker's core, and finally lifts
 * that bar itself and lowers its own priority.
 */
#include "HelperThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace helperthread {

namespace {

id_t threadId() {
    return static_cast<id_t>(gettid());
}

}  // namespace

Maker thisThread() {
    Maker maker;
    CPU_ZERO(&maker.allowed);
    if (sched_getaffinity(0, sizeof maker.allowed, &maker.allowed) == 0) {
        maker.core = sched_getcpu();
    }
    // A return of -1 can be a real nice value, so only errno tells a failure.
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, threadId());
    maker.niceness = errno == 0 ? niceness : 0;
    return maker;
}

void moveAway(std::thread::native_handle_type thread, const Maker& maker) {
    if (maker.core < 0 || !CPU_ISSET(maker.core, &maker.allowed) || CPU_COUNT(&maker.allowed) < 2) {
        return;
    }
    cpu_set_t others = maker.allowed;
    CPU_CLR(maker.core, &others);
    // Only a placement: where it fails, the thread runs where the kernel put it.
    pthread_setaffinity_np(thread, sizeof others, &others);
}

void settle(const Maker& maker) {
    if (maker.core >= 0) {
        sched_setaffinity(0, sizeof maker.allowed, &maker.allowed);
    }
    // The sum is capped at 19: a maker at 15 gives 19, not 25.
    setpriority(PRIO_PROCESS, threadId(), std::min(maker.niceness + 10, 19));
}

}  // namespace helperthread
