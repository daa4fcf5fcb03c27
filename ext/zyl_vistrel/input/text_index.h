// A set of texts (bytes), each in a scope (a number its owner gives: texts are told apart
// by both) and with the index its owner gave it: open addressing over a power of two of
// slots, at most three quarters of them used, the texts copied in when new, all in a
// memory pool. The shortcut map's rebuild asks it a few thousand times with short texts
// (steps of menu paths, key names), where a node-based hash map's division and pointer
// chasing cost more than the hashing.
//
// Texts are read as words of eight bytes, the last one filled up with zeros; each copy
// is kept so filled. A slot holds its text's first word with the rest of what tells
// texts apart, so that a text of eight bytes or fewer (most key names and menu titles)
// is found without reading its copy, and a longer one with one read of it. A caller
// whose text lies in a buffer with at least seven bytes to spare after it says so
// (find_with_room), and its last word is read in one load, right where a copy loop of
// eight bytes at a time has just written it.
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
  uint32_t find(uint32_t scope, std::string_view text) const { return find_as<false>(scope, text); }

  // The same, for a text followed by at least seven more bytes of its buffer.
  uint32_t find_with_room(uint32_t scope, std::string_view text) const { return find_as<true>(scope, text); }

  // The text's entry; a new text gets `index` (the entry says it is new by having it).
  // Inlined: the rebuild calls it for every step and token of every shortcut.
  __attribute__((always_inline)) Entry insert(uint32_t scope, std::string_view text, uint32_t index) {
    if ((size_ + 1) * 4 > capacity_ * 3) grow_to(capacity_ == 0 ? 16 : capacity_ * 2);
    Key key = key_of<false>(scope, text);
    for (size_t i = key.hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
      Slot& slot = slots_[i];
      if (slot.data == nullptr) {
        // The copy is filled up to whole words: one at least, so that an empty text's
        // slot is taken too.
        size_t words = text.size() > 8 ? (text.size() + 7) / 8 : 1;
        char* copy = static_cast<char*>(pool_->allocate(8 * words, alignof(uint64_t)));
        memset(copy + 8 * (words - 1), 0, 8);
        memcpy(copy, text.data(), text.size());
        slot = {key.head, copy, index, scope, static_cast<uint32_t>(text.size()), key.hash};
        ++size_;
        return {index, std::string_view(copy, text.size())};
      }
      if (is<false>(slot, key, scope, text)) return {slot.index, std::string_view(slot.data, text.size())};
    }
  }

  size_t size() const { return size_; }

 private:
  // Thirty-two bytes: all that tells texts apart, and the copy for a text's further
  // words.
  struct Slot {
    uint64_t head;     // the text's first word
    const char* data;  // the copy; null: a free slot
    uint32_t index;
    uint32_t scope;
    uint32_t length;
    uint32_t hash;
  };
  struct Key {
    uint64_t head;
    uint32_t hash;
  };

  template <bool kRoom>
  uint32_t find_as(uint32_t scope, std::string_view text) const {
    if (capacity_ == 0) return kNone;
    Key key = key_of<kRoom>(scope, text);
    for (size_t i = key.hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
      const Slot& slot = slots_[i];
      if (slot.data == nullptr) return kNone;
      if (is<kRoom>(slot, key, scope, text)) return slot.index;
    }
  }

  template <bool kRoom>
  static bool is(const Slot& slot, const Key& key, uint32_t scope, std::string_view text) {
    return slot.hash == key.hash && slot.head == key.head && slot.length == text.size() && slot.scope == scope &&
           (text.size() <= 8 || matches<kRoom>(slot.data, text));
  }

  static uint64_t load8(const char* bytes) {
    uint64_t word;
    memcpy(&word, bytes, sizeof word);
    return word;
  }

  // The text's last `n` bytes (0 < n < 8) from `at` on, filled up with zeros. With room
  // after them, one load; else loads that stay inside the text.
  template <bool kRoom>
  static uint64_t last_word(std::string_view text, size_t at, size_t n) {
    const char* bytes = text.data() + at;
    if (kRoom) return load8(bytes) & (~uint64_t{0} >> (64 - 8 * n));
    if (text.size() >= 8) return load8(text.data() + text.size() - 8) >> (64 - 8 * n);
    if (n >= 4) {
      uint32_t low, high;
      memcpy(&low, bytes, sizeof low);
      memcpy(&high, bytes + n - 4, sizeof high);
      return low | ((uint64_t{high} >> (32 - 8 * (n - 4))) << 32);
    }
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    return b[0] | (n > 1 ? uint64_t{b[1]} << 8 : 0) | (n > 2 ? uint64_t{b[2]} << 16 : 0);
  }

  // A copy against a text of more than eight bytes, a word at a time after the first
  // (the slot's).
  template <bool kRoom>
  static bool matches(const char* copy, std::string_view text) {
    size_t n = text.size(), i = 8;
    for (; i + 8 <= n; i += 8) {
      if (load8(copy + i) != load8(text.data() + i)) return false;
    }
    return i == n || load8(copy + i) == last_word<kRoom>(text, i, n - i);
  }

  // The text's first word, and its hash: the words, each multiplied in and folded, after
  // the length; the scope comes in last, so that the text's part does not wait for a
  // scope still being looked up (a path's next step is under the step before).
  template <bool kRoom>
  static Key key_of(uint32_t scope, std::string_view text) {
    const uint64_t k = 0x9E3779B97F4A7C15ull;
    size_t n = text.size(), i = 8;
    uint64_t head = n >= 8 ? load8(text.data()) : n > 0 ? last_word<kRoom>(text, 0, n) : 0;
    uint64_t h = ((n + 1) * k ^ head) * k;
    h ^= h >> 29;
    for (; i + 8 <= n; i += 8) {
      h = (h ^ load8(text.data() + i)) * k;
      h ^= h >> 29;
    }
    if (i < n) h = (h ^ last_word<kRoom>(text, i, n - i)) * k;
    h ^= h >> 32;
    h = h * k ^ uint64_t{scope} * 0xC2B2AE3D27D4EB4Full;
    return {head, static_cast<uint32_t>(h >> 32)};
  }

  // Each text goes where its kept hash says in the larger table.
  void grow_to(size_t capacity) {
    Slot* old = slots_;
    size_t old_capacity = capacity_;
    slots_ = static_cast<Slot*>(pool_->allocate(capacity * sizeof(Slot), alignof(Slot)));
    memset(static_cast<void*>(slots_), 0, capacity * sizeof(Slot));
    capacity_ = capacity;
    for (size_t j = 0; j < old_capacity; ++j) {
      if (old[j].data == nullptr) continue;
      for (size_t i = old[j].hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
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
