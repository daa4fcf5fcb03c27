#include "input/menu_texts.h"

#include <emmintrin.h>

#include "core/text.h"

namespace zv {
namespace {

// The text's first units, up to the first that needs a closer look (a NUL, a TAB, a
// '&', a '/', or one beyond ASCII), copied as their own bytes, eight units at a time;
// the number of units so done. The last eight units read may reach past the text into
// the rest of the buffer, but only the text's own units decide where to stop.
UINT copy_plain_ascii(const wchar_t* buffer, UINT units, char* bytes) {
  const __m128i zero = _mm_setzero_si128(), tab = _mm_set1_epi16(L'\t');
  const __m128i amp = _mm_set1_epi16(L'&'), solidus = _mm_set1_epi16(L'/');
  UINT i = 0;
  for (; i < units; i += 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer + i));
    __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, zero), _mm_cmpeq_epi16(v, tab)),
                                   _mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, solidus)));
    // The eight units narrowed to bytes with unsigned saturation: a unit from 0x80 to
    // 0x7FFF becomes a byte of 0x80 or more (its top bit set); a unit from 0x8000 on is
    // negative as a signed 16-bit number and narrows to 0, so it is caught by the
    // signed comparison with zero instead.
    __m128i narrow = _mm_packus_epi16(v, v);
    unsigned in_text = units - i < 8 ? units - i : 8;
    // _mm_movemask_epi8 gives a bit per byte: two bits for each unit of a 16-bit
    // comparison, one for each byte of the narrowed copy.
    unsigned unit_bits = (1u << (2 * in_text)) - 1, byte_bits = (1u << in_text) - 1;
    unsigned special_units = _mm_movemask_epi8(special) | _mm_movemask_epi8(_mm_cmplt_epi16(v, zero));
    unsigned stop = (special_units & unit_bits) | (_mm_movemask_epi8(narrow) & byte_bits);
    if (stop != 0) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + i), narrow);
  }
  return i > units ? units : i;
}

}  // namespace

bool read_path_item(HMENU menu, int position, wchar_t (&buffer)[kMenuTextUnits],
                    char (&bytes)[kMenuTextBytes], PathItem& item) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING | MIIM_ID | MIIM_SUBMENU;
  info.dwTypeData = buffer;
  info.cch = kMenuTextUnits;
  buffer[0] = L'\0';
  if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) || info.cch == 0) return false;
  item.sub = info.hSubMenu;
  item.value = info.wID;
  if (item.sub != nullptr) {
    if (IsMenu(item.sub) != 1) return false;
    item.value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.sub));
  } else if (info.wID == 0xFFFFFFFF) {
    return false;
  }
  // The text was cut to the buffer, whatever length the call reports.
  UINT units = info.cch < kMenuTextUnits ? info.cch : kMenuTextUnits;
  UINT i = copy_plain_ascii(buffer, units, bytes);
  // From the first unit that needs a look on, one at a time: the '&'s are dropped in
  // place, and the text ends at a NUL or a TAB.
  UINT kept = i;
  unsigned above_ascii = 0;
  bool slash = false;
  for (; i < units; ++i) {
    wchar_t unit = buffer[i];
    if (unit == L'\0' || unit == L'\t') break;
    buffer[kept] = unit;
    bytes[kept] = static_cast<char>(unit);
    above_ascii |= static_cast<unsigned>(unit) & ~0x7Fu;
    slash |= unit == L'/';
    kept += unit != L'&';
  }
  item.text = std::wstring_view(buffer, kept);
  // ASCII (the usual case) is its own UTF-8, already in `bytes`.
  item.bytes = above_ascii == 0 ? std::string_view(bytes, kept)
                                : std::string_view(bytes, put_utf8_units(buffer, kept, bytes));
  item.has_slash = slash;
  return true;
}

}  // namespace zv
