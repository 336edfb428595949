#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

class InternationalPrint : public Office {};

// Brambati sends 30 kg of pumps to Lugano. Transalpina Cargo takes them on at Chiasso for 80 euro; the
// customs want the tariff item and the value of the goods in dollars, as their invoice states it. The
// paper that travels with the goods says all of it.
TEST_F(InternationalPrint, TheDeliveryPaperCarriesWhatItsInternationalTabHolds) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    // No tail lift for a crate.
    clerk.Set(id::Zona, "MI").No().Set(id::Peso, 30.0);
    clerk.Set(id::Vettore, "V01").Set(id::TipoConsegna, "Franco destino Lugano");
    clerk.Set(id::DivisaInoltro, "EUR").Set(id::InoltroEstero, 80.0).Set(id::Transito, "Chiasso-Brogeda");
    clerk.Set(id::TipoImballo, "Cassa in legno").Set(id::Allegati, "Fattura pro forma, certificato EUR.1");
    clerk.Set(id::DivisaValore, "USD").Set(id::ValoreMerce, 12500.0).Set(id::Nomenclatura, "84137030");
    clerk.Save().Set(ids::confirm_operations::Emetti, false).Ok();

    const std::string words = WordsOf(clerk.Printed());
    EXPECT_THAT(words,
                HasSubstr(" Vettore V01 Transalpina Cargo Orsera Tipo di consegna Franco destino Lugano "
                          "Transito Chiasso-Brogeda Tipo di imballo Cassa in legno Voce doganale 84137030 "));
    EXPECT_THAT(words, HasSubstr(" Documenti allegati Fattura pro forma, certificato EUR.1 Inoltro 80,00 EUR "
                                 "Valore della merce 12.500,00 USD "));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
