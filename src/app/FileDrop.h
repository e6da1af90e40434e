#pragma once
// A file dropped on the game's window (SDL's SDL_DROPFILE): the options'
// import confirmation asks whether it replaces the player's progress. Takes
// the event's text and frees it, as SDL asks.
//
//   case SDL_DROPFILE: app::takeDroppedFile(e.drop.file); break;
namespace app {

void takeDroppedFile(char* file);

}  // namespace app
