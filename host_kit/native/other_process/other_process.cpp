// A second process with top-level windows of known captions, for the tests that must
// tell the host's windows from another program's.
//
//   zyl_other_process.exe [--class=NAME] [--hidden] CAPTION ...
//
// Makes one top-level window per CAPTION, in order; --class and --hidden apply to the
// next CAPTION only. A class the system does not know already (such as "#32770", the
// dialog class) is registered with a plain procedure. Prints each window's handle as a
// decimal number on its own line (0 when the window could not be made), then "ready",
// and runs a message loop until its standard input ends or reads "quit".
#include "../desktop.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

const wchar_t kDefaultClass[] = L"ZvOtherProcessWindow";
DWORD main_thread = 0;

bool ensure_class(const wchar_t* name) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing = {};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, name, &existing)) return true;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

HWND make_window(const wchar_t* class_name, const wchar_t* caption, bool hidden, int index) {
  if (!ensure_class(class_name)) return nullptr;
  bool dialog = wcscmp(class_name, L"#32770") == 0;
  DWORD style = dialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_OVERLAPPEDWINDOW;
  int offset = 20 * index;
  HWND window = CreateWindowExW(0, class_name, caption, style, 120 + offset, 90 + offset, 300, 200,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Shown without taking the activation from the process under test.
  if (window && !hidden) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

// Ends the message loop once standard input ends (the parent closed it or went away)
// or a line says "quit".
DWORD WINAPI watch_input(void*) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  char buffer[256];
  size_t filled = 0;
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(input, buffer + filled, static_cast<DWORD>(sizeof buffer - 1 - filled), &read,
                  nullptr) ||
        read == 0) {
      break;
    }
    filled += read;
    buffer[filled] = '\0';
    if (strstr(buffer, "quit")) break;
    if (filled >= sizeof buffer - 1) filled = 0;
  }
  PostThreadMessageW(main_thread, WM_QUIT, 0, 0);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  main_thread = GetCurrentThreadId();
  host_sim::join_host_desktop();  // the desktop of the host that started it
  const wchar_t* class_name = kDefaultClass;
  bool hidden = false;
  int made = 0;
  for (int i = 1; i < argc; ++i) {
    const wchar_t* arg = argv[i];
    if (wcsncmp(arg, L"--class=", 8) == 0) {
      class_name = arg + 8;
    } else if (wcscmp(arg, L"--hidden") == 0) {
      hidden = true;
    } else {
      HWND window = make_window(class_name, arg, hidden, made++);
      printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
      class_name = kDefaultClass;
      hidden = false;
    }
  }
  printf("ready\n");
  fflush(stdout);

  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here
  HANDLE watcher = CreateThread(nullptr, 0, watch_input, nullptr, 0, nullptr);
  if (watcher == nullptr) return 1;
  CloseHandle(watcher);
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
