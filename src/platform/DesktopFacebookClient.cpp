/*
 * Shows the share dialog as a message box that blocks until it is answered, and maps the outcome
 * to a Result. feedDialog() in the base class calls it and delivers that Result later.
 */
#include "platform/DesktopFacebookClient.h"

#include <SDL.h>

namespace platform {

std::string DesktopFacebookClient::clipboardText(const FeedPost& post) {
    return post.name + ": " + post.description + "\n" + post.link;
}

FacebookClient::Result DesktopFacebookClient::runFeedDialog(const FeedPost& post) {
    // Held in a local because box.message points into it while the box is open.
    std::string text = "There is no Facebook client on this computer. \"Share\" copies this post to the "
                       "clipboard, for you to paste wherever you like; nothing is posted.\n\n" +
                       clipboardText(post) + "\n\nPicture: " + post.picture;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Share"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = SDL_GetKeyboardFocus();
    box.title = "Share by clipboard";
    box.message = text.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    // SDL reports -1 when the box is closed without a button, so whatever is not Share's id 1
    // counts as cancelled.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        SDL_Log("share dialog failed: %s", SDL_GetError());
        return Result::Failed;
    }
    if (pressed != 1) return Result::Cancelled;
    // Copied after the answer, so Cancel leaves the clipboard untouched.
    if (SDL_SetClipboardText(clipboardText(post).c_str()) != 0) {
        SDL_Log("clipboard failed: %s", SDL_GetError());
        return Result::Failed;
    }
    return Result::Finished;
}

}  // namespace platform
