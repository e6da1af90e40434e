/*
 * Copies the path before freeing SDL's text, then offers the copy for import.
 */
#include "app/FileDrop.h"

#include <SDL.h>

#include <string>

#include "ui/OptionsWindow.h"

namespace app {

void takeDroppedFile(char* file) {
    if (!file) return;
    const std::string path = file;
    SDL_free(file);
    ui::OptionsWindow::offerImport(path);
}

}  // namespace app
