/*
 * Edits the module's settings: codes that name rows of other tables, a few amounts and options,
 * and two groups of priorities. `SetUpDocument` pairs each code column with a hot link, and the
 * view and its pages show the code beside the text in that link's record. The pages hold no data
 * of their own, as they all reach the document's one settings record. Saving goes through the
 * priority check, which can refuse it.
 */
#include "addon/masters/settings_form.h"

#include "addon/masters/priority_check.h"
#include "addon/resources/settings_dialog.h"
#include "host/erp/core_application.h"

namespace velonte {
namespace {

// A page of the settings.
class SettingsPage : public CTabDialog {
protected:
    using CTabDialog::CTabDialog;

    // Holds only while the pages are tabs of the settings view, whose document is a
    // `COrbParametriDoc`; a page must not be put under another form.
    COrbParametriDoc& Settings() const { return Document<COrbParametriDoc>(); }

    // The code, with its lookup, and the description of the row that it names.
    void LinkCode(int code, StringValue& column, int description, DataValue& found) {
        // This only lays out the two controls. The hot link that fills `found` is registered in
        // `SetUpDocument`, so a code added to a page needs an entry there as well, or its
        // description would not follow it.
        AddControlLink(code, column);
        AddControlLink(description, found);
    }
};

class ItemsPage : public SettingsPage {
public:
    ItemsPage() : SettingsPage(SettingsItemsPage()) {}

private:
    void BuildControlLinks() override {
        using namespace ids::settings;
        COrbParametriDoc& document = Settings();
        TOrbParametri& settings = document.MasterBinding.Record;
        // Each code has a link of its own because a link's record holds the one row it found: if
        // `Nolo` and `NoloConcordato` shared a link, both would show the same description.
        LinkCode(Nolo, settings.Nolo, NoloDescrizione, document.NoloLink.Record.Description);
        LinkCode(NoloConcordato, settings.NoloConcordato, NoloConcordatoDescrizione,
                 document.NoloConcordatoLink.Record.Description);
        LinkCode(AddGest, settings.AddGest, AddGestDescrizione, document.AddGestLink.Record.Description);
        LinkCode(DirFisso, settings.DirFisso, DirFissoDescrizione, document.DirFissoLink.Record.Description);
        LinkCode(DirFissoFattura, settings.DirFissoFattura, DirFissoFatturaDescrizione,
                 document.DirFissoFatturaLink.Record.Description);
        LinkCode(IAC, settings.IAC, IACDescrizione, document.IACLink.Record.Description);
        LinkCode(Provvigioni, settings.Provvigioni, ProvvigioniDescrizione,
                 document.ProvvigioniLink.Record.Description);
        LinkCode(AddebitoRitiro, settings.AddebitoRitiro, AddebitoRitiroDescrizione,
                 document.AddebitoRitiroLink.Record.Description);
        LinkCode(AddebitoGiacenza, settings.AddebitoGiacenza, AddebitoGiacenzaDescrizione,
                 document.AddebitoGiacenzaLink.Record.Description);
        LinkCode(SpAnticipate, settings.SpAnticipate, SpAnticipateDescrizione,
                 document.SpAnticipateLink.Record.Description);
        LinkCode(CodiceIVAAnticipata, settings.CodiceIVAAnticipata, CodiceIVAAnticipataDescrizione,
                 document.CodiceIVAAnticipataLink.Record.Description);
    }
};

class PostingPage : public SettingsPage {
public:
    PostingPage() : SettingsPage(SettingsPostingPage()) {}

private:
    void BuildControlLinks() override {
        using namespace ids::settings;
        COrbParametriDoc& document = Settings();
        TOrbParametri& settings = document.MasterBinding.Record;
        // The four arguments must belong to the same setting. The ids are plain integers and the
        // columns share a type, so a mixed-up pair still compiles and shows one setting's
        // description beside another's code.
        LinkCode(DepositoSede, settings.DepositoSede, DepositoSedeDescrizione,
                 document.DepositoSedeLink.Record.Description);
        LinkCode(CausaleRitiro, settings.CausaleRitiro, CausaleRitiroDescrizione,
                 document.CausaleRitiroLink.Record.Description);
        LinkCode(CausaleConsegna, settings.CausaleConsegna, CausaleConsegnaDescrizione,
                 document.CausaleConsegnaLink.Record.Description);
        LinkCode(ModelloIncasso, settings.ModelloIncasso, ModelloIncassoDescrizione,
                 document.ModelloIncassoLink.Record.Description);
        LinkCode(CausaleIncasso, settings.CausaleIncasso, CausaleIncassoDescrizione,
                 document.CausaleIncassoLink.Record.Description);
        LinkCode(ContoIncasso, settings.ContoIncasso, ContoIncassoDescrizione,
                 document.ContoIncassoLink.Record.Description);
        LinkCode(ContoContrassegno, settings.ContoContrassegno, ContoContrassegnoDescrizione,
                 document.ContoContrassegnoLink.Record.Description);
        LinkCode(ContoCTerzi, settings.ContoCTerzi, ContoCTerziDescrizione,
                 document.ContoCTerziLink.Record.Description);
        LinkCode(ContoUtiliCambi, settings.ContoUtiliCambi, ContoUtiliCambiDescrizione,
                 document.ContoUtiliCambiLink.Record.Description);
        LinkCode(ContoPerditeCambi, settings.ContoPerditeCambi, ContoPerditeCambiDescrizione,
                 document.ContoPerditeCambiLink.Record.Description);
    }
};

class OtherPage : public SettingsPage {
public:
    OtherPage() : SettingsPage(SettingsOtherPage()) {}

private:
    void BuildControlLinks() override {
        using namespace ids::settings;
        COrbParametriDoc& document = Settings();
        TOrbParametri& settings = document.MasterBinding.Record;
        // Both amounts follow the document's currency context, which `SetUpDocument` sets to the
        // company's currency.
        AddControlLink(ImportoBollo, settings.ImportoBollo).AttachCurrencyContext(document.Currency);
        AddControlLink(LimiteContrassegno, settings.LimiteContrassegno)
            .AttachCurrencyContext(document.Currency);
        LinkCode(CodiceIVABollo, settings.CodiceIVABollo, CodiceIVABolloDescrizione,
                 document.CodiceIVABolloLink.Record.Description);
        LinkCode(ImpFissoFattAcq, settings.ImpFissoFattAcq, ImpFissoFattAcqDescrizione,
                 document.ImpFissoFattAcqLink.Record.Description);
        LinkCode(ProvvPass, settings.ProvvPass, ProvvPassDescrizione,
                 document.ProvvPassLink.Record.Description);
        // These settings name no row of another table, so they are linked alone, without a hot
        // link or a description.
        AddControlLink(RotOrizzontale, settings.RotOrizzontale);
        AddControlLink(RotVerticale, settings.RotVerticale);
        AddControlLink(IACSuImp, settings.IACSuImp);
        AddControlLink(ZoneInCStd, settings.ZoneInCStd);
        AddControlLink(NoPropDati, settings.NoPropDati);
    }
};

class SettingsPages : public CTabManager {
public:
    using CTabManager::CTabManager;

