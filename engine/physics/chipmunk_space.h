#pragma once
// Creating a Chipmunk space without the library's greeting.
//
// Debian builds Chipmunk with its debug checks on, and that build prints a two-line banner on
// standard output the first time a space is created. Standard output belongs to the program (the
// headless driver writes its results there), so the first creation runs with file descriptor 1
// pointed at /dev/null and restored right after. Later creations print nothing and are not touched.

struct cpSpace;

namespace engine::physics_detail {

cpSpace* newQuietSpace();

}  // namespace engine::physics_detail
