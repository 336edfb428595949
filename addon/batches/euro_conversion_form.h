#pragma once

#include "host/forms/batch_document.h"
#include "host/forms/view.h"

namespace velonte {

// The clerk ticks what to convert into euro and starts it; the form shows the row being converted.
class COrbConvEURODoc : public CBatchDoc {
public:
    BoolValue ConvParametri;
    BoolValue ConvAutisti;
    BoolValue ConvSpese;
    BoolValue ConvContratti;
    BoolValue ConvRitiro;
    BoolValue ConvConsegna;
    BoolValue ConvDistinte;

    // Keeps the last row converted.
    StringValue Stato;

private:
    void SetUpDocument() override;
    void RunBatch() override;
};

class COrbConvEUROView : public CMasterFormView {
public:
    COrbConvEUROView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
