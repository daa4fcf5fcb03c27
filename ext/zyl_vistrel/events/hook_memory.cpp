#include "events/hook_memory.h"

#include "events/main_window_hook.h"
#include "events/scenes_tabs_hook.h"
#include "events/shortcut_replay.h"
#include "events/toolbar_container_hook.h"
#include "events/viewport_hook.h"

namespace zv {

void reset_hook_memory() {
  reset_main_window_hook();
  reset_viewport_hook();
  reset_scenes_tabs_hook();
  reset_shortcut_replay();
  reset_toolbar_container_hook();
}

}  // namespace zv
