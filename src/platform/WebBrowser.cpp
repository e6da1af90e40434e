#include "platform/WebBrowser.h"

#include <emscripten.h>

namespace platform {

namespace {

// noopener: the new tab gets no handle on the game's page.
EM_JS(int, salon_open_tab, (const char* address), {
    var tab = window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
    // With noopener the browser returns no handle even when the tab opened;
    // only a thrown error or a blocked pop-up is known to have failed.
    return 1;
});

EM_JS(int, salon_download, (const char* path), {
    try {
        var name = UTF8ToString(path);
        var bytes = FS.readFile(name);
        var blob = new Blob([bytes], {type: "application/json"});
        var a = document.createElement("a");
        a.href = URL.createObjectURL(blob);
        a.download = name.substring(name.lastIndexOf("/") + 1);
        document.body.appendChild(a);
        a.click();
        setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 0);
        return 1;
    } catch (e) {
        console.error("salon: the download could not be offered: " + e);
        return 0;
    }
});

}  // namespace

bool WebBrowser::launch(const std::string& address) { return salon_open_tab(address.c_str()) != 0; }

bool WebBrowser::offerFile(const std::string& path) { return salon_download(path.c_str()) != 0; }

}  // namespace platform
