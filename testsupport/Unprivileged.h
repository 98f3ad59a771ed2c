#pragma once
// Files another user owns: tests run as root here and in CI, and root reads a file of mode
// 000. The work runs in a forked child that has given up root for "nobody", so the kernel
// refuses it what it refuses an ordinary user.

#include <functional>

namespace vessant::testsupport {

// Runs `work` without root and returns what it returned (its exit status), or -1 when the
// child died otherwise. Without root the work runs as it is, in a child all the same. The
// child shares nothing with the test afterwards: only the status comes back.
int RunUnprivileged(const std::function<int()>& work);

} // namespace vessant::testsupport
