// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs part of a test as an ordinary user. Root reads every file and writes into every
// folder, so a check on refused access proves nothing when tests run as root (as CI does).
// The body runs in a child process; when this process is root the child first becomes the
// unprivileged user `nobody` for good. Either way the child gets a fresh home of its own
// (HOME, TMPDIR and the XDG folders inside it), so what the body creates is its own.
//
//   GoogleTest: EXPECT_EQ(ordinary_user::run([&] { ... }, ::testing::Test::HasFailure), "");
//   Qt Test:    const std::string why = ordinary_user::run([&] { ... },
//                                                          QTest::currentTestFailed);
//               QVERIFY2(why.empty(), why.c_str());
//
// The second argument tells, in the child after the body, whether the body failed; the
// framework's own messages print from the child as usual.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace ordinary_user {

inline constexpr unsigned kSecondsAllowed = 60;

namespace detail {

inline std::string lastError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Becomes `nobody` (uid and gid, no supplementary groups); returns what failed, or "".
inline std::string dropRoot(const std::string& home) {
    const passwd* pw = ::getpwnam("nobody");
    const uid_t uid = pw ? pw->pw_uid : 65534;
    const gid_t gid = pw ? pw->pw_gid : 65534;
    if (::chown(home.c_str(), uid, gid) != 0) {
        return lastError("chown of the home");
    }
    if (::setgroups(0, nullptr) != 0) {
        return lastError("setgroups");
    }
    if (::setgid(gid) != 0) {
        return lastError("setgid");
    }
    if (::setuid(uid) != 0) {
        return lastError("setuid");
    }
    if (::geteuid() == 0 || ::setuid(0) == 0) {
        return "still root after setuid";
    }
    return {};
}

inline std::string prepareChild(const std::string& home) {
    if (::geteuid() == 0) {
        if (std::string why = dropRoot(home); !why.empty()) {
            return why;
        }
    }
    const std::string tmp = home + "/tmp";
    if (::mkdir(tmp.c_str(), 0700) != 0) {
        return lastError("mkdir of the home's tmp");
    }
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        ::unsetenv(name);
    }
    return ::chdir(home.c_str()) == 0 ? std::string() : lastError("chdir to the home");
}

}  // namespace detail

// Returns "" when the body passed as an ordinary user, else what went wrong.
template <typename Body, typename Failed>
std::string run(Body&& body, Failed&& failed) {
    char pattern[] = "/tmp/kubos-user-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return detail::lastError("mkdtemp");
    }
    const std::string home = pattern;
    // Nothing buffered may print twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::filesystem::remove_all(home);
        return detail::lastError("fork");
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::alarm(kSecondsAllowed);
        const std::string why = detail::prepareChild(home);
        if (!why.empty()) {
            std::fprintf(stderr, "could not become an ordinary user: %s\n", why.c_str());
            std::fflush(nullptr);
            ::_exit(2);
        }
        body();
        const bool bodyFailed = failed();
        std::fflush(nullptr);
        // No destructors or exit handlers: they belong to the parent.
        ::_exit(bodyFailed ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
            case 0:
                return {};
            case 1:
                return "the body failed as an ordinary user";
            default:
                return "could not become an ordinary user";
        }
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        return "the body did not finish within " + std::to_string(kSecondsAllowed) + " s";
    }
    return "the body ended with signal " +
           std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace ordinary_user
