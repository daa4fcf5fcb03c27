#include "layout/caption_search.h"

#include <shlwapi.h>

#include <new>

#include "core/values.h"
#include "host/window_queries.h"

namespace zv {
namespace {

struct CaptionSearch {
  bool full_match;
  bool case_sensitive;
  const wchar_t* pattern;
  HWND found;
};

// A full match compares whole captions; a partial one looks for the pattern inside the
// window's caption. An empty pattern is part of no caption: a partial search for
// nothing would otherwise answer whichever window comes first.
bool caption_matches(const wchar_t* caption, const CaptionSearch& search) {
  if (search.full_match) {
    return (search.case_sensitive ? StrCmpW(caption, search.pattern)
                                  : StrCmpIW(caption, search.pattern)) == 0;
  }
  if (search.pattern[0] == L'\0') return false;
  return (search.case_sensitive ? StrStrW(caption, search.pattern)
                                : StrStrIW(caption, search.pattern)) != nullptr;
}

// No Ruby and no C++ exception here: the callback runs inside EnumWindows. A caption
// too long to get memory for is not read and does not match.
BOOL CALLBACK find_caption(HWND window, LPARAM data) {
  CaptionSearch& search = *reinterpret_cast<CaptionSearch*>(data);
  if (!is_host_process_window(window)) return TRUE;
  int units = GetWindowTextLengthW(window) + 1;
  std::unique_ptr<wchar_t[]> caption(new (std::nothrow) wchar_t[units]);
  if (!caption) return TRUE;
  caption[0] = L'\0';
  GetWindowTextW(window, caption.get(), units);
  if (!caption_matches(caption.get(), search)) return TRUE;
  search.found = window;
  return FALSE;
}

// find_window_by_caption(caption, full_match = true, case_sensitive = true)
VALUE sketchup_find_window_by_caption(int argc, VALUE* argv, VALUE) {
  check_argument_count(argc, Error::expected_1_to_3_arguments);
  wchar_t* text = from_ruby_string(argv[0]);  // the only argument that can raise
  bool full_match = argc < 2 || to_bool(argv[1]);
  bool case_sensitive = argc < 3 || to_bool(argv[2]);
  HWND found = nullptr;
  {
    WideText pattern(text);
    CaptionSearch search{full_match, case_sensitive, pattern.get(), nullptr};
    EnumWindows(find_caption, reinterpret_cast<LPARAM>(&search));
    found = search.found;
  }
  return from_handle(found);
}

}  // namespace

void define_caption_search_functions(VALUE sketchup) {
  rb_define_module_function(sketchup, "find_window_by_caption",
                            RUBY_METHOD_FUNC(sketchup_find_window_by_caption), -1);
}

}  // namespace zv
