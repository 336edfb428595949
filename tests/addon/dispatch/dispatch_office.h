#pragma once

#include "addon/dispatch/dispatch_form.h"
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/numbering.h"
#include "host/forms/host_application.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/office.h"

namespace velonte {

using namespace ids::dispatch;

// Waybills waiting to go out on the sample company's lines, and a clerk at the dispatch-list form.
class DispatchOffice : public Office {
protected:
    DispatchOffice() {
        Put(Delivery(12, "L01", 10.5, 3));
        Put(Delivery(13, "L01", 4.5, 2));
        Put(Delivery(14, "L02", 7, 1));
        clerk.Open("RunFormDistinte");
    }

    // A delivery of 2005, carriage paid, with nothing to collect.
    static TOrbBollette Delivery(int number, std::string_view line, double weight, int parcels) {
        auto waybill = WithKey<TOrbBollette>(2005, number, false);
        waybill.Data = MakeDate(2005, 3, 14);
        waybill.Porto = "FRANCO";
        waybill.CodiceCliente = "C001";
        waybill.CodiceLinea = line;
        waybill.DestRagSoc = "Ferramenta Brambilla";
        waybill.DestIndirizzo = "Via Padova 12";
        waybill.DestCAP = "20121";
        waybill.DestCitta = "Milano";
        waybill.DestProvincia = "MI";
        waybill.Peso = weight;
        waybill.NumeroColli = parcels;
        return waybill;
    }
    static TOrbBollette Pickup(int number, std::string_view line) {
        TOrbBollette waybill = Delivery(number, line, 2, 1);
        waybill.Ritiro = true;
        return waybill;
    }
    static void Put(const TOrbBollette& waybill) { Insert(waybill); }

    static TOrbBollette Stored(int year, int number, bool pickup = false) {
        return *Find<TOrbBollette>(year, number, pickup);
    }
    // The year and number of the list that the waybill is on.
    static std::pair<int, int> ListOf(int year, int number, bool pickup = false) {
        const TOrbBollette waybill = Stored(year, number, pickup);
        return {waybill.AnnoDistinta, waybill.IdDistinta};
    }

    // The reader types the code and Enter.
    Clerk& Scan(std::string_view code) { return clerk.Set(BarCode, std::string(code)).Press(ReadBarcode); }

    // Confirms the save dialog as it opens.
    Clerk& SaveAsOffered() { return clerk.Save().Ok(); }

    // A list of the waybills, saved without printing.
    int SaveList(std::initializer_list<std::string_view> codes) {
        clerk.New().Set(TargaAutomezzo, "FA123BC");
        for (std::string_view code : codes) Scan(code);
        clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
        return static_cast<int>(clerk.Number(IdDistinta));
    }

    std::vector<double> Column(int column) {
        std::vector<double> values;
        for (int row = 0; row < clerk.RowCount(Rows); ++row) values.push_back(clerk.Number(column, row));
        return values;
    }

    void AnswerNoToEveryQuestion() {
        while (!clerk.Question().empty()) clerk.No();
    }

    // A new delivery of that day loads the stored waybill that the picker shows first, and is stored,
    // neither issued nor printed. Returns the delivery's number.
    int LoadFromStorage(Date date) {
        namespace bill = ids::waybill;
        clerk.Open("RunFormBolletteConsegna").New().Set(bill::Data, date);
        AnswerNoToEveryQuestion();
        clerk.Press(bill::CaricaGiacenza).Pick();
        AnswerNoToEveryQuestion();
        StoreOnly(clerk);
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        return static_cast<int>(clerk.Number(bill::IdBolletta));
    }

    // The stored deliveries that a new delivery is offered to load, from the first to the last.
    std::vector<double> OfferedFromStorage() {
        namespace bill = ids::waybill;
        clerk.Open("RunFormBolletteConsegna").New();
        AnswerNoToEveryQuestion();
        clerk.Press(bill::CaricaGiacenza);
        std::vector<double> offered;
        for (clerk.First(); clerk.Number(bill::IdBolletta) != 0; clerk.Next()) {
            if (!offered.empty() && offered.back() == clerk.Number(bill::IdBolletta)) break;
            offered.push_back(clerk.Number(bill::IdBolletta));
        }
        clerk.Close().Open("RunFormBolletteConsegna").Cancel();
        return offered;
    }
};

}  // namespace velonte
