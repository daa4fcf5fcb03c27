// What the hooks remember between messages. Each hook keeps its own memory as statics
// of its own file (the main window's menu, the pointer over the viewport, a vetoed tab
// press, the containers' last states and pending fill checks), readable elsewhere only
// through a function of its header; host/host_state.h holds only what more than one
// file reads. The start-up resets all of it through the one call below.
#pragma once

namespace zv {

// After discovery, before the hooks go in: each hook's memory as the windows found
// stand.
void reset_hook_memory();

}  // namespace zv
