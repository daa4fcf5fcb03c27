// Finding bytes in short texts eight at a time, as one 64-bit word each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zv {

// Bit 7 of a byte of the result is set where `word` has a zero byte: exactly so for the
// lowest such byte (above it, the borrow may set bits of bytes that are not zero).
inline uint64_t zero_bytes(uint64_t word) {
  const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  return (word - ones) & ~word & highs;
}

// The place of the first byte at or after `from` that is `a` or `b`; the text's size
// when there is none.
inline size_t find_either(std::string_view text, size_t from, char a, char b) {
  const uint64_t ones = 0x0101010101010101ull;
  const uint64_t as = ones * static_cast<unsigned char>(a), bs = ones * static_cast<unsigned char>(b);
  const char* bytes = text.data();
  size_t i = from, size = text.size();
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    memcpy(&word, bytes + i, sizeof word);
    uint64_t hits = zero_bytes(word ^ as) | zero_bytes(word ^ bs);
    if (hits != 0) return i + static_cast<size_t>(__builtin_ctzll(hits) >> 3);
  }
  for (; i < size; ++i) {
    if (bytes[i] == a || bytes[i] == b) return i;
  }
  return size;
}

}  // namespace zv
