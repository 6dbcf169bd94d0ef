#include "platform/stdout.hpp"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <pthread.h>
#include <unistd.h>

namespace platform {
namespace {

// A write into a pipe whose reader has gone raises SIGPIPE, which by default ends the
// process. Instead of changing the process-wide disposition, the signal is blocked on this
// thread while the write runs, and a SIGPIPE that the write itself raised is taken off the
// pending set before the old mask comes back.
class sigpipe_blocked {
 public:
  sigpipe_blocked() noexcept {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    blocked_ = pthread_sigmask(SIG_BLOCK, &pipe_, &old_) == 0;
    was_pending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  }
  sigpipe_blocked(const sigpipe_blocked&) = delete;
  sigpipe_blocked& operator=(const sigpipe_blocked&) = delete;

  ~sigpipe_blocked() {
    if (!blocked_) return;
    if (raised_ && !was_pending_) {
      const timespec no_wait{};
      while (sigtimedwait(&pipe_, nullptr, &no_wait) == -1 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }

  void note_broken_pipe() noexcept { raised_ = true; }

 private:
  sigset_t pipe_{};
  sigset_t old_{};
  bool blocked_ = false;
  bool was_pending_ = false;
  bool raised_ = false;
};

}  // namespace

write_result write_stdout(std::string_view bytes) noexcept {
  const int saved_errno = errno;
  write_result result;
  {
    sigpipe_blocked guard;
    result = write_all(bytes, [&](const char* data, std::size_t size) {
      const ssize_t n = ::write(STDOUT_FILENO, data, size);
      if (n >= 0) return write_attempt{write_attempt::outcome::wrote, static_cast<std::size_t>(n)};
      if (errno == EINTR) return write_attempt{write_attempt::outcome::interrupted};
      if (errno == EPIPE) guard.note_broken_pipe();
      return write_attempt{write_attempt::outcome::failed};
    });
  }
  errno = saved_errno;
  return result;
}

}  // namespace platform
