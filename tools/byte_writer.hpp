// Little-endian fields appended to a byte buffer, as the Windows picture formats store them.
#pragma once

#include <cstdint>
#include <vector>

namespace tools {

inline void PutU8(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
}

inline void PutU16(std::vector<std::uint8_t>& out, unsigned value) {
  PutU8(out, value & 0xFFU);
  PutU8(out, (value >> 8U) & 0xFFU);
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFFU);
  PutU16(out, value >> 16U);
}

}  // namespace tools
