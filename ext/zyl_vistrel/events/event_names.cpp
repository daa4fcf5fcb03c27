#include "events/event_names.h"

namespace zv {
namespace {

// What every row must hold: a method name "swp_…" exactly when the event is
// consumable ("swo_…" otherwise), and no more arguments than a delivery carries.
constexpr bool starts_with(const char* text, const char* prefix) {
  return *prefix == '\0' || (*text == *prefix && starts_with(text + 1, prefix + 1));
}

constexpr bool named_for_consuming(const char* method, bool consumable) {
  return consumable ? starts_with(method, "swp_") : starts_with(method, "swo_");
}

constexpr int count_names(const char* names) {
  int count = 0;
  bool in_name = false;
  for (; *names != '\0'; ++names) {
    bool space = *names == ' ';
    if (!space && !in_name) ++count;
    in_name = !space;
  }
  return count;
}

#define ZV_EVENT_CHECK(enumerator, method, consumable, audience, arguments)                   \
  static_assert(named_for_consuming(method, consumable),                                     \
                #enumerator ": a \"swp_\" name exactly when the event is consumable");      \
  static_assert(count_names(arguments) <= kMaxEventArguments, #enumerator ": too many arguments");
ZV_EVENTS(ZV_EVENT_CHECK)
#undef ZV_EVENT_CHECK

}  // namespace

#define ZV_EVENT_ROW(enumerator, method, consumable, audience, arguments) \
  {#enumerator, method, consumable, Audience::audience, arguments},
const EventRow kEventRows[static_cast<size_t>(Event::count)] = {ZV_EVENTS(ZV_EVENT_ROW)};
#undef ZV_EVENT_ROW

ID event_ids[static_cast<size_t>(Event::count)];

void intern_event_names() {
  for (size_t i = 0; i < static_cast<size_t>(Event::count); ++i) {
    event_ids[i] = rb_intern(kEventRows[i].method);
  }
}

}  // namespace zv
