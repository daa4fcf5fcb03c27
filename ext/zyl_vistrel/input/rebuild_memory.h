// The memory a rebuild of the shortcut map starts with.
#pragma once

#include <cstddef>
#include <memory>

namespace zv {

// A host's texts, paths and tokens fit in the first block (some 70 KB for 500
// shortcuts); a larger host's rebuild takes more from the heap through its pool.
const size_t kRebuildBlockBytes = 256 * 1024;

// The first block of a rebuild's pool. One block is kept from one rebuild to the next:
// a block of this size taken from the heap and given back each time is mapped and
// unmapped by the system, a system call and fresh pages per rebuild. A rebuild that Ruby
// code starts while another is under way (from a dictionary's own method) finds the
// kept block in use and takes a block of its own from the heap; only the holder of the
// kept block gives it back, so however rebuilds nest, no two of them share it.
class RebuildBlock {
 public:
  RebuildBlock();
  ~RebuildBlock();
  RebuildBlock(const RebuildBlock&) = delete;
  RebuildBlock& operator=(const RebuildBlock&) = delete;

  void* memory() const;

 private:
  bool kept_;  // this rebuild holds the kept block
  std::unique_ptr<char[]> own_;
};

}  // namespace zv
