#include "HelperThread.h"

#include <QTest>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int> coresOf(const cpu_set_t& set) {
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) {
            cores.push_back(cpu);
        }
    }
    return cores;
}

cpu_set_t setOf(const std::vector<int>& cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cores) {
        CPU_SET(cpu, &set);
    }
    return set;
}

int niceness() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

void setNiceness(int value) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), value);
}

// Where a started thread first ran, the cores it could use and its nice value while it
// worked, and the core its maker was on before and after starting it.
struct Seen {
    int core = -1;
    std::vector<int> allowed;
    int niceness = 0;
    int makerBefore = -1;
    int makerAfter = -1;
};

Seen startAndWatch() {
    Seen seen;
    seen.makerBefore = sched_getcpu();
    std::jthread thread = startHelperThread([&seen] {
        seen.core = sched_getcpu();
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof allowed, &allowed);
        seen.allowed = coresOf(allowed);
        seen.niceness = niceness();
    });
    seen.makerAfter = sched_getcpu();
    thread.join();
    return seen;
}

}  // namespace

class HelperThreadTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        sched_getaffinity(0, sizeof whole_, &whole_);
        niceness_ = niceness();
    }
    void cleanup() {
        sched_setaffinity(0, sizeof whole_, &whole_);
        // Only a privileged test run may go back to a higher priority.
        setNiceness(niceness_);
    }

    // Made on one of two cores, the thread works on the other one and may then use both.
    void startsOnTheOtherCoreThenMayUseBoth() {
        const std::vector<int> all = coresOf(whole_);
        if (all.size() < 2) {
            QSKIP("one core only: a thread cannot start on another core here");
        }
        const std::vector<int> two{all[0], all[1]};
        const cpu_set_t pair = setOf(two);
        QCOMPARE(sched_setaffinity(0, sizeof pair, &pair), 0);
        // The maker may itself move between cores while it starts the thread; such rounds
        // say nothing.
        for (int round = 0; round < 20; ++round) {
            const Seen seen = startAndWatch();
            if (seen.makerAfter != seen.makerBefore) {
                continue;
            }
            QVERIFY(seen.core != seen.makerBefore);
            QVERIFY(seen.core == two[0] || seen.core == two[1]);
            QCOMPARE(seen.allowed, two);
            return;
        }
        QFAIL("the test thread moved between cores in every round");
    }

    // With a single core there is nowhere else to go: the work runs there.
    void withOneCoreWorksThere() {
        const int core = coresOf(whole_).front();
        const cpu_set_t one = setOf({core});
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        const Seen seen = startAndWatch();
        QCOMPARE(seen.core, core);
        QCOMPARE(seen.allowed, std::vector<int>{core});
    }

    // The helper runs ten nice steps below its maker, or at the lowest priority there is.
    void runsBelowItsMaker_data() {
        QTest::addColumn<int>("raise");
        QTest::newRow("maker as started") << 0;
        QTest::newRow("maker five steps lower") << 5;
        QTest::newRow("maker fifteen steps lower") << 15;
    }
    void runsBelowItsMaker() {
        QFETCH(int, raise);
        const int maker = std::min(niceness() + raise, 19);
        setNiceness(maker);
        QCOMPARE(niceness(), maker);
        QCOMPARE(startAndWatch().niceness, std::min(maker + 10, 19));
    }

  private:
    cpu_set_t whole_{};
    int niceness_ = 0;
};

QTEST_GUILESS_MAIN(HelperThreadTest)
#include "HelperThread_test.moc"
