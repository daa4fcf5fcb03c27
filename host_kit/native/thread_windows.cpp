// Windows of a second thread of the host's process, as plug-ins' dialogs, other
// plug-ins' windows and the host's own worker windows are. Each has a thread of its own
// with a message loop; the tests ask that thread to send messages to its own window or
// to call a window procedure, and wait for it. The thread records what reaches its
// window's own procedure (the simulator's other logs belong to the Ruby thread).
#include "desktop.h"
#include "host_sim.h"

#include <memory>

namespace host_sim {
namespace {

// Asks the window's thread to do one thing (posted to the thread, answered by event).
const UINT WM_APP_RUN = WM_APP + 0x51;
const DWORD kWaitMs = 5000;

struct Request {
  WNDPROC procedure;  // null: SendMessageW to the thread's window
  HWND target;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
  RECT rect;          // lparam points here when `with_rect`
  bool with_rect;
  LRESULT result;
};

struct ThreadWindow {
  HANDLE thread = nullptr;
  DWORD thread_id = 0;
  HWND window = nullptr;
  HANDLE done = nullptr;  // set when the window exists, and after each request
  CRITICAL_SECTION lock;
  std::vector<UINT> received;
};

std::map<HWND, std::unique_ptr<ThreadWindow>> thread_windows;

ThreadWindow* of(HWND window) {
  auto found = thread_windows.find(window);
  return found == thread_windows.end() ? nullptr : found->second.get();
}

LRESULT CALLBACK thread_window_proc(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  ThreadWindow* t = reinterpret_cast<ThreadWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (t != nullptr) {
    EnterCriticalSection(&t->lock);
    t->received.push_back(msg);
    LeaveCriticalSection(&t->lock);
  }
  return DefWindowProcW(window, msg, wparam, lparam);
}

void run(Request& r, HWND own) {
  if (r.with_rect) r.lparam = reinterpret_cast<LPARAM>(&r.rect);
  r.result = r.procedure != nullptr ? CallWindowProcW(r.procedure, r.target, r.msg, r.wparam, r.lparam)
                                    : SendMessageW(own, r.msg, r.wparam, r.lparam);
}

DWORD WINAPI thread_main(LPVOID data) {
  ThreadWindow* t = static_cast<ThreadWindow*>(data);
  join_host_desktop();  // a new thread starts on the process's first desktop
  t->window = CreateWindowExW(0, L"SimThreadWindow", L"thread window", WS_POPUP, 0, 0, 120, 80,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (t->window != nullptr) SetWindowLongPtrW(t->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(t));
  MSG m;
  PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here
  SetEvent(t->done);
  if (t->window == nullptr) return 1;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    if (m.hwnd == nullptr && m.message == WM_APP_RUN) {
      Request* r = reinterpret_cast<Request*>(m.lParam);
      if (r != nullptr) {
        run(*r, t->window);
      } else {
        DestroyWindow(t->window);
        SetEvent(t->done);
        return 0;
      }
      SetEvent(t->done);
      continue;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return 0;
}

// Posts the request (null: destroy the window and end) and waits for it, handling
// what the thread sends to this thread's windows meanwhile (a procedure it calls may
// move them). False when the thread is gone or did not answer in time.
bool ask(ThreadWindow& t, Request* r) {
  ResetEvent(t.done);
  if (!PostThreadMessageW(t.thread_id, WM_APP_RUN, 0, reinterpret_cast<LPARAM>(r))) return false;
  ULONGLONG deadline = GetTickCount64() + kWaitMs;
  for (;;) {
    ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    DWORD woke = MsgWaitForMultipleObjects(1, &t.done, FALSE, static_cast<DWORD>(deadline - now),
                                           QS_SENDMESSAGE);
    if (woke == WAIT_OBJECT_0) return true;
    if (woke != WAIT_OBJECT_0 + 1) return false;
    MSG m;
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

// start_thread_window -> the window's handle, on a new thread of its own; nil when none
// could be made.
VALUE sim_start_thread_window(VALUE) {
  ensure_window_class(L"SimThreadWindow", thread_window_proc, 0, nullptr);
  std::unique_ptr<ThreadWindow> t(new ThreadWindow);
  InitializeCriticalSection(&t->lock);
  t->done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  t->thread = CreateThread(nullptr, 0, thread_main, t.get(), 0, &t->thread_id);
  if (t->thread == nullptr || WaitForSingleObject(t->done, kWaitMs) != WAIT_OBJECT_0 ||
      t->window == nullptr) {
    if (t->thread != nullptr) t.release();  // a thread that did not answer may still use it
    return Qnil;
  }
  HWND window = t->window;
  thread_windows[window] = std::move(t);
  return window_value(window);
}

Request* request_args(Request& r, VALUE msg, VALUE wparam, VALUE lparam) {
  r.msg = NUM2UINT(msg);
  r.wparam = static_cast<WPARAM>(NUM2ULL(wparam));
  r.with_rect = lparam == ID2SYM(rb_intern("rect"));
  r.lparam = r.with_rect ? 0 : static_cast<LPARAM>(NUM2LL(lparam));
  r.rect = {10, 20, 110, 220};
  return &r;
}

VALUE answer(ThreadWindow* t, Request& r) {
  if (t == nullptr || !ask(*t, &r)) return Qnil;
  return rb_ll2inum(r.result);
}

// thread_send(window, msg, wparam, lparam) -> what the window's own thread got from
// SendMessageW to it; nil when the thread did not answer. lparam :rect points at a RECT.
VALUE sim_thread_send(VALUE, VALUE window, VALUE msg, VALUE wparam, VALUE lparam) {
  Request r = {};
  request_args(r, msg, wparam, lparam);
  return answer(of(window_arg(window)), r);
}

// thread_call_window_proc(thread_window, procedure, target, msg, wparam, lparam): the
// thread of `thread_window` calls CallWindowProcW(procedure, target, ...) itself.
VALUE sim_thread_call_window_proc(VALUE, VALUE window, VALUE procedure, VALUE target, VALUE msg,
                                 VALUE wparam, VALUE lparam) {
  Request r = {};
  request_args(r, msg, wparam, lparam);
  r.procedure = reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(NUM2ULL(procedure)));
  r.target = window_arg(target);
  return answer(of(window_arg(window)), r);
}

// What reached the thread window's own procedure: [msg, ...].
VALUE sim_thread_messages(VALUE, VALUE window) {
  ThreadWindow* t = of(window_arg(window));
  VALUE result = rb_ary_new();
  if (t == nullptr) return result;
  EnterCriticalSection(&t->lock);
  std::vector<UINT> received = t->received;
  LeaveCriticalSection(&t->lock);
  for (UINT msg : received) rb_ary_push(result, UINT2NUM(msg));
  return result;
}

VALUE sim_thread_alive(VALUE, VALUE window) {
  ThreadWindow* t = of(window_arg(window));
  return t != nullptr && WaitForSingleObject(t->thread, 0) == WAIT_TIMEOUT ? Qtrue : Qfalse;
}

// The thread destroys its window and ends; true when it did.
VALUE sim_end_thread_window(VALUE, VALUE window) {
  ThreadWindow* t = of(window_arg(window));
  if (t == nullptr) return Qfalse;
  bool ended = ask(*t, nullptr) && WaitForSingleObject(t->thread, kWaitMs) == WAIT_OBJECT_0;
  if (!ended) return Qfalse;  // kept: a live thread may still use its record
  CloseHandle(t->thread);
  CloseHandle(t->done);
  DeleteCriticalSection(&t->lock);
  thread_windows.erase(window_arg(window));
  return Qtrue;
}

}  // namespace

void define_thread_windows(VALUE module) {
  rb_define_module_function(module, "start_thread_window", RUBY_METHOD_FUNC(sim_start_thread_window), 0);
  rb_define_module_function(module, "thread_send", RUBY_METHOD_FUNC(sim_thread_send), 4);
  rb_define_module_function(module, "thread_call_window_proc",
                            RUBY_METHOD_FUNC(sim_thread_call_window_proc), 6);
  rb_define_module_function(module, "thread_messages", RUBY_METHOD_FUNC(sim_thread_messages), 1);
  rb_define_module_function(module, "thread_alive?", RUBY_METHOD_FUNC(sim_thread_alive), 1);
  rb_define_module_function(module, "end_thread_window", RUBY_METHOD_FUNC(sim_end_thread_window), 1);
}

}  // namespace host_sim
