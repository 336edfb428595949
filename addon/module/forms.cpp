#include "addon/dispatch/dispatch_form.h"
#include "addon/masters/charges_form.h"
#include "addon/masters/drivers_form.h"
#include "addon/masters/freight_terms_form.h"
#include "addon/masters/identifiers_form.h"
#include "addon/masters/lines_form.h"
#include "addon/masters/settings_form.h"
#include "addon/masters/towns_form.h"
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
    {{31003, run_form::Paesi}, HostOpenForm<COrbPaesiView>},
    {{31004, run_form::Spese}, HostOpenForm<COrbSpeseView>},
    {{31005, run_form::Zone}, HostOpenForm<COrbZoneView>},
    {{31008, run_form::Autisti}, HostOpenForm<COrbAutistiView>},
    {{31009, run_form::Identificatori}, HostOpenForm<COrbIdentificatoriView>},
    {{31011, run_form::Linee}, HostOpenForm<COrbLineeView>},
    {{31012, run_form::Porti}, HostOpenForm<COrbPortiView>},
    {{31018, run_form::Distinte}, HostOpenForm<COrbDistinteView>},
    {{31010, run_form::Parametri}, HostOpenForm<COrbParametriView>},
};

template <class Document, class Frame, class View>
void Register(HostApplication& application, int id, std::string_view guid) {
    application.RegisterDocTemplate(DocumentTemplate::Of<Document, Frame, View>(id, guid));
}

}  // namespace

void COrbAddOnModule::RegisterDocumentTemplates(HostApplication& application) const {
    Register<COrbDistinteDoc, COrbDistinteFrame, COrbDistinteView>(application, 0x16A08017,
                                                                   "{A899F105-2CA8-42d5-9236-832BAD9A715B}");
    Register<COrbPaesiDoc, CMasterFrame, COrbPaesiView>(application, 0x16A0800F,
                                                        "{7EC470FF-CF78-466b-84AE-5C5FEFD60405}");
    Register<COrbZoneDoc, CMasterFrame, COrbZoneView>(application, 0x16A08012,
                                                      "{76024A7D-0CBE-432b-A5E7-271493958C7F}");
    Register<COrbLineeDoc, CMasterFrame, COrbLineeView>(application, 0x16A0800E,
                                                        "{13231439-3619-45d6-8CE5-22397074251B}");
    Register<COrbPortiDoc, CMasterFrame, COrbPortiView>(application, 0x16A08010,
                                                        "{819E8518-A56E-4a63-B772-DF23EDF78D4F}");
    Register<COrbSpeseDoc, CMasterFrame, COrbSpeseView>(application, 0x16A08011,
                                                        "{0DD5798F-88CD-499a-A80B-280E4A3511CE}");
    Register<COrbAutistiDoc, CMasterFrame, COrbAutistiView>(application, 0x16A08002,
                                                            "{DD637EAE-1093-45ad-B5AA-398DE35B05F7}");
    Register<COrbIdentificatoriDoc, CMasterFrame, COrbIdentificatoriView>(
        application, 0x16A0800C, "{6A8509ED-7F0D-4a5a-9B72-06DDDFA81C6D}");
    Register<COrbParametriDoc, CMasterFrame, COrbParametriView>(application, 0x16A0800D,
                                                                "{57840472-F0EB-4a97-B063-A067B7A1163B}");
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
