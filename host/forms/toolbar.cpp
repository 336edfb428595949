/*
 * Builds toolbar buttons from string resources, where the last line becomes the caption and the
 * first the prompt.
 */
#include "host/forms/toolbar.h"

#include <utility>

#include "host/values/text.h"

namespace velonte {

void CFrameToolBar::AddButton(const StringResource& command, Icon icon) {
    const auto texts = Split(command.text, '\n');
    // The exchange spends the pending separator, so one AddSeparator marks one button.
    buttons_.push_back({command.id, icon, std::string(texts.back()), std::string(texts.front()),
                        std::exchange(separatorPending_, false)});
}

}  // namespace velonte
