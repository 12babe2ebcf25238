// Shared-memory captures of a window.
#include "bench/shm_capture.hpp"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <stdexcept>

namespace vantorel_bench {
namespace {

// The unused top byte of a 32-bit pixel may hold anything.
constexpr std::uint32_t kColourBits = 0xFFFFFFU;

}  // namespace

// The destructor does not run when a constructor throws, so each failure below has to release what
// was acquired up to that point.
ShmCapture::ShmCapture(Display* display, int width, int height)
    : display_(display), width_(width), height_(height) {
  if (XShmQueryExtension(display) == 0) {
    throw std::runtime_error("the X server offers no MIT-SHM");
  }
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  image_ = XShmCreateImage(display, visual, static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                           nullptr, &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // Row reads the image as an array of 32-bit values and the callers compare them as 0xRRGGBB, so
  // any other pixel size or colour order is refused here.
  if (image_ == nullptr || image_->bits_per_pixel != 32 || image_->red_mask != 0xFF0000UL ||
      image_->green_mask != 0xFF00UL || image_->blue_mask != 0xFFUL) {
    if (image_ != nullptr) {
      XDestroyImage(image_);
    }
    throw std::runtime_error("the X screen is not 32-bit 0xRRGGBB true colour");
  }
  // Sized by the image's own row length, which may include padding: 45 rows of 924 bytes take
  // 41,580 bytes.
  segment_.shmid =
      shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height),
             IPC_CREAT | 0600);
  if (segment_.shmid < 0) {
    XDestroyImage(image_);
    throw std::runtime_error("cannot make a shared-memory segment");
  }
  // Attached before the removal mark below, because this attachment is what keeps the marked
  // segment alive until the X server attaches too.
  void* memory = shmat(segment_.shmid, nullptr, 0);
  // Marked for removal now: it goes when both sides have detached, also if the bench dies.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (reinterpret_cast<std::intptr_t>(memory) == -1) {  // shmat's failure value
    XDestroyImage(image_);
    throw std::runtime_error("cannot attach a shared-memory segment");
  }
  segment_.shmaddr = image_->data = static_cast<char*>(memory);
  // The server writes the captured pixels into the segment, so it needs more than read access.
  segment_.readOnly = False;
  if (XShmAttach(display, &segment_) == 0) {
    shmdt(segment_.shmaddr);
    XDestroyImage(image_);
    throw std::runtime_error("the X server cannot attach the shared memory");
  }
  // XShmAttach only queues its request; this waits until the server has handled it, so the segment
  // is attached before the first Grab.
  XSync(display, False);
}

// Undoes the constructor in reverse: the server lets go first, and the sync makes sure it has done
// so before the memory is unmapped here. The display must still be open at this point.
ShmCapture::~ShmCapture() {
  XShmDetach(display_, &segment_);
  XSync(display_, False);
  shmdt(segment_.shmaddr);
  // The memory is already unmapped, so the image must not keep a pointer to it when it is
  // destroyed.
  image_->data = nullptr;
  XDestroyImage(image_);
}

// Waits for the server's reply, so the pixels are in place on return. Each grab overwrites the
// same buffer, including what spans from Row point to; Pixels gives a copy that outlasts it.
bool ShmCapture::Grab(Window window, int x, int y) {
  return XShmGetImage(display_, window, image_, x, y, AllPlanes) != 0;
}

// Steps by bytes_per_line rather than by width, so padded rows are found correctly. `y` is not
// checked and must lie in 0 to height - 1.
std::span<const std::uint32_t> ShmCapture::Row(int y) const {
  const auto* row = reinterpret_cast<const std::uint32_t*>(image_->data + static_cast<std::ptrdiff_t>(y) *
                                                                              image_->bytes_per_line);
  return {row, static_cast<std::size_t>(width_)};
}

std::vector<std::uint32_t> ShmCapture::Pixels() const {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (const std::uint32_t pixel : Row(y)) {
      // Shows masks in the same way, so a copy taken here matches a later capture of the same
      // picture whatever the top bytes hold: 0xFF112233 is stored as 0x112233.
      pixels.push_back(pixel & kColourBits);
    }
  }
  return pixels;
}

bool ShmCapture::Shows(std::span<const std::uint32_t> pixels) const {
  // The loop below advances through `pixels` without a bounds check, so it relies on this exact
  // size. A picture of another size counts as different.
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    return false;
  }
  auto expected = pixels.begin();
  for (int y = 0; y < height_; ++y) {
    for (const std::uint32_t pixel : Row(y)) {
      if ((pixel & kColourBits) != *expected++) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace vantorel_bench
