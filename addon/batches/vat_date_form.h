#pragma once

#include "host/forms/batch_document.h"
#include "host/forms/view.h"

namespace velonte {

class ADMDocPrimaNotaEmessoObj;
struct JournalEntryRecord;

// Moves the VAT competence date of the final entries of the customers' invoices dated in a period, and
// with them that of the invoices, unless the date precedes one of theirs. Only the entries that it
// changed are counted; those that were refused, and how many had the date already, are reported when the
// run ends.
class COrbAggiornaDataIVADoc : public CBatchDoc {
public:
    // The options.
    DateValue DallaData;
    DateValue AllaData;
    DateValue DataCompIVA;
    BoolValue AncheNoteCredito;

    // The progress: the last entry updated, and how many were.
    StringValue NumeroFattura;
    DateValue DataFattura;
    LongValue TotaleFattureAggiornate;

private:
    void SetUpDocument() override;
    void InitDefaults() override;
    void RunBatch() override;

    // Refused leaves the reason in the object's collector.
    enum class Outcome { Updated, AlreadyThere, Refused };
    Outcome UpdateEntry(ADMDocPrimaNotaEmessoObj& entries, const JournalEntryRecord& entry);
};

class COrbAggiornaDataIVAView : public CMasterFormView {
public:
    COrbAggiornaDataIVAView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
