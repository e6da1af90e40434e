#pragma once
// Registers the salon day's clip classes (the screen, its stations and
// employees) with the symbol library, the window "GameStep3", and the rows of
// its buttons with the click routing table.
namespace day {

void registerDayClasses();

}  // namespace day
