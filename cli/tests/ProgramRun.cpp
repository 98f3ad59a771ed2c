/*
 * Runs the built program in a forked child as a user would. Its output and error go to files in a
 * fresh scratch folder, and its data folder and locale come from the environment, with an optional
 * file-size limit set before exec. The parent waits, turns the wait status into one number and
 * reads both files back.
 */
#include "cli/tests/ProgramRun.h"

#include "testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vessant::clitest {

namespace fs = std::filesystem;

// Binary mode keeps UTF-16 and CRLF bytes unchanged.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path TestFolder(const std::string& name) {
    // Inside the test process's own scratch folder, which goes away when its tests end.
    return testsupport::FreshFolder(name);
}

RUN RunProgram(const std::vector<std::string>& words, const fs::path& dataFolder, long fileSizeLimit,
               const fs::path& program) {
    static int serial = 0;
    // The counter gives each run its own folder, so no run reads an earlier run's output.
    const fs::path scratch = TestFolder("run" + std::to_string(++serial));
    const fs::path outFile = scratch / "out";
    const fs::path errFile = scratch / "err";
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        setenv("VESSANT_DATA_DIR", dataFolder.c_str(), 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        if (fileSizeLimit > 0) {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing
            // the program.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    RUN run;
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives 128 plus its number, e.g. 137 for signal 9.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadBytes(outFile);
    run.err = ReadBytes(errFile);
    return run;
}

} // namespace vessant::clitest
