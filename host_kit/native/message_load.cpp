// HostSim::Load: long runs of mixed messages for the memory benchmark, sent from a
// native loop so that the sending itself makes no Ruby objects, and a pass-through
// subclass that another plug-in might put on a window, forgotten with its window.
#include "host_sim.h"

namespace host_sim {
namespace {

// What a message's lParam carries.
enum class Carried { value, rect, window_pos, style };

struct LoadMessage {
  HWND window;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;  // the value, or the WINDOWPOS flags
  Carried carried;
  DWORD old_style;  // for a style change
  DWORD new_style;
};

const long kMaxCycle = 128;

UINT_PTR pointer_sized(VALUE value) { return static_cast<UINT_PTR>(NUM2ULL(value)); }

// [window, msg, wparam, lparam]; lparam an Integer, :rect (the window's rectangle, for
// WM_SIZING and WM_MOVING), [:window_pos, flags] (a WINDOWPOS of the window's place with
// those flags) or [:style, old, new] (a STYLESTRUCT).
LoadMessage read_message(VALUE entry) {
  Check_Type(entry, T_ARRAY);
  if (RARRAY_LEN(entry) != 4) rb_raise(rb_eArgError, "a message is [window, msg, wparam, lparam]");
  LoadMessage m = {window_arg(rb_ary_entry(entry, 0)), to_uint32(rb_ary_entry(entry, 1)),
                   pointer_sized(rb_ary_entry(entry, 2)), 0, Carried::value, 0, 0};
  VALUE lparam = rb_ary_entry(entry, 3);
  if (SYMBOL_P(lparam) && SYM2ID(lparam) == rb_intern("rect")) {
    m.carried = Carried::rect;
  } else if (RB_TYPE_P(lparam, T_ARRAY) && RARRAY_LEN(lparam) >= 2 &&
             rb_ary_entry(lparam, 0) == ID2SYM(rb_intern("window_pos"))) {
    m.carried = Carried::window_pos;
    m.lparam = static_cast<LPARAM>(to_uint32(rb_ary_entry(lparam, 1)));
  } else if (RB_TYPE_P(lparam, T_ARRAY) && RARRAY_LEN(lparam) == 3 &&
             rb_ary_entry(lparam, 0) == ID2SYM(rb_intern("style"))) {
    m.carried = Carried::style;
    m.old_style = to_uint32(rb_ary_entry(lparam, 1));
    m.new_style = to_uint32(rb_ary_entry(lparam, 2));
  } else {
    m.lparam = static_cast<LPARAM>(pointer_sized(lparam));
  }
  return m;
}

void send(const LoadMessage& m) {
  switch (m.carried) {
    case Carried::value:
      SendMessageW(m.window, m.msg, m.wparam, m.lparam);
      break;
    case Carried::rect: {
      RECT r = {};
      GetWindowRect(m.window, &r);
      SendMessageW(m.window, m.msg, m.wparam, reinterpret_cast<LPARAM>(&r));
      break;
    }
    case Carried::window_pos: {
      RECT r = {};
      GetWindowRect(m.window, &r);
      MapWindowPoints(nullptr, GetAncestor(m.window, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
      WINDOWPOS pos = {m.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       static_cast<UINT>(m.lparam)};
      SendMessageW(m.window, m.msg, m.wparam, reinterpret_cast<LPARAM>(&pos));
      break;
    }
    case Carried::style: {
      STYLESTRUCT change = {m.old_style, m.new_style};
      SendMessageW(m.window, m.msg, m.wparam, reinterpret_cast<LPARAM>(&change));
      break;
    }
  }
}

// send_cycle(messages, times) -> the number of messages sent: the whole list, in
// order, `times` times. Everything is read before the first message goes.
VALUE sim_send_cycle(VALUE, VALUE messages, VALUE times) {
  Check_Type(messages, T_ARRAY);
  long count = RARRAY_LEN(messages);
  long rounds = NUM2LONG(times);
  if (count > kMaxCycle) rb_raise(rb_eArgError, "at most %ld messages in a cycle", kMaxCycle);
  LoadMessage cycle[kMaxCycle];
  for (long i = 0; i < count; ++i) cycle[i] = read_message(rb_ary_entry(messages, i));
  for (long round = 0; round < rounds; ++round) {
    for (long i = 0; i < count; ++i) send(cycle[i]);
  }
  return LONG2NUM(count * rounds);
}

// Someone else's subclass, with nothing kept once its window is gone.
LRESULT CALLBACK pass_through_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  return pass_on(pass_through_proc, window, msg, wparam, lparam);
}

// subclass_over(window): puts the pass-through subclass over the window's procedure;
// false when the window has it already.
VALUE sim_subclass_over(VALUE, VALUE window) {
  return from_bool(subclass_window(window_arg(window), pass_through_proc));
}

}  // namespace

void define_message_load(VALUE module) {
  VALUE load = rb_define_module_under(module, "Load");
  rb_define_module_function(load, "send_cycle", RUBY_METHOD_FUNC(sim_send_cycle), 2);
  rb_define_module_function(load, "subclass_over", RUBY_METHOD_FUNC(sim_subclass_over), 1);
}

}  // namespace host_sim
