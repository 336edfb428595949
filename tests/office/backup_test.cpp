#include <filesystem>
#include <fstream>
#include <regex>

#include "addon/resources/invoicing_dialog.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "tests/office/shared_company.h"
#include "tests/support/all_rows.h"
#include "tests/support/database_snapshot.h"
#include "tests/support/driver_process.h"

namespace velonte {
namespace {

namespace fs = std::filesystem;

// The shell line of the README that calls sqlite3 with that dot-command.
std::string ReadmeCommand(const std::string& dotCommand) {
    std::ifstream readme(README);
    const std::regex line("^\\s*(.*sqlite3 .*\"\\." + dotCommand + " .*)$");
    for (std::string text; std::getline(readme, text);) {
        if (std::smatch found; std::regex_match(text, found, line)) return found[1];
    }
    return "";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> InvoiceNumbers() {
    std::vector<std::string> numbers;
    for (const InvoiceRecord& invoice : All<InvoiceRecord>()) numbers.push_back(invoice.Number.Get());
    std::ranges::sort(numbers);
    return numbers;
}

class Backup : public SharedCompany {
protected:
    // A clerk invoices the deliveries of that range, and the program is then killed, leaving its last work
    // in the -wal file beside the company.
    void InvoiceAndKill(int from, int to) const {
        DriverProcess program(options);
        Clerk clerk(program.Line());
        clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false);
        clerk.Set(ids::invoicing::SelezioneBollette, true)
            .Set(ids::invoicing::BollettaDa, from)
            .Set(ids::invoicing::BollettaA, to)
            .Run();
        program.Kill();
        EXPECT_GT(fs::file_size(scratch.Location() + "-wal"), 0U);
    }

    // The README's line, on the test's company and its backup folder.
    void Follow(const std::string& dotCommand, const std::string& backupName) const {
        std::string command = ReadmeCommand(dotCommand);
        ASSERT_FALSE(command.empty()) << "The README has no sqlite3 ." << dotCommand << " line.";
        command = Replaced(command, "~/ditta.sqlite", "'" + scratch.Location() + "'");
        if (!backupName.empty())
            command = std::regex_replace(command, std::regex("ditta-[^']*\\.sqlite"), backupName);
        command = Replaced(command, "/backup/", folder.Path("backup") + "/");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
};

// Twelve issued deliveries of March, two for each of six customers, all billed later: a first run bills
// six, and the company is backed up; a second run bills the other six, and the company is restored.
TEST_F(Backup, TheReadmesBackupAndRestoreAfterAKilledProgramGiveBackTheCompanyAsItWas) {
    if (ScratchDatabase::IsPostgres()) GTEST_SKIP() << "The README's commands for a SQLite file.";
    Prepare([] {
        for (int number = 1; number <= 12; ++number) {
            auto waybill = WithKey<TOrbBollette>(2005, number, false);
            waybill.Data = MakeDate(2005, 3, number);
            waybill.Numero = std::string(number < 10 ? "00000" : "0000") + std::to_string(number);
            waybill.Porto = "FRANCO";
            waybill.Bollettario = "B1";
            waybill.SegueFattura = true;
            waybill.Emessa = true;
            waybill.CodiceCliente = "C00" + std::to_string(1 + (number - 1) % 3);
            waybill.CodiceIVA = "22";
            waybill.Divisa = "EUR";
            waybill.Nolo = number;
            Insert(waybill);
        }
        auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDeliveryWaybill);
        counter.UltimoNumero = 12;
        Insert(counter);
        auto book = WithKey<ReceiptBookNumberRecord>("B1", 2005);
        book.LastNumber = 12;
        book.LastDate = MakeDate(2005, 3, 12);
        Insert(book);
    });
    fs::create_directory(folder.Path("backup"));

    InvoiceAndKill(1, 6);
    Follow("backup", "");
    const std::vector<fs::directory_entry> copies{fs::directory_iterator(folder.Path("backup")),
                                                  fs::directory_iterator()};
    ASSERT_EQ(copies.size(), 1U);
    const std::string copy = copies[0].path().filename();
    EXPECT_EQ(fs::status(copies[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::optional<DatabaseSnapshot> backedUp;
    std::set<std::string> tables;
    {
        Database backup(OpenConnection(copies[0].path()));
        for (const std::string& table : backup.GetConnection().TableNames()) tables.insert(table);
        backedUp.emplace();
        EXPECT_THAT(InvoiceNumbers(), ElementsAre("000001", "000002", "000003"));
    }

    InvoiceAndKill(7, 12);
    Follow("restore", copy);

    Clerk clerk(options);
    EXPECT_THAT(backedUp->Changed(tables), IsEmpty());
    std::vector<std::string> integrity;
    Database::Current().Query("PRAGMA integrity_check", {},
                              [&](Cells row) { integrity.emplace_back(std::get<std::string_view>(row[0])); });
    EXPECT_THAT(integrity, ElementsAre("ok"));
    // The restored company goes on from there: the second run bills its six again, with the same numbers.
    clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false);
    clerk.Set(ids::invoicing::SelezioneBollette, true)
        .Set(ids::invoicing::BollettaDa, 7)
        .Set(ids::invoicing::BollettaA, 12)
        .Run();
    EXPECT_THAT(InvoiceNumbers(), ElementsAre("000001", "000002", "000003", "000004", "000005", "000006"));
}

}  // namespace
}  // namespace velonte
