// What every services test shares: the host bridge, the screen, and the writable and resource folders of the run.
#pragma once

#include <string>

#include "fake_screen.h"
#include "test_agent.h"

namespace services_test {

TestAgent& Agent();
FakeScreen& Screen();
// Full paths of the run's writable folder and resource folder, each ending in '/'.
std::string WritableFolder();
std::string ResourceFolder();
// Writes a file whole.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace services_test
