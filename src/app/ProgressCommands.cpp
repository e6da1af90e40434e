/*
 * Connects the protocol's export, import and drop commands to RecordTransfer and OptionsWindow. A
 * failed transfer's message is thrown as a CommandError.
 */
#include "app/ProgressCommands.h"

#include "app/CommandFields.h"
#include "data/RecordTransfer.h"
#include "ui/OptionsWindow.h"

namespace app {

using json = nlohmann::json;

void registerProgressCommands(CommandRegistry& registry) {
    registry.add("export", [](const json&) {
        auto result = data::RecordTransfer::exportRecord();
        if (!result.ok) throw CommandError(result.message);
        return json{{"file", result.file}, {"message", result.message}};
    });
    registry.add("import", [](const json& c) {
        // A non-empty text is the reason to refuse, and it is asked before the file is read or the
        // record touched.
        if (std::string why = ui::OptionsWindow::whyNoImport(); !why.empty()) throw CommandError(why);
        auto result = data::RecordTransfer::importRecord(CommandFields::text(c, "file"));
        if (!result.ok) throw CommandError(result.message);
        return json{{"backup", result.file}, {"message", result.message}};
    });
    registry.add("drop", [](const json& c) {
        // The reply is empty: it confirms the offer, not an import.
        ui::OptionsWindow::offerImport(CommandFields::text(c, "file"));
        return json::object();
    });
}

}  // namespace app
