#pragma once
// Registers the salon day's clip classes (the screen, its stations and
// employees) with the symbol library and the window "GameStep3".
namespace day {

void registerDayClasses();

}  // namespace day
