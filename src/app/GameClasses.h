#pragma once
// Every class the game's layouts may name, registered with the symbol
// library in one place, so that the game's start and the layout validator
// can never disagree about what a layout's "class" may be.
namespace app {

void registerGameClasses();

}  // namespace app
