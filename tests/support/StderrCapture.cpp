#include "support/StderrCapture.h"

#include <unistd.h>

namespace skyhop::testing_support {

StderrCapture::StderrCapture() : file_(std::tmpfile()), saved_(-1) {
  std::fflush(stderr);
  if (file_ != nullptr) {
    saved_ = dup(STDERR_FILENO);
    dup2(fileno(file_), STDERR_FILENO);
  }
}

StderrCapture::~StderrCapture() {
  std::fflush(stderr);
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

std::string StderrCapture::Text() const {
  std::fflush(stderr);
  std::string text;
  if (file_ == nullptr) {
    return text;
  }
  std::rewind(file_);
  char buffer[512];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file_)) {
    text.append(buffer, read);
  }
  return text;
}

}  // namespace skyhop::testing_support
