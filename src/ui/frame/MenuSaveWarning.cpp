/*
 * Asks the disk for its trouble each frame and words it as a title and a message, with a refused
 * file ranking above a failed write. The last text is remembered, so labels and animation are
 * touched only when the wording changes.
 */
#include "ui/frame/MenuSaveWarning.h"

#include "engine/locale/Localization.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Label.h"

#include <cerrno>

namespace {

const char* WriteProblem(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "save_failed_full";
    case EROFS:
    case EACCES:
    case EPERM: return "save_failed_locked";
    default: return "save_failed_other";
    }
}

}  // namespace

std::pair<std::string, std::string> MenuSaveWarning::Describe() {
    const Disk::Trouble trouble = Disk::Instance->trouble();
    if (!trouble.refused.empty()) {
        const bool denied = trouble.refusedError == EACCES || trouble.refusedError == EPERM;
        // Names the first file and counts the others: three refused files give the first name and
        // " (+2)".
        std::string files = trouble.refused.front();
        if (trouble.refused.size() > 1) files += fmt::format(" (+{})", trouble.refused.size() - 1);
        return {Tr("save_refused_title"), Replaced(Tr(denied ? "save_refused_owner" : "save_refused_other"), "%",
                                                   (Disk::Instance->path() / files).string())};
    }
    if (trouble.writeError != 0) return {Tr("save_failed_title"), Tr(WriteProblem(trouble.writeError))};
    return {};
}

void MenuSaveWarning::OnFrame() {
    const auto [title, message] = Describe();
    if (title + message == shown) return;
    shown = title + message;
    if (title.empty()) {
        Close();
        return;
    }
    textTitle->SetText(title);
    textMessage->SetText(message);
    // Does nothing if the notice is already up, so new wording replaces the old without a second
    // entrance.
    Open();
}
