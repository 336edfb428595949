/*
 * Lists the add-on's menu commands and registers the templates of its forms. EnumCommand gives out
 * one row of MenuCommands for each index, so a caller can walk the menu from zero until it returns
 * 0. RegisterDocumentTemplates ties each view to its document and frame under an id and a GUID.
 * The two lists meet only in the view type: a command names the view to open, and every view named
 * in the menu is registered below. A new form on the menu therefore needs an entry in both.
 */
#include "addon/batches/euro_conversion_form.h"
#include "addon/batches/vat_date_form.h"
#include "addon/dispatch/dispatch_form.h"
#include "addon/dispatch/driver_commissions_form.h"
#include "addon/dispatch/driver_invoicing_form.h"
#include "addon/dispatch/outcome_form.h"
#include "addon/invoicing/cancellation_forms.h"
#include "addon/invoicing/invoicing_form.h"
#include "addon/masters/charges_form.h"
#include "addon/masters/contracts_form.h"
#include "addon/masters/drivers_form.h"
#include "addon/masters/freight_terms_form.h"
#include "addon/masters/identifiers_form.h"
#include "addon/masters/lines_form.h"
#include "addon/masters/settings_form.h"
#include "addon/masters/towns_form.h"
#include "addon/masters/vehicles_form.h"
#include "addon/masters/zones_form.h"
#include "addon/module/module.h"
#include "addon/resources/run_forms.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_form.h"
#include "addon/waybills/waybill_picker.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

// One row of the menu. The view to open is fixed in the callback's template argument, so the
// callback needs no data from its row.
struct Command {
    StringResource name;
    CommandCallback callback;
};

// The position in this table is the index that EnumCommand takes, so moving a row changes the
// order in which commands are given out. The string ids do not follow that order: 31008 stands
// before 31007, and 31010 comes after 31019.
constexpr Command MenuCommands[] = {
    {{31003, run_form::Paesi}, HostOpenForm<COrbPaesiView>},
    {{31004, run_form::Spese}, HostOpenForm<COrbSpeseView>},
    {{31005, run_form::Zone}, HostOpenForm<COrbZoneView>},
    {{31006, run_form::Contratti}, HostOpenForm<COrbContrattiView>},
    {{31008, run_form::Autisti}, HostOpenForm<COrbAutistiView>},
    {{31007, run_form::Automezzi}, HostOpenForm<COrbAutomezziView>},
    {{31009, run_form::Identificatori}, HostOpenForm<COrbIdentificatoriView>},
    {{31011, run_form::Linee}, HostOpenForm<COrbLineeView>},
    {{31012, run_form::Porti}, HostOpenForm<COrbPortiView>},
    {{31013, run_form::BolletteRitiro}, HostOpenForm<COrbBolletteRitiroView>},
    {{31014, run_form::BolletteConsegna}, HostOpenForm<COrbBolletteConsegnaView>},
    {{31018, run_form::Distinte}, HostOpenForm<COrbDistinteView>},
    {{31019, run_form::Consegne}, HostOpenForm<COrbConsegneView>},
    {{31010, run_form::Parametri}, HostOpenForm<COrbParametriView>},
    {{31015, run_form::FatturazioneBollette}, HostOpenForm<COrbFatturazioneBolletteView>},
    {{31016, run_form::AggiornaDataIVA}, HostOpenForm<COrbAggiornaDataIVAView>},
    {{31017, run_form::AnnullaFattura}, HostOpenForm<COrbAnnullaFatturaView>},
    {{31020, run_form::FatturazioneDistinte}, HostOpenForm<COrbFatturazioneDistinteView, OpenMode::Batch>},
    {{31021, run_form::AnnullaFatturaPassiva}, HostOpenForm<COrbAnnullaFatturaPassivaView, OpenMode::Batch>},
    {{31022, run_form::ProvvigioniAutisti}, HostOpenForm<COrbProvvigioniAutistiView, OpenMode::Batch>},
    {{31023, run_form::AnnullaProvvigioni}, HostOpenForm<COrbAnnullaProvvigioniView, OpenMode::Batch>},
    {{31024, run_form::ConversioneEURO}, HostOpenForm<COrbConvEUROView>},
};

// No argument carries the three types, so each call must spell them out, in the order document,
// frame, view.
template <class Document, class Frame, class View>
void Register(HostApplication& application, int id, std::string_view guid) {
    application.RegisterDocTemplate(DocumentTemplate::Of<Document, Frame, View>(id, guid));
}

}  // namespace

