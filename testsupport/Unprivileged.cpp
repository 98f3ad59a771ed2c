/*
 * Runs work in a forked child and returns its exit status, or -1; a child running as root first
 * switches to the ids of "nobody", or to fixed ids when that user is unknown.
 */
#include "testsupport/Unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vessant::testsupport {

int RunUnprivileged(const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            // Groups go first, then group, then user: once setuid gives up root, setgid is
            // refused. A failed drop exits with 125 instead of running the work as root.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(125);
        }
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace vessant::testsupport
