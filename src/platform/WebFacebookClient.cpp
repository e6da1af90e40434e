/*
 * Asks the player in a confirmation box whether to copy a post, then tries to put its text on the
 * clipboard. The script answers with a number, which runFeedDialog turns into a Result. The
 * selection copy from a hidden text area is tried first, and the asynchronous clipboard interface
 * only when that fails.
 */
#include "platform/WebFacebookClient.h"

#include <emscripten.h>

namespace platform {

namespace {

// 1 copied, 0 cancelled, -1 the clipboard refused. The copy runs at once,
// inside the player's click, which is when browsers allow it.
EM_JS(int, salon_share_by_clipboard, (const char* question, const char* text), {
    if (!window.confirm(UTF8ToString(question))) return 0;
    var value = UTF8ToString(text);
    var area = document.createElement("textarea");
    area.value = value;
    area.setAttribute("readonly", "");
    area.style.position = "fixed";
    area.style.opacity = "0";
    document.body.appendChild(area);
    area.select();
    var copied = false;
    try { copied = document.execCommand("copy"); } catch (e) { copied = false; }
    area.remove();
    if (!copied && navigator.clipboard && navigator.clipboard.writeText) {
        // This promise settles after the function has returned, so a refusal here reaches the
        // console and not the Result.
        navigator.clipboard.writeText(value).catch(function(e) { console.error("salon: clipboard refused: " + e); });
        return 1;
    }
    return copied ? 1 : -1;
});

}  // namespace

// The question shows the same clipboardText that is copied, so the player sees the text
// beforehand.
FacebookClient::Result WebFacebookClient::runFeedDialog(const FeedPost& post) {
    std::string question = "There is no Facebook client in this browser. \"OK\" copies this post to the "
                           "clipboard, for you to paste wherever you like; nothing is posted.\n\n" +
                           clipboardText(post);
    switch (salon_share_by_clipboard(question.c_str(), clipboardText(post).c_str())) {
        case 1:
            return Result::Finished;
        case 0:
            return Result::Cancelled;
        default:
            return Result::Failed;
    }
}

}  // namespace platform
