/*
 * Runs other programs and exchanges data with them through files held in memory. Such a file is
 * reached by its path under /proc, which works only while its owner lives. One of them gathers
 * what a program prints, for the result or the error.
 */
#include "bake/sound/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "bake/job.h"

namespace bake {

MemoryFile::MemoryFile(std::string_view contents) : descriptor_(memfd_create("bake", MFD_CLOEXEC)) {
    if (descriptor_ < 0 || write(descriptor_, contents.data(), contents.size()) != std::ssize(contents)) {
        // Kept first, as close may change errno. The destructor does not run after a throw from
        // here, so the descriptor is closed by hand.
        const int error = errno;
        close(descriptor_);
        throw std::system_error(error, std::generic_category(), "a file in memory");
    }
}

MemoryFile::~MemoryFile() {
    close(descriptor_);
}

std::string MemoryFile::path() const {
    // Names this process by number, since /proc/self would lead a child to its own descriptors.
    return "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(descriptor_);
}

std::string MemoryFile::contents() const {
    return readFile(path());
}

std::string run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const MemoryFile log;
    const std::string logPath = log.path();
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, logPath.c_str(), O_WRONLY, 0);
    // Shares the descriptor opened above, and so its offset; opened separately, the two streams
    // would overwrite each other.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed: " + log.contents());
    }
    return log.contents();
}

}  // namespace bake
