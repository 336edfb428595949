#include "addon/masters/zones_form.h"
#include "addon/module/module.h"
#include "addon/module/run_forms.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

struct Command {
    StringResource name;
    CommandCallback callback;
};

constexpr Command MenuCommands[] = {
    {{31005, run_form::Zone}, HostOpenForm<COrbZoneView>},
};

template <class Document, class Frame, class View>
void Register(HostApplication& application, int id, std::string_view guid) {
    application.RegisterDocTemplate(DocumentTemplate::Of<Document, Frame, View>(id, guid));
}

}  // namespace

void COrbAddOnModule::RegisterDocumentTemplates(HostApplication& application) const {
    Register<COrbZoneDoc, CMasterFrame, COrbZoneView>(application, 0x16A08012,
                                                      "{76024A7D-0CBE-432b-A5E7-271493958C7F}");
}

}  // namespace velonte

int EnumCommand(int index, std::uint16_t* stringId, char* name, int nameSize,
                velonte::CommandCallback* callback, std::uint32_t* flags) {
    using velonte::MenuCommands;
    if (index < 0 || !name || nameSize < 0 || !callback) return -1;
    const auto* command = index < std::ssize(MenuCommands) ? &MenuCommands[index] : nullptr;
    const std::string_view text = command ? command->name.text : "";
    if (nameSize > 0) name[text.copy(name, static_cast<std::size_t>(nameSize) - 1)] = '\0';
    if (command) *stringId = static_cast<std::uint16_t>(command->name.id);
    *callback = command ? command->callback : nullptr;
    *flags = 0;
    return command ? 1 : 0;
}
