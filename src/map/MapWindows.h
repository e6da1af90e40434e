#pragma once
// Makes the day map known to the symbol library, the window manager and the
// click routing table (its notice's buttons).
namespace daymap {

void registerMapClasses();

}  // namespace daymap
