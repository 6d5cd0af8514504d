#pragma once

// The print dialogs of the real program: Qt's print dialog with a Layout page of our own and a
// Preview button, and the layout and paper of Export as PDF…. They keep, for the run, the layout
// last chosen and the paper last picked.

#include "print/paperdialogs.h"

class QtPaperDialogs : public print::PaperDialogs {
public:
    std::optional<print::PaperChoice> choosePdfPaper(const print::PaperChoice& proposed) override;
    int print(const print::PrintedList& list) override;

private:
    std::optional<print::PrintOptions> lastOptions_;
    std::optional<QPageSize> lastPaper_;
};
