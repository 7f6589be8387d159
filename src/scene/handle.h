#pragma once
#include <cstdint>

// Handles into the platform's two tables: scene objects and widgets. Each table has its own
// handle type, so a widget can never be passed where a scene object is meant or the other way
// round. A handle is a slot of its table and the table's epoch when it was made: a reload
// starts the slots at 0 again under the next epoch, so a handle kept across a reload names no
// object of the new scene and the checks refuse it. A handle is not a number; `Index` gives
// its slot for indexing, and only its table makes one from a slot.
//
// Slot and epoch share one 32-bit word, so a handle costs what an int does (in WebAssembly a
// two-field struct would travel through memory at every call). The epoch counts reloads
// modulo 4096: a handle kept across exactly 4096 reloads would pass, which no game does.
namespace scene {

template <class Table>
class Id {
 public:
  static constexpr int kSlotBits = 20;
  static constexpr std::uint32_t kSlotMask = (1U << kSlotBits) - 1;
  // Slots run below kSlotMask, which stands for none.
  static constexpr std::int32_t kSlots = static_cast<std::int32_t>(kSlotMask);
  static constexpr std::uint32_t kEpochs = 1U << (32 - kSlotBits);

  constexpr Id() = default;
  constexpr Id(std::int32_t index, std::uint32_t epoch)
      : bits_(((epoch % kEpochs) << kSlotBits) | (static_cast<std::uint32_t>(index) & kSlotMask)) {}
  // -1 for none.
  constexpr std::int32_t Index() const {
    const std::uint32_t slot = bits_ & kSlotMask;
    return slot == kSlotMask ? -1 : static_cast<std::int32_t>(slot);
  }
  constexpr std::uint32_t Epoch() const { return bits_ >> kSlotBits; }
  friend constexpr bool operator==(Id, Id) = default;

 private:
  std::uint32_t bits_ = ~0U;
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
