#pragma once

#include "addon/tables/charge.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_international.h"
#include "addon/tables/waybill_parcel.h"
#include "addon/waybills/fixed_fields.h"
#include "host/forms/buffered_binding.h"

// The bindings of a waybill form. A waybill is keyed by year, number and kind in all four tables, and its
// detail rows take the header's key whenever they are made or written.
namespace velonte {

// What a picker browses in place of the form's own waybills, and the fields it can be searched by.
class WaybillSelection {
public:
    virtual void MarkFindable(TOrbBollette& waybill) const = 0;
    virtual void Restrict(TableCursor& query, TOrbBollette& row) const = 0;

protected:
    WaybillSelection() = default;
    ~WaybillSelection() = default;
};

// The headers of one kind of waybill, pickups or deliveries, of the working year.
class DBTOrbBollette : public DBTMaster<TOrbBollette> {
public:
    explicit DBTOrbBollette(bool isPickup) : isPickup_(isPickup) {}

    bool IsPickup() const { return isPickup_; }

    // When set, it chooses the waybills browsed and searched, in place of the working year's of the
    // binding's kind. It must outlive the binding.
    const WaybillSelection* Selection = nullptr;

    // The key, the codes that give the fiscal number and the computed amounts; and, unless the company
    // lets them be corrected, the fields that the program keeps.
    void LockFieldsForNew() override;
    // The key and the computed amounts; the kept fields as for a new waybill; and what an issued or
    // invoiced delivery fixes as it is stored.
    void LockFieldsForEdit() override;

private:
    void SetFindableFields() override;
    void InitNewRecord() override { Record.Ritiro = isPickup_; }
    void DefineFindQuery(TableCursor& query, TOrbBollette& row) override;

    const bool isPickup_;
};

// The rows of a waybill's charges or parcels, which an invoiced delivery fixes as they are: none is added,
// deleted or typed into.
template <class Row>
class DBTWaybillRows : public DBTSlaveBuffered<Row> {
public:
    bool CanAddRows() const override { return !FixesRows(Header()); }
    bool CanDeleteRows() const override { return !FixesRows(Header()); }

protected:
    void LockRowFieldsForEdit(Row& row) override {
        if (!FixesRows(Header())) return;
        for (const Column& column : row.Schema().columns) row.Value(column).SetReadOnly();
    }

private:
    const TOrbBollette& Header() const { return static_cast<const TOrbBollette&>(this->MasterRecord()); }
};

// The charge rows, numbered by Riga.
class DBTOrbBolletteSpese : public DBTWaybillRows<TOrbBolletteSpese> {
public:
    DBTOrbBolletteSpese() { NumberRowsBy(Prototype().Riga); }

private:
    void PrepareRow(TOrbBolletteSpese& charge) override { DescribeCharge(charge); }
};

// The parcel rows, numbered by Collo, which the clerk cannot type. The labels that the program made
// follow the rows put in or taken out.
class DBTOrbBolletteColli : public DBTWaybillRows<TOrbBolletteColli> {
public:
    DBTOrbBolletteColli() { NumberRowsBy(Prototype().Collo); }

private:
    void RenumberAfterInsert(int /*index*/) override { Relabel(); }
    void RenumberAfterDelete(int /*index*/) override { Relabel(); }
    void Relabel();
    void LockRowFieldsForEdit(TOrbBolletteColli& row) override {
        DBTWaybillRows::LockRowFieldsForEdit(row);
        row.Collo.SetReadOnly();
    }
    void LockFieldsForNewRows(TOrbBolletteColli& row) override { row.Collo.SetReadOnly(); }
};

// The international data. A row that holds nothing but its currencies is not stored, and emptying a
// stored one deletes it.
class DBTOrbBolletteInternazionale : public DBTSlave<TOrbBolletteInternazionale> {
private:
    void SetFindableFields() override;
    bool IsRecordEmpty() const override;
};

}  // namespace velonte
