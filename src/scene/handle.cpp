/*
 * Prints a handle fault to stderr and aborts, so no caller continues past it.
 */
#include "scene/handle.h"

#include <cstdio>
#include <cstdlib>

namespace scene {

void HandleFault(const char* table, const char* fault, std::int32_t handle) {
  std::fprintf(stderr, "%s handle %d: %s\n", table, static_cast<int>(handle), fault);
  std::abort();
}

}  // namespace scene
