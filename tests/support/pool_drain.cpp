// Every test program ends with an empty end-of-frame pool: objects a test made and never kept
// are freed before the leak checker looks, exactly as the last frame of a run would free them.
// (ctest runs each test in its own process, so a test that never runs a frame still ends clean.)
#include <gtest/gtest.h>

#include "engine/base/ref.h"

namespace {

class DrainPoolAtExit : public ::testing::Environment {
public:
  void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

const auto* const kDrain = ::testing::AddGlobalTestEnvironment(new DrainPoolAtExit);

}  // namespace
