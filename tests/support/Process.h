#pragma once

#include "engine/core/Files.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tamblewick {

inline void nap() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

/// A program that runs beside the test, with both its output streams in one file.
class Process {
public:
    Process(std::vector<std::string> words, std::string log) : log_(std::move(log)) {
        // It ends with us even when we crash.
        words.insert(words.begin(), {"setpriv", "--pdeathsig", "TERM"});
        std::vector<char*> arguments;
        for (auto& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
            status_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { end(SIGTERM); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    std::string output() const { return readFile(log_).value_or(""); }

    /// Waits until it has written the text; false when it ends without.
    bool says(const std::string& text) {
        for (;; nap()) {
            const bool wasOver = hasEnded();
            if (output().find(text) != std::string::npos)
                return true;
            if (wasOver)
                return false;
        }
    }

    void signal(int number) {
        if (!hasEnded())
            kill(id_, number);
    }

    /// Sends the signal, if any, and waits for the exit code; -1 when the signal killed it.
    int end(int number = 0) {
        signal(number);
        while (!hasEnded())
            nap();
        return *status_;
    }

    bool hasEnded() {
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_.has_value();
    }

private:
    std::string log_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace tamblewick