// The 24 templates take the ids 0x16A08001 to 0x16A08018 with no gap and no repeat (0x18 is 24),
// though not in order. A new template needs an id outside that range and a GUID of its own.
void COrbAddOnModule::RegisterDocumentTemplates(HostApplication& application) const {
    Register<COrbContrattiDoc, COrbContrattiFrame, COrbContrattiView>(
        application, 0x16A08007, "{4F0A4C94-FCD9-4759-862C-DF9182AD8B37}");
    Register<COrbBolletteRitiroDoc, CMasterFrame, COrbBolletteRitiroView>(
        application, 0x16A08014, "{C4C040B5-2130-4462-BC55-BE4E5178C6DC}");
    Register<COrbBolletteConsegnaDoc, COrbBolletteConsegnaFrame, COrbBolletteConsegnaView>(
        application, 0x16A08013, "{B5FF0104-125D-47d0-877C-015402648964}");
    // This finder form and the next have no row in MenuCommands, so the menu does not offer them.
    Register<COrbCaricaBolletteRitiroDoc, CFinderFrame, COrbCaricaBolletteRitiroView>(
        application, 0x16A08016, "{4BB1605B-9E2F-4d29-AB4F-AB52F293584D}");
    Register<COrbCaricaBolletteConsegnaDoc, CFinderFrame, COrbCaricaBolletteConsegnaView>(
        application, 0x16A08015, "{E50CA8BE-817D-4421-8870-379BC1A48FC9}");
    Register<COrbDistinteDoc, COrbDistinteFrame, COrbDistinteView>(application, 0x16A08017,
                                                                   "{A899F105-2CA8-42d5-9236-832BAD9A715B}");
    Register<COrbConsegneDoc, COrbConsegneFrame, COrbConsegneView>(application, 0x16A08018,
                                                                   "{DAB67BBC-62C3-474a-8DE4-66E209B32A9B}");
    // The frame does not settle how the menu opens a form. Eight forms use CBatchFrame, but only
    // four of them are given OpenMode::Batch in MenuCommands; the others, this one among them,
    // open in the default mode.
    Register<COrbFatturazioneBolletteDoc, CBatchFrame, COrbFatturazioneBolletteView>(
        application, 0x16A08003, "{19420874-3A9C-4a7b-ABBB-0302976CC63D}");
    Register<COrbAggiornaDataIVADoc, CBatchFrame, COrbAggiornaDataIVAView>(
        application, 0x16A08004, "{727CEAF6-20BB-4c51-80C3-E4BDB12F901A}");
    Register<COrbAnnullaFatturaDoc, CBatchFrame, COrbAnnullaFatturaView>(
        application, 0x16A08005, "{023411FA-CA21-4231-B516-EAD3DF3E82EC}");
    Register<COrbFatturazioneDistinteDoc, CBatchFrame, COrbFatturazioneDistinteView>(
        application, 0x16A08008, "{D80728B9-0DDE-49bb-8C4E-B0593782DFEA}");
    Register<COrbAnnullaFatturaPassivaDoc, CBatchFrame, COrbAnnullaFatturaPassivaView>(
        application, 0x16A08009, "{686A6D9F-B719-4acf-8FD0-B4451B3A900E}");
    Register<COrbProvvigioniAutistiDoc, CBatchFrame, COrbProvvigioniAutistiView>(
        application, 0x16A0800A, "{F1184A28-B4E7-4ea0-AAC8-7807F8143CA5}");
    Register<COrbAnnullaProvvigioniDoc, CBatchFrame, COrbAnnullaProvvigioniView>(
        application, 0x16A0800B, "{8240EF82-EC31-42a9-A3D5-F8BEC32252C6}");
    Register<COrbConvEURODoc, CBatchFrame, COrbConvEUROView>(application, 0x16A08006,
                                                             "{72C566E5-5DCC-48f9-B040-5AF1B0E236BA}");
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
    Register<COrbAutomezziDoc, CMasterFrame, COrbAutomezziView>(application, 0x16A08001,
                                                                "{F0EF802B-028F-4b2b-B0F9-07E8F5FE41E3}");
    Register<COrbIdentificatoriDoc, CMasterFrame, COrbIdentificatoriView>(
        application, 0x16A0800C, "{6A8509ED-7F0D-4a5a-9B72-06DDDFA81C6D}");
    Register<COrbParametriDoc, CMasterFrame, COrbParametriView>(application, 0x16A0800D,
                                                                "{57840472-F0EB-4a97-B063-A067B7A1163B}");
}

}  // namespace velonte

// Returns 1 when the index names a command, 0 when it lies past the last one and -1 when an
// argument is refused. On -1 nothing is written. stringId and flags must be valid pointers.
int EnumCommand(int index, std::uint16_t* stringId, char* name, int nameSize,
                velonte::CommandCallback* callback, std::uint32_t* flags) {
    using velonte::MenuCommands;
    // An index that is too high is not refused here, because it is how a caller learns that the
    // list has ended. A size of zero is accepted too, and then the name is not written.
    if (index < 0 || !name || nameSize < 0 || !callback) return -1;
    // std::ssize is signed, like the index, so the two compare without a conversion. With 22 rows,
    // 21 gives the last command and 22 gives null.
    const auto* command = index < std::ssize(MenuCommands) ? &MenuCommands[index] : nullptr;
    // Past the end the text is empty, so the copy below needs no case of its own and leaves an
    // empty name.
    const std::string_view text = command ? command->name.text : "";
    // copy writes no terminator but returns how many characters it wrote, which is where the
    // terminator belongs. With a size of 4 and a text of ten characters it writes three and ends
    // the name at name[3]; the return value does not tell that the name was cut. The test for a
    // positive size matters because 0 - 1, cast to size_t, would become a huge limit.
    if (nameSize > 0) name[text.copy(name, static_cast<std::size_t>(nameSize) - 1)] = '\0';
    // Past the end the string id keeps whatever the caller had in it, while the callback becomes
    // null and the flags zero. The return value is what tells the two cases apart.
    if (command) *stringId = static_cast<std::uint16_t>(command->name.id);
    *callback = command ? command->callback : nullptr;
    *flags = 0;
    return command ? 1 : 0;
}
