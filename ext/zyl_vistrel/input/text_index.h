// A set of texts (bytes), each under a scope (a number its owner gives: two texts are
// the same entry only when both their bytes and their scopes are equal) and with the
// index its owner gave it when it came in. The shortcut map's rebuild asks it a few
// thousand times with short texts (the steps of menu paths, key names), where a
// node-based hash map's division and pointer chasing cost more than the hashing.
//
// Open addressing over a power of two of slots, probed one after another. At most three
// quarters of the slots are used at any time (insert grows the table before it would
// pass that), so every probe sequence meets a free slot and ends. Each new text is
// copied into the memory pool given at construction; the index never gives memory back
// itself: the pool's owner does, all at once, and the index must not outlive it.
//
// Texts are read as words of eight bytes, the last word of a text filled up with zeros.
// The copies are kept filled so, so a copy is compared a word at a time. A slot holds
// its text's first word beside its length, scope and hash, so that a text of eight
// bytes or fewer (most key names and menu titles) is found without reading its copy,
// and a longer one with one read of the copy per further word.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string_view>

namespace zv {

class TextIndex {
 public:
  // What find answers for a text the index does not hold. No entry has it as its index:
  // callers give indices below it.
  static const uint32_t kNone = 0xFFFFFFFF;

  struct Entry {
    uint32_t index;         // the one given when the text came in
    std::string_view text;  // the index's own copy, as long as the pool lives
  };

  explicit TextIndex(std::pmr::memory_resource* pool) : pool_(pool) {}

  // Room for `count` texts without growing.
  void reserve(size_t count) {
    size_t wanted = 16;
    while (wanted * 3 < count * 4) wanted *= 2;
    if (wanted > capacity_) grow_to(wanted);
  }

  // The index of the text under the scope, or kNone.
  uint32_t find(uint32_t scope, std::string_view text) const {
    if (capacity_ == 0) return kNone;
    Key key = key_of(scope, text);
    for (size_t i = key.hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
      const Slot& slot = slots_[i];
      if (slot.data == nullptr) return kNone;
      if (is(slot, key, scope, text)) return slot.index;
    }
  }

  // The text's entry under the scope. A text the index did not hold comes in with
  // `index` (below kNone); one it held keeps the index it came in with. So the text is
  // new exactly when the returned index is the one given, provided the caller gives
  // each new text an index no earlier text has (the usual way: the count so far).
  // Inlined: the rebuild calls it for every step and token of every shortcut.
  __attribute__((always_inline)) Entry insert(uint32_t scope, std::string_view text, uint32_t index) {
    if ((size_ + 1) * 4 > capacity_ * 3) grow_to(capacity_ == 0 ? 16 : capacity_ * 2);
    Key key = key_of(scope, text);
    for (size_t i = key.hash & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
      Slot& slot = slots_[i];
      if (slot.data == nullptr) {
        // The copy is a whole number of words, one at least, so that an empty text's
        // slot has a copy too (a null copy marks a free slot).
        size_t words = text.size() > 8 ? (text.size() + 7) / 8 : 1;
        char* copy = static_cast<char*>(pool_->allocate(8 * words, alignof(uint64_t)));
        memset(copy + 8 * (words - 1), 0, 8);
        memcpy(copy, text.data(), text.size());
        slot = {key.head, copy, index, scope, static_cast<uint32_t>(text.size()), key.hash};
        ++size_;
        return {index, std::string_view(copy, text.size())};
      }
      if (is(slot, key, scope, text)) return {slot.index, std::string_view(slot.data, text.size())};
    }
  }

  size_t size() const { return size_; }
  // The number of slots: a power of two, or 0 before the first text.
  size_t capacity() const { return capacity_; }

 private:
  // All that tells texts apart, and where the copy is for a text's further words.
  struct Slot {
    uint64_t head;     // the text's first word
    const char* data;  // the copy; null: a free slot
    uint32_t index;
    uint32_t scope;
    uint32_t length;
    uint32_t hash;
  };
  // Kept to 32 bytes: a probe that goes on to the next slots reads few cache lines.
  static_assert(sizeof(Slot) == 32, "a slot is 32 bytes");

  struct Key {
    uint64_t head;
    uint32_t hash;
  };

  static bool is(const Slot& slot, const Key& key, uint32_t scope, std::string_view text) {
    return slot.hash == key.hash && slot.head == key.head && slot.length == text.size() && slot.scope == scope &&
           (text.size() <= 8 || matches(slot.data, text));
  }

  static uint64_t load8(const char* bytes) {
    uint64_t word;
    memcpy(&word, bytes, sizeof word);
    return word;
  }

  // The `n` bytes (0 < n < 8) of the text from `at` on, as the low bytes of a word whose
  // other bytes are zero. Every load stays inside the text: from a text of eight bytes
  // or more, one load of its last eight, shifted; from a shorter one, two overlapping
  // loads of four bytes, or the bytes one by one.
  static uint64_t last_word(std::string_view text, size_t at, size_t n) {
    const char* bytes = text.data() + at;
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

  // Whether a copy holds the text, for a text of more than eight bytes whose first word
  // already matched the slot's: the further words one at a time.
  static bool matches(const char* copy, std::string_view text) {
    size_t n = text.size(), i = 8;
    for (; i + 8 <= n; i += 8) {
      if (load8(copy + i) != load8(text.data() + i)) return false;
    }
    return i == n || load8(copy + i) == last_word(text, i, n - i);
  }

  // The text's first word, and its hash: the length, then each word, multiplied in and
  // folded. The scope is mixed in last, so that hashing the text does not wait for a
  // scope still being looked up (a path's next step is under the step before).
  static Key key_of(uint32_t scope, std::string_view text) {
    const uint64_t k = 0x9E3779B97F4A7C15ull;
    size_t n = text.size(), i = 8;
    uint64_t head = n >= 8 ? load8(text.data()) : n > 0 ? last_word(text, 0, n) : 0;
    uint64_t h = ((n + 1) * k ^ head) * k;
    h ^= h >> 29;
    for (; i + 8 <= n; i += 8) {
      h = (h ^ load8(text.data() + i)) * k;
      h ^= h >> 29;
    }
    if (i < n) h = (h ^ last_word(text, i, n - i)) * k;
    h ^= h >> 32;
    h = h * k ^ uint64_t{scope} * 0xC2B2AE3D27D4EB4Full;
    return {head, static_cast<uint32_t>(h >> 32)};
  }

  // A larger table, each text put where its kept hash says. The old table stays in the
  // pool until the pool goes.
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
  size_t size_ = 0;      // used slots; size_ * 4 <= capacity_ * 3
};

}  // namespace zv
