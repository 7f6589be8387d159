#pragma once
#include <cstdint>

// Handles into the platform's two tables: scene objects and widgets. Each table has its own
// handle type, so a widget can never be passed where a scene object is meant or the other way
// round. A handle reads as its number for indexing, but a number becomes a handle only by an
// explicit construction.
namespace scene {

template <class Table>
class Id {
 public:
  constexpr Id() = default;
  constexpr explicit Id(std::int32_t value) : value_(value) {}
  constexpr operator std::int32_t() const { return value_; }
  Id& operator++() {
    ++value_;
    return *this;
  }

 private:
  std::int32_t value_ = -1;
};

struct SceneObjects;
struct WidgetTable;
using Handle = Id<SceneObjects>;
using WidgetHandle = Id<WidgetTable>;
inline constexpr Handle kNone{};
inline constexpr WidgetHandle kNoWidget{};

// Every use of a handle is checked (in range; for a change, alive) in the native and Debug
// builds; a bad one stops the program with the handle and what was asked of it.
#if defined(QUORBEL_HANDLE_CHECKS)
inline constexpr bool kHandleChecks = true;
#else
inline constexpr bool kHandleChecks = false;
#endif
[[noreturn]] void HandleFault(const char* table, const char* fault, std::int32_t handle);

}  // namespace scene
