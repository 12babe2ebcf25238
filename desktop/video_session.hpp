// SDL's video subsystem for as long as this lives, on a driver that really shows windows.
#pragma once

namespace platform {

class VideoSession {
 public:
  // Sets the drawing hints (everything composed on the CPU, no GPU driver), starts the video
  // subsystem alone (anything more turns SDL's event wait into polling) and refuses a driver that
  // shows nothing: std::runtime_error "cannot open a window: ..." naming why.
  VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
  VideoSession(VideoSession&&) = delete;
  VideoSession& operator=(VideoSession&&) = delete;
  ~VideoSession();
};

}  // namespace platform