    // `AddTab` is given only the type, so each page must stay constructible without arguments;
    // that is why the pages pass their dialog to the base themselves.
    void BuildTabs() override {
        AddTab<ItemsPage>();
        AddTab<PostingPage>();
        AddTab<OtherPage>();
    }
};

}  // namespace

void COrbParametriDoc::SetUpDocument() {
    SetTitle("Parametri");
    ReportName = "report\\Parametri.wrm";
    TOrbParametri& settings = MasterBinding.Record;
    // One table of pairs keeps each link next to its column, and a setting that holds a code needs
    // a line here. The addresses are taken once, so this relies on `MasterBinding.Record` staying
    // the same object while its values change from load to load.
    const std::pair<HotKeyLink*, StringValue*> codes[] = {
        {&CliContrStdLink, &settings.CliContrStd},
        {&CliOccasLink, &settings.CliOccas},
        {&NoloLink, &settings.Nolo},
        {&NoloConcordatoLink, &settings.NoloConcordato},
        {&AddGestLink, &settings.AddGest},
        {&DirFissoLink, &settings.DirFisso},
        {&DirFissoFatturaLink, &settings.DirFissoFattura},
        {&IACLink, &settings.IAC},
        {&ProvvigioniLink, &settings.Provvigioni},
        {&AddebitoRitiroLink, &settings.AddebitoRitiro},
        {&AddebitoGiacenzaLink, &settings.AddebitoGiacenza},
        {&SpAnticipateLink, &settings.SpAnticipate},
        {&CodiceIVAAnticipataLink, &settings.CodiceIVAAnticipata},
        {&CodiceIVABolloLink, &settings.CodiceIVABollo},
        {&ProvvPassLink, &settings.ProvvPass},
        {&DepositoSedeLink, &settings.DepositoSede},
        {&CausaleRitiroLink, &settings.CausaleRitiro},
        {&CausaleConsegnaLink, &settings.CausaleConsegna},
        {&ModelloIncassoLink, &settings.ModelloIncasso},
        {&CausaleIncassoLink, &settings.CausaleIncasso},
        {&ContoIncassoLink, &settings.ContoIncasso},
        {&ContoContrassegnoLink, &settings.ContoContrassegno},
        {&ContoCTerziLink, &settings.ContoCTerzi},
        {&ContoUtiliCambiLink, &settings.ContoUtiliCambi},
        {&ContoPerditeCambiLink, &settings.ContoPerditeCambi},
        {&ImpFissoFattAcqLink, &settings.ImpFissoFattAcq},
    };
    for (const auto& [link, code] : codes) AddHotLink(*link, *code);
    // The currency comes from the company and not from the settings record, so it is set once
    // here; this form has no need to follow it at each load, as the drivers form does.
    Currency.SetCurrency(CoreApplication::GetCompany().Currency);
    AttachMasterDBT(MasterBinding);
}

// The two groups are checked apart, so a number may serve in both: `Com_Linea` 1 with `CdC_Linea`
// 1 passes, while `Com_Linea` 1 with `Com_Autista` 1 is refused.
bool COrbParametriDoc::PrepareSave() {
    const TOrbParametri& settings = MasterBinding.Record;
    // The names keep the five numbers of a group from being swapped. C++ wants designated
    // initializers in the order of the members, so a change of order in `PriorityGroup` has to be
    // made here too.
    const auto fault = FirstPriorityFault({.line = settings.Com_Linea,
                                           .vehicle = settings.Com_Automezzo,
                                           .driver = settings.Com_Autista,
                                           .customer = settings.Com_Cliente,
                                           .item = settings.Com_Articolo},
                                          {.line = settings.CdC_Linea,
                                           .vehicle = settings.CdC_Automezzo,
                                           .driver = settings.CdC_Autista,
                                           .customer = settings.CdC_Cliente,
                                           .item = settings.CdC_Articolo});
    // Only the first fault is shown, so settings with several can be refused again after one is
    // put right.
    if (fault) HostMessageBox(*fault);
    return !fault;
}

COrbParametriView::COrbParametriView() : CMasterFormView(SettingsDialog()) {}

void COrbParametriView::BuildControlLinks() {
    using namespace ids::settings;
    auto& document = Document<COrbParametriDoc>();
    TOrbParametri& settings = document.MasterBinding.Record;
    // These two codes stand on the view itself, outside the pages, so they are linked directly:
    // `LinkCode` belongs to the pages. Their records give a `Name` where the pages' links give a
    // `Description`.
    AddControlLink(CliContrStd, settings.CliContrStd);
    AddControlLink(CliContrStdDescrizione, document.CliContrStdLink.Record.Name);
    AddControlLink(CliOccas, settings.CliOccas);
    AddControlLink(CliOccasDescrizione, document.CliOccasLink.Record.Name);
    AddTabManager<SettingsPages>(Pages);
    // The order of the pairs has no bearing on which fault is reported, since the check follows
    // its own table. No range is set on these controls here; `PrepareSave` is where values outside
    // 0 to 5 are turned down.
    const std::pair<int, IntValue*> priorities[] = {
        {Com_Linea, &settings.Com_Linea},         {Com_Automezzo, &settings.Com_Automezzo},
        {Com_Autista, &settings.Com_Autista},     {Com_Articolo, &settings.Com_Articolo},
        {Com_Cliente, &settings.Com_Cliente},     {CdC_Linea, &settings.CdC_Linea},
        {CdC_Automezzo, &settings.CdC_Automezzo}, {CdC_Autista, &settings.CdC_Autista},
        {CdC_Articolo, &settings.CdC_Articolo},   {CdC_Cliente, &settings.CdC_Cliente},
    };
    for (const auto& [id, priority] : priorities) AddControlLink(id, *priority);
}

}  // namespace velonte
