/*
 * Sets up a small but complete form over two tables: a vehicle as the master record and its notes
 * as the rows under it. Register must run first; it pairs the document with its frame and view,
 * and adds the command that opens them. The document owns both bindings, and the view, its tabs
 * and the grid all reach their data through it, so that every field works on the same vehicle
 * whichever tab it is on.
 */
#pragma once

#include "addon/tables/vehicle.h"
#include "addon/tables/vehicle_note.h"
#include "host/forms/buffered_binding.h"
#include "host/forms/host_application.h"

// A form with tabs, a memo and a grid, for the window to draw: a vehicle and its notes. The window knows no
// form, so any will do.
namespace velonte::vehicle_notes {

// One run of numbers for the form, its tabs, fields and columns keeps them distinct: Targa is 991,
// Notes 1000. A name added in the middle shifts all those after it.
enum : int {
    Form = 990,
    Targa,
    Descrizione,
    Pages,
    DataTab,
    Km,
    Portata,
    ScadBollo,
    Annotazioni,
    NotesTab,
    Notes,
    NoteText,
    NoteDocument,
    NoteDate,
    NoteAmount,
};

class NotesBinding : public DBTSlaveBuffered<TOrbAutomezziNote> {
public:
    // The field that holds the row number is pointed out on the binding's prototype record, and
    // the numbering of the rows is left to the base class.
    NotesBinding() { NumberRowsBy(Prototype().Riga); }
};

class Document : public CAbstractFormDoc {
public:
    DBTMaster<TOrbAutomezzi> MasterBinding;
    NotesBinding NoteRows;

private:
    // The vehicle is attached to the document, and the notes to the vehicle's binding and not to
    // the document, which makes them the rows of that vehicle.
    void SetUpDocument() override {
        SetTitle("Mezzi e note");
        AttachMasterDBT(MasterBinding);
        MasterBinding.AttachSlave(NoteRows);
    }
};

class NotesGrid : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    // A column is given a pointer to a member and not a field, since the same column serves every
    // row, each with its own record.
    void BuildColumns() override {
        using namespace dialog;
        AddColumn(Edit("Annotazioni", NoteText), &TOrbAutomezziNote::Annotazioni);
        AddColumn(Combo("Documento", NoteDocument), &TOrbAutomezziNote::TipoDocRif);
        AddColumn(Edit("Data", NoteDate), &TOrbAutomezziNote::DataDocRif);
        AddColumn(Edit("Importo", NoteAmount), &TOrbAutomezziNote::Importo);
    }
};

class DataPage : public CTabDialog {
public:
    DataPage()
        : CTabDialog(dialog::Dialog(DataTab, "Dati",
                                    dialog::Row(dialog::Edit("&Km", Km), dialog::Edit("&Portata", Portata)),
                                    dialog::Row(dialog::Edit("Scadenza &bollo", ScadBollo)),
                                    dialog::Memo("&Annotazioni", Annotazioni))) {}

private:
    void BuildControlLinks() override {
        // The reference matters: a copy would link the fields to a record that the document knows
        // nothing of. The type needs its namespace because Document alone, inside this class, is
        // the base's function of that name.
        TOrbAutomezzi& vehicle = Document<vehicle_notes::Document>().MasterBinding.Record;
        AddControlLink(Km, vehicle.KmCorrente);
        AddControlLink(Portata, vehicle.PortataKg);
        AddControlLink(ScadBollo, vehicle.ScadBollo);
        // This is the vehicle's own memo. The notes have a field of the same name, shown in the
        // grid as NoteText.
        AddControlLink(Annotazioni, vehicle.Annotazioni);
    }
};

class NotesPage : public CTabDialog {
public:
    NotesPage() : CTabDialog(dialog::Dialog(NotesTab, "Note", dialog::Grid(Notes))) {}

private:
    void BuildControlLinks() override {
        // Places the grid in the space that the page's layout keeps under the number Notes, and
        // fills it from the document's note rows.
        AddBodyEdit<NotesGrid>(Notes, Document<vehicle_notes::Document>().NoteRows);
    }
};

class Tabs : public CTabManager {
public:
    using CTabManager::CTabManager;

    // The names given here are separate from the titles "Dati" and "Note", which the pages' own
    // layouts carry.
    void BuildTabs() override {
        AddTab<DataPage>("dati");
        AddTab<NotesPage>("note");
    }
};

class View : public CMasterFormView {
public:
    View()
        : CMasterFormView(dialog::Dialog(Form, "Mezzi e note", dialog::Row(dialog::Edit("&Targa", Targa)),
                                         dialog::Row(dialog::Edit("&Descrizione", Descrizione)),
                                         dialog::Tabs(Pages))) {}

private:
    void BuildControlLinks() override {
        TOrbAutomezzi& vehicle = Document<vehicle_notes::Document>().MasterBinding.Record;
        AddControlLink(Targa, vehicle.Targa);
        AddControlLink(Descrizione, vehicle.Descrizione);
        // The layout only keeps a place for the tabs under Pages; this call puts the two pages
        // there.
        AddTabManager<Tabs>(Pages);
    }
};

// Inline, so that several test files can include this header without defining the function twice.
inline void Register(HostApplication& application) {
    application.RegisterDocTemplate(
        DocumentTemplate::Of<Document, CMasterFrame, View>(Form, "{vehicle-notes}"));
    // The command names only the view; the template above is what says which document and frame go
    // with it.
    application.RegisterCommand({"RunFormMezziNote", "Prove", "Mezzi e note", HostOpenForm<View>});
}

}  // namespace velonte::vehicle_notes
