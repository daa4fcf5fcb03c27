/*
 * Hands out one static block when it is free, otherwise a heap block freed with its holder.
 */
#include "input/rebuild_memory.h"

namespace zv {
namespace {

// A char array alone guarantees no alignment, which new char[] already gives.
alignas(std::max_align_t) char kept_block[kRebuildBlockBytes];
bool kept_block_in_use = false;

}  // namespace

RebuildBlock::RebuildBlock() : kept_(!kept_block_in_use) {
  if (kept_) kept_block_in_use = true;
  else own_.reset(new char[kRebuildBlockBytes]);
}

RebuildBlock::~RebuildBlock() {
  if (kept_) kept_block_in_use = false;
}

void* RebuildBlock::memory() const { return kept_ ? kept_block : own_.get(); }

}  // namespace zv
