// Redirecting file descriptor 2 to an unnamed temporary file and reading it back.
#include "desktop/stderr_capture.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace platform {

StderrCapture::StderrCapture() {
  // An unnamed file in /tmp: nothing to clean up, and a writer never blocks on it as on a full pipe.
  file_ = open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (file_ < 0) {
    return;
  }
  std::fflush(stderr);
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
    Restore();
  }
}

StderrCapture::~StderrCapture() {
  Restore();
}

std::string StderrCapture::Restore() {
  std::string text;
  if (saved_ >= 0) {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  if (file_ >= 0) {
    std::array<char, 4096> buffer{};
    ssize_t got = 0;
    off_t at = 0;
    while ((got = pread(file_, buffer.data(), buffer.size(), at)) > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(got));
      at += got;
    }
    close(file_);
    file_ = -1;
  }
  return text;
}

std::string StderrCapture::Take() {
  std::string joined;
  const std::string text = Restore();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    if (end > start) {
      joined.append(joined.empty() ? "" : "; ").append(text, start, end - start);
    }
    start = end + 1;
  }
  return joined;
}

void StderrCapture::PassOn() {
  const std::string text = Restore();
  if (!text.empty()) {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

}  // namespace platform
