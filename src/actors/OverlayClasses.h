#pragma once
// Registers the day overlays' clip classes with the symbol library.
namespace actors {

void registerOverlayClasses();

}  // namespace actors
