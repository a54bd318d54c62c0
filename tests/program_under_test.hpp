#pragma once
// What main.cpp defines, as the tests see it. main.cpp has no header of its
// own: it is the whole program.

#include <array>
#include <cstdint>

namespace pointer_table {
constexpr std::int32_t capacity = 10;
extern std::array<const void *, capacity> pointer_array;
extern std::int32_t index;
} // namespace pointer_table

void append_pointer(const void *p);
const void *get_pointer(std::int32_t i);

// The program's main, renamed for the tests.
int run_demonstration();
