#pragma once
// Registers the windows of the application shell (the fade cover) with the
// window registry.
#include <string>

namespace shell {

void registerShellWindows(const std::string& assetDir);

}  // namespace shell
