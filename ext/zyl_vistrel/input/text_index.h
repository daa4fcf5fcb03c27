// A set of texts (bytes), each in a scope (a number its owner gives: texts are told apart
// by both) and with the index its owner gave it: open addressing over a power of two of
// slots, at most three quarters of them used, the texts copied in when new, all in a memory pool. The shortcut map's rebuild
// asks it a few thousand times with short texts (steps of menu paths, key names), where
// a node-based hash map's division and pointer chasing cost more than the hashing.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string_view>

namespace zv {

class TextIndex {
 public:
  static const uint32_t kNone = 0xFFFFFFFF;

  struct Entry {
    uint32_t index;
    std::string_view text;  // the index's own copy
  };

  explicit TextIndex(std::pmr::memory_resource* pool) : pool_(pool) {}

  // Room for `count` texts without growing.
  void reserve(size_t count) {
    size_t wanted = 16;
    while (wanted * 3 < count * 4) wanted *= 2;
    if (wanted > capacity_) grow_to(wanted);
  }

  // The text's index, or kNone.
  uint32_t find(uint32_t scope, std::string_view text) const {
    if (capacity_ == 0) return kNone;
    uint32_t hash = hash_of(scope, text);
    for (size_t i = hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
      const Slot& slot = slots_[i];
      if (slot.data == nullptr) return kNone;
      if (is(slot, hash, scope, text)) return slot.index;
    }
  }

  // The text's entry; a new text gets `index` (the entry says it is new by having it).
  Entry insert(uint32_t scope, std::string_view text, uint32_t index) {
    if ((size_ + 1) * 4 > capacity_ * 3) grow_to(capacity_ == 0 ? 16 : capacity_ * 2);
    uint32_t hash = hash_of(scope, text);
    for (size_t i = hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
      Slot& slot = slots_[i];
      if (slot.data == nullptr) {
        // The copy comes after its scope and length.
        char* copy = static_cast<char*>(pool_->allocate(sizeof(Header) + text.size() + 1, alignof(Header)));
        Header header = {scope, static_cast<uint32_t>(text.size())};
        memcpy(copy, &header, sizeof header);
        copy += sizeof header;
        memcpy(copy, text.data(), text.size());
        slot = {copy, index, short_length(text), static_cast<uint16_t>(hash >> 16)};
        ++size_;
        return {index, std::string_view(copy, text.size())};
      }
      if (is(slot, hash, scope, text)) return {slot.index, std::string_view(slot.data, text.size())};
    }
  }

  size_t size() const { return size_; }

 private:
  // Sixteen bytes, so that a table of a thousand texts stays in the nearest cache; the
  // rest of what tells texts apart is kept before each copy.
  struct Slot {
    const char* data;  // null: a free slot
    uint32_t index;
    uint16_t length;   // the length, or 0xFFFF for 0xFFFF and more
    uint16_t hash;     // the hash's upper half
  };
  struct Header {
    uint32_t scope;
    uint32_t length;
  };

  static uint16_t short_length(std::string_view text) {
    return static_cast<uint16_t>(text.size() < 0xFFFF ? text.size() : 0xFFFF);
  }

  static bool is(const Slot& slot, uint32_t hash, uint32_t scope, std::string_view text) {
    if (slot.hash != static_cast<uint16_t>(hash >> 16) || slot.length != short_length(text)) return false;
    Header header;
    memcpy(&header, slot.data - sizeof header, sizeof header);
    return header.scope == scope && header.length == text.size() && matches(slot.data, text);
  }

  static uint64_t load8(const char* bytes) {
    uint64_t word;
    memcpy(&word, bytes, sizeof word);
    return word;
  }

  // A text of fewer than eight bytes as one word: for each length, different texts give
  // different words (from four bytes on, two loads that overlap cover every byte).
  static uint64_t load_short(const char* bytes, size_t n) {
    if (n >= 4) {
      uint32_t low, high;
      memcpy(&low, bytes, sizeof low);
      memcpy(&high, bytes + n - 4, sizeof high);
      return low | (uint64_t{high} << 32);
    }
    if (n == 0) return 0;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    return (uint64_t{b[0]} << 16) | (uint64_t{b[n >> 1]} << 8) | b[n - 1];
  }

  // Eight bytes a step, the last eight overlapping the step before when the length is
  // no multiple of eight; a short text in one word. The C library's memcmp goes one byte
  // a step.
  static bool matches(const char* a, std::string_view text) {
    const char* b = text.data();
    size_t n = text.size();
    if (n < 8) return load_short(a, n) == load_short(b, n);
    for (size_t i = 0; i + 8 < n; i += 8) {
      if (load8(a + i) != load8(b + i)) return false;
    }
    return load8(a + n - 8) == load8(b + n - 8);
  }

  // The words matches() compares, each multiplied in and folded, after the length; the
  // scope comes in last, so that the text's part does not wait for a scope still being
  // looked up (a path's next step is under the step before).
  static uint32_t hash_of(uint32_t scope, std::string_view text) {
    const uint64_t k = 0x9E3779B97F4A7C15ull;
    const char* bytes = text.data();
    size_t n = text.size();
    uint64_t h = (n + 1) * k;
    if (n < 8) {
      h = (h ^ load_short(bytes, n)) * k;
    } else {
      for (size_t i = 0; i + 8 < n; i += 8) {
        h = (h ^ load8(bytes + i)) * k;
        h ^= h >> 29;
      }
      h = (h ^ load8(bytes + n - 8)) * k;
    }
    h ^= h >> 32;
    h = h * k ^ uint64_t{scope} * 0xC2B2AE3D27D4EB4Full;
    return static_cast<uint32_t>(h >> 32);
  }

  void grow_to(size_t capacity) {
    Slot* old = slots_;
    size_t old_capacity = capacity_;
    slots_ = static_cast<Slot*>(pool_->allocate(capacity * sizeof(Slot), alignof(Slot)));
    memset(static_cast<void*>(slots_), 0, capacity * sizeof(Slot));
    capacity_ = capacity;
    for (size_t j = 0; j < old_capacity; ++j) {
      if (old[j].data == nullptr) continue;
      Header header;
      memcpy(&header, old[j].data - sizeof header, sizeof header);
      uint32_t hash = hash_of(header.scope, std::string_view(old[j].data, header.length));
      for (size_t i = hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
        if (slots_[i].data == nullptr) {
          slots_[i] = old[j];
          break;
        }
      }
    }
  }

  std::pmr::memory_resource* pool_;
  Slot* slots_ = nullptr;
  size_t capacity_ = 0;  // a power of two, or 0
  size_t size_ = 0;
};

}  // namespace zv
