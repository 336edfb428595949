// Times the real forms on generated rows, each beside its floor: plain prepared statements on the same
// engine that read and write the same rows, each once. Prints every figure as a line `name value`; the
// benchmark library's own table goes to standard error.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "addon/lookups/document_lookups.h"
#include "addon/resources/cancellation_dialogs.h"
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/waybill_document.h"
#include "bench/copies.h"
#include "bench/footprint.h"
#include "bench/generated_rows.h"
#include "host/database/cursor.h"
#include "host/erp/invoice_records.h"
#include "tests/support/clerk.h"

namespace velonte::bench {
namespace {

namespace waybill = ids::waybill;
namespace box = ids::confirm_operations;
namespace invoicing = ids::invoicing;
namespace cancellation = ids::invoice_cancellation;
using Clock = std::chrono::steady_clock;

// The seconds of each run, by benchmark.
std::map<std::string, std::vector<double>> runs;
std::map<std::string, double> counts;

double Median(const std::string& name) {
    std::vector<double> seconds = runs.at(name);
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

// The median, over the runs, of each run's time against that of its floor, timed right after it: the
// load of a shared machine moves both alike, and often by more than the difference between them.
double MedianAgainstFloor(const std::string& name, const std::string& floor) {
    const std::vector<double>& work = runs.at(name);
    const std::vector<double>& floors = runs.at(floor);
    std::vector<double> ratios;
    for (std::size_t run = 0; run < std::min(work.size(), floors.size()); ++run)
        ratios.push_back(work[run] / floors[run]);
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

// The seconds that `work` takes once.
template <class Work>
double Seconds(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times `work` once; returns the seconds.
template <class Work>
double Measure(const std::string& name, Work&& work) {
    const double seconds = Seconds(std::forward<Work>(work));
    runs[name].push_back(seconds);
    return seconds;
}

// The same, as one iteration of the benchmark.
template <class Work>
void Time(benchmark::State& state, const std::string& name, Work&& work) {
    state.SetIterationTime(Measure(name, std::forward<Work>(work)));
}

StartOptions Options(const std::string& location) {
    return {.database = location,
            .ifEmpty = Company::Sample,
            .workingDate = MakeDate(2005, 3, 15),
            .connect = RecordingConnection::Open};
}

const std::vector<const TableSchema*>& Tables() {
    static const std::vector<const TableSchema*> tables = HostApplication::Current().Catalog().Tables();
    return tables;
}

void Expect(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

void ExpectNoBoxes(Clerk& clerk) {
    const auto boxes = clerk.Boxes();
    Expect(boxes.empty(), boxes.empty() ? "" : boxes.front());
}

// The peak of resident memory from the last call, in MiB. What earlier benchmarks freed goes back to the
// system first, so that it does not count.
void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
double MemoryMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}
double PeakMemoryMib() { return MemoryMib("VmHWM:"); }

// A delivery of C001 to Milano, whose contract prices it in ten bands; each iteration types a weight
// in another band.
void Reprice(benchmark::State& state) {
    Copies copies(false);
    Clerk clerk(Options(copies.Create("company")));
    PriceMilanoInTenBands();
    clerk.Open("RunFormBolletteConsegna")
        .New()
        .Set(waybill::Porto, "FRANCO")
        .Set(waybill::CodiceCliente, "C001");
    while (!clerk.Question().empty()) clerk.Yes();
    clerk.Set(waybill::Zona, "MI").Set(waybill::Peso, 45.0);
    ExpectNoBoxes(clerk);

    RecordingConnection& connection = *RecordingConnection::Last();
    connection.StartRecording();
    clerk.Set(waybill::Peso, 55.0);
    Snapshot none;
    for (const TableSchema* table : Tables()) none[table];
    const Footprint footprint = FootprintOf(connection.StopRecording(), none, none, Tables());
    Expect(clerk.Number(waybill::Nolo) == 23, "55 kg is in the sixth band");
    counts["reprice_reads"] = static_cast<double>(footprint.reads.size());

    int band = 0;
    for (auto _ : state) {
        const double weight = 5.0 + 10 * (band++ % 10);
        Time(state, "reprice", [&] { clerk.Set(waybill::Peso, weight); });
        Measure("reprice_floor", [&] { RunFloor(connection.Engine(), footprint); });
    }
    ExpectNoBoxes(clerk);
}

// Times the floor of a piece of work on its own connection, on a fresh copy of the database that the
// work started from, as the work's run is; right after a run of the work, so that both meet the same load
// of the machine. Then the same floor in one transaction, so that the difference is what the work's
// commits cost.
void TimeFloor(const std::string& name, Copies& copies, const std::string& from, const Footprint& footprint) {
    for (const Commits commits : {Commits::AsTheWork, Commits::Once}) {
        copies.Copy(from, "floor");
        const std::unique_ptr<Connection> connection = OpenConnection(copies.Location("floor"));
        Measure(name + (commits == Commits::Once ? "_floor_once" : "_floor"),
                [&] { RunFloor(*connection, footprint, commits); });
    }
}

// How long the log of writes beside a company file has grown.
std::uintmax_t LogSize(const std::string& location) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(location + "-wal", missing);
    return missing ? 0 : size;
}

// Repeats `work` until it no longer lengthens the log of any company file at `locations`. A file that has
// been worked in for a while writes its log again from the start after each checkpoint; a fresh copy
// lengthens it with every commit, whose sync then writes the file's size as well.
template <class Work>
void UntilTheLogsAreReused(const std::vector<std::string>& locations, Work&& work) {
    for (int run = 0; run < 100; ++run) {
        std::vector<std::uintmax_t> before;
        for (const std::string& location : locations) before.push_back(LogSize(location));
        work();
        bool grew = false;
        for (std::size_t file = 0; file < locations.size(); ++file)
            grew = grew || LogSize(locations[file]) > before[file];
        if (!grew) return;
    }
    throw std::runtime_error("the log of " + locations.front() + " keeps growing");
}

// A sync that follows another closely is quicker: on the machine of docs/performance.md twice as quick
// straight after one as after 20 ms without. A clerk's save comes long after the last, and so the save
// and its floor each begin after a rest, lest the floor's sync, which would follow the save's within a
// millisecond, meet the quicker disk.
void RestTheDisk() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

// Where VELONTE_BENCH_TABLES names a folder, writes every row of every table there, one file for each
// piece of work, so that two versions of the program can be shown to leave the same rows.
// Beside them, how often the work ran each statement.
void WriteStatements(const std::string& name, const RecordingConnection::Recording& recording) {
    const char* folder = std::getenv("VELONTE_BENCH_TABLES");
    if (!folder) return;
    std::map<std::string, int> times;
    for (const auto& query : recording.queries) ++times[query.sql];
    for (const auto& write : recording.writes) ++times[write.sql];
    std::vector<std::pair<int, std::string>> byTimes;
    for (const auto& [sql, count] : times) byTimes.emplace_back(count, sql);
    std::ranges::sort(byTimes, std::greater{});
    std::ofstream out(std::string(folder) + "/" + name + "-statements.txt");
    for (const auto& [count, sql] : byTimes) out << count << ' ' << sql << '\n';
}

void WriteTables(const std::string& name, const Snapshot& snapshot) {
    const char* folder = std::getenv("VELONTE_BENCH_TABLES");
    if (!folder) return;
    std::map<std::string, const std::map<StoredRow, StoredRow>*> byName;
    for (const auto& [table, rows] : snapshot) byName.emplace(table->name, &rows);
    std::ofstream out(std::string(folder) + "/" + name + ".txt");
    for (const auto& [table, rows] : byName) {
        for (const auto& [key, row] : *rows) {
            out << table;
            for (const StoredCell& cell : row) {
                out << '|';
                std::visit(
                    [&](const auto& value) {
                        if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                            out << value;
                    },
                    cell);
            }
            out << '\n';
        }
    }
}

COrbBolletteDoc& FrontWaybill() {
    return dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
}

// Carriage forward to C003, an invoice in itself: agreed freight, handling, a charge and stamp duty, and
// three parcels, two of them of an item in stock.
void TypeFiscalDelivery(Clerk& clerk) {
    clerk.New();
    clerk.Set(waybill::Porto, "ASSEGN").Set(waybill::CodiceCliente, "C003").Set(waybill::VsRif, "ORD 4471");
    FrontWaybill().Waybill().RegistroIVA = "VEN";
    clerk.Set(waybill::CodiceIVA, "22");
    clerk.Set(waybill::NumeroColli, 3);
    const auto answerNo = [&] {
        if (!clerk.Question().empty()) clerk.No();
    };
    clerk.Set(waybill::Articolo, 0, "PALLET");
    answerNo();
    clerk.Set(waybill::ColloPeso, 0, 120.0)
        .Set(waybill::ColloPeso, 1, 20.0)
        .Set(waybill::Articolo, 2, "MERCE");
    answerNo();
    clerk.Set(waybill::ColloPeso, 2, 62.5);
    clerk.AddRow(waybill::ChargesGrid)
        .Set(waybill::CodiceSpesa, 0, "PIANO")
        .Set(waybill::SpesaImporto, 0, 10.0);
    clerk.Set(waybill::Peso, 202.5);
    clerk.Set(waybill::Nolo, 100.0).Set(waybill::AddGest, 5.0).Set(waybill::Bollo, 2.0);
    ExpectNoBoxes(clerk);
}

// Issued, posted and moved on save, not printed. Returns the seconds that the program worked on the save,
// the dialog's tick and its OK: reading the dialog's flags is the benchmark's own check, and the driver's
// lines of requests and replies are the benchmark's own too, as a window has none.
double SaveIssued(Clerk& clerk) {
    const double before = clerk.SecondsWorked();
    clerk.Save();
    Expect(clerk.Flag(box::Emetti) && clerk.Flag(box::Movimenta) && clerk.Flag(box::Contabilizza),
           "the save's dialog offers to issue, post and move");
    clerk.Set(box::Stampa, false).Ok();
    return clerk.SecondsWorked() - before;
}

void Save(benchmark::State& state) {
    Copies copies(false);
    { Clerk(Options(copies.Create("base"))); }
    copies.Copy("base", "company");
    Clerk clerk(Options(copies.Location("company")));
    clerk.Open("RunFormBolletteConsegna");
    TypeFiscalDelivery(clerk);
    RecordingConnection& connection = *RecordingConnection::Last();
    const Snapshot before = TakeSnapshot(connection.Engine(), Tables());
    connection.StartRecording();
    SaveIssued(clerk);
    const auto recording = connection.StopRecording();
    const Snapshot after = TakeSnapshot(connection.Engine(), Tables());
    WriteTables("save", after);
    WriteStatements("save", recording);
    const Footprint footprint = FootprintOf(recording, before, after, Tables());
    ExpectNoBoxes(clerk);
    Expect(clerk.FormMode() == Mode::Browse, "saved");
    counts["save_statements"] = static_cast<double>(recording.queries.size() + recording.writes.size());
    counts["save_reads"] = static_cast<double>(footprint.reads.size());
    counts["save_writes"] = static_cast<double>(footprint.Writes());

    // The floor writes each save's own rows, into a copy kept level with the company: the same rows on the
    // same pages as the save's, and as many of them as the tables grow.
    copies.Copy("base", "floor");
    const std::unique_ptr<Connection> floor = OpenConnection(copies.Location("floor"));
    RunFloor(*floor, footprint);
    // One more delivery saved, and the floor of its own rows; when timed, each after a rest.
    const auto saveAndFloor = [&](bool timed) {
        const Snapshot was = TakeSnapshot(connection.Engine(), Tables());
        if (timed) RestTheDisk();
        TypeFiscalDelivery(clerk);
        const double seconds = SaveIssued(clerk);
        ExpectNoBoxes(clerk);
        Expect(clerk.FormMode() == Mode::Browse, "saved");
        const Footprint again = Again(footprint, was, TakeSnapshot(connection.Engine(), Tables()), Tables());
        Expect(again.Writes() == footprint.Writes() && again.unplacedWrites == 0, "the same rows written");
        if (!timed) return RunFloor(*floor, again);
        runs["save"].push_back(seconds);
        state.SetIterationTime(seconds);
        RestTheDisk();
        Measure("save_floor", [&] { RunFloor(*floor, again); });
    };
    // Both as in a company file worked in all day.
    UntilTheLogsAreReused({copies.Location("company"), copies.Location("floor")},
                          [&] { saveAndFloor(false); });
    for (auto _ : state) saveAndFloor(true);
    Expect(TakeSnapshot(*floor, Tables()) == TakeSnapshot(connection.Engine(), Tables()),
           "the floor kept level with the company");
}

void OpenInvoicing(Clerk& clerk) {
    clerk.Open("RunFormFatturazioneBollette");
    clerk.Set(invoicing::DallaData, MakeDate(2005, 3, 1)).Set(invoicing::AllaData, MakeDate(2005, 3, 31));
    clerk.Set(invoicing::DettaglioBollette, true).Set(invoicing::Emesse, true);
    clerk.Set(invoicing::Contabilizzate, true).Set(invoicing::Stampate, false);
}

// Invoicing that many waybills of 200 customers, in detail, posted and not printed. With a floor, the
// first run is recorded for it and not timed. The largest run also measures its peak of memory, and
// then cancels its invoices.
void Invoicing(benchmark::State& state, bool postgres, int waybills, const std::string& name, bool floor,
               bool largest) {
    Copies copies(postgres);
    {
        Clerk generator(Options(copies.Create("generated")));
        AddDueWaybills(waybills, 200);
    }
    // The server's autovacuum takes a table's statistics again once a tenth of it has changed, within a
    // minute; the generated rows are copied within seconds. Without them the server's planner takes every
    // waybill's year for a rare value, and reads the charges of all the year's waybills to find those of
    // one invoice.
    copies.Analyze("generated");
    Footprint footprint;
    bool recorded = !floor;
    for (auto _ : state) {
        copies.Copy("generated", "company");
        {
            Clerk clerk(Options(copies.Location("company")));
            OpenInvoicing(clerk);
            RecordingConnection& connection = *RecordingConnection::Last();
            if (!recorded) {
                const Snapshot before = TakeSnapshot(connection.Engine(), Tables());
                connection.StartRecording();
                clerk.Run();
                const auto recording = connection.StopRecording();
                const Snapshot after = TakeSnapshot(connection.Engine(), Tables());
                WriteTables(name, after);
                WriteStatements(name, recording);
                footprint = FootprintOf(recording, before, after, Tables());
                counts[name + "_statements"] =
                    static_cast<double>(recording.queries.size() + recording.writes.size());
                recorded = true;
                state.SetIterationTime(0);
                continue;
            }
            if (largest) {
                ResetPeakMemory();
                counts[name + "_resident_before_mib"] = MemoryMib("VmRSS:");
            }
            Time(state, name, [&] { clerk.Run(); });
            if (largest) counts[name + "_peak_mib"] = PeakMemoryMib();
            ExpectNoBoxes(clerk);
            Expect(clerk.Number(invoicing::TotaleFattureGenerate) == 200, "200 invoices");
            Expect(clerk.Number(invoicing::TotaleBolletteFatturate) == waybills, "every waybill billed");
            if (floor) TimeFloor(name, copies, "generated", footprint);
            if (largest) {
                clerk.Close().Open("RunFormAnnullaFattura");
                clerk.Set(cancellation::DallaFattura, "1").Set(cancellation::AllaFattura, "200");
                Measure(name + "_cancel", [&] { clerk.Run(); });
                ExpectNoBoxes(clerk);
                Expect(clerk.Number(cancellation::TotaleFattureAnnullate) == 200, "200 invoices cancelled");
                Expect(clerk.Number(cancellation::TotaleBolletteRiaperte) == waybills,
                       "every waybill due again");
            }
        }
    }
    if (floor) {
        std::size_t lines = 0;
        for (const auto& row : footprint.inserts) lines += row.table->name == InvoiceLineRecord::TableName;
        counts[name + "_lines"] = static_cast<double>(lines);
        counts[name + "_reads"] = static_cast<double>(footprint.reads.size());
        counts[name + "_writes"] = static_cast<double>(footprint.Writes());
        counts[name + "_partial_reads"] = static_cast<double>(footprint.partialReads);
        counts[name + "_commits"] = static_cast<double>(footprint.commits);
        counts[name + "_unplaced_writes"] = static_cast<double>(footprint.unplacedWrites);
    }
}

// Each of the daily moves on the waybill form, that many times, among that many waybills; and the search
// list of waybills from the first, beside its floor. The search is timed on the lookup itself.
void Daily(benchmark::State& state, int waybills) {
    const std::string suffix = "_" + std::to_string(waybills);
    Copies copies(false);
    Clerk clerk(Options(copies.Create("company")));
    AddDueWaybills(waybills, 200);
    HKLOrbBollette lookup;
    lookup.SetYearFilter(2005);
    // The floor of the 500-row list: the statements that the search ran, on the engine, their rows read
    // and dropped, with nothing made of them.
    RecordingConnection& connection = *RecordingConnection::Last();
    connection.StartRecording();
    lookup.Search(SearchBy::Code, "1");
    const auto recording = connection.StopRecording();
    counts["scan_statements" + suffix] = static_cast<double>(recording.queries.size());
    counts["scan_rows" + suffix] = static_cast<double>(recording.reads.size());
    int move = 0;
    for (auto _ : state) {
        const int number = 1 + (move++ * 7919) % waybills;
        double moves = 0;
        moves += Measure("open" + suffix, [&] { clerk.Open("RunFormBolletteConsegna"); });
        moves += Measure("last" + suffix, [&] { clerk.Last(); });
        moves += Measure("find" + suffix, [&] { clerk.Find({{waybill::IdBolletta, number}}); });
        moves += Measure("next" + suffix, [&] { clerk.Next(); });
        clerk.Edit().Set(waybill::VsRif, "ORD " + std::to_string(move));
        moves += Measure("save" + suffix, [&] {
            clerk.Save();
            for (const int offered : {box::Emetti, box::Movimenta, box::Stampa}) {
                if (clerk.Flag(offered) && !clerk.IsLocked(offered)) clerk.Set(offered, false);
            }
            clerk.Ok();
        });
        ExpectNoBoxes(clerk);
        Expect(clerk.FormMode() == Mode::Browse, "saved");
        clerk.Close();
        std::size_t listed = 0;
        moves += Measure("scan" + suffix, [&] { listed = lookup.Search(SearchBy::Code, "1").size(); });
        Expect(listed == 500, "a full list");
        Measure("scan_floor" + suffix, [&] {
            for (const auto& query : recording.queries)
                connection.Engine().Query(query.sql, AsCells(query.parameters), [](Cells) {});
        });
        state.SetIterationTime(moves);
    }
}

void Print(const std::string& name, double value) { std::cout << name << ' ' << value << std::endl; }

}  // namespace
}  // namespace velonte::bench

int main(int argc, char** argv) {
    using namespace velonte::bench;
    benchmark::Initialize(&argc, argv);
    const bool postgres = std::getenv("VELONTE_TEST_POSTGRES") != nullptr;

    benchmark::RegisterBenchmark("reprice", Reprice)->UseManualTime()->Iterations(200);
    benchmark::RegisterBenchmark("save", Save)->UseManualTime()->Iterations(20);
    // On either engine the invoicing is recorded once for its floor and then timed five times, so that
    // the two ratios rest on as many pairs.
    constexpr int RecordedAndTimed = 1 + 5;
    benchmark::RegisterBenchmark(
        "invoicing_10000",
        [](benchmark::State& state) { Invoicing(state, false, 10000, "invoicing", true, false); })
        ->UseManualTime()
        ->Iterations(RecordedAndTimed);
    if (postgres) {
        benchmark::RegisterBenchmark(
            "invoicing_pg_10000",
            [](benchmark::State& state) { Invoicing(state, true, 10000, "invoicing_pg", true, false); })
            ->UseManualTime()
            ->Iterations(RecordedAndTimed);
    }
    benchmark::RegisterBenchmark(
        "invoicing_100000",
        [](benchmark::State& state) { Invoicing(state, false, 100000, "invoicing_100k", false, true); })
        ->UseManualTime()
        ->Iterations(1);

    benchmark::RegisterBenchmark("daily_1000", [](benchmark::State& state) { Daily(state, 1000); })
        ->UseManualTime()
        ->Iterations(20);
    benchmark::RegisterBenchmark("daily_500000", [](benchmark::State& state) { Daily(state, 500000); })
        ->UseManualTime()
        ->Iterations(20);

    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto has = [](const std::string& name) { return runs.contains(name) && !runs[name].empty(); };
    if (has("reprice")) Print("reprice_vs_floor", MedianAgainstFloor("reprice", "reprice_floor"));
    if (has("save")) Print("save_vs_floor", MedianAgainstFloor("save", "save_floor"));
    if (has("invoicing")) Print("invoicing_vs_floor", MedianAgainstFloor("invoicing", "invoicing_floor"));
    if (has("invoicing_pg"))
        Print("invoicing_pg_vs_floor", MedianAgainstFloor("invoicing_pg", "invoicing_pg_floor"));
    // What the commits take of the run: the fair floor less the same floor committed once, against the run.
    if (has("invoicing")) {
        std::vector<double>& commits = runs["invoicing_commits"];
        for (std::size_t run = 0; run < runs["invoicing"].size(); ++run)
            commits.push_back(runs["invoicing_floor"][run] - runs["invoicing_floor_once"][run]);
        Print("invoicing_commits_share", MedianAgainstFloor("invoicing_commits", "invoicing"));
    }
    if (has("invoicing") && has("invoicing_100k"))
        Print("invoicing_growth", (Median("invoicing_100k") / 100000) / (Median("invoicing") / 10000));
    if (counts.contains("invoicing_100k_peak_mib"))
        Print("invoicing_peak_mib", counts["invoicing_100k_peak_mib"]);
    if (has("invoicing_100k_cancel"))
        Print("cancel_vs_invoicing", Median("invoicing_100k_cancel") / Median("invoicing_100k"));
    if (has("open_1000") && has("open_500000")) {
        double worst = 0;
        for (const char* move : {"open", "next", "last", "find", "save", "scan"}) {
            const std::string name = move;
            worst = std::max(worst, Median(name + "_500000") / Median(name + "_1000"));
        }
        Print("daily_growth", worst);
    }
    if (has("scan_1000")) Print("scan_vs_floor", MedianAgainstFloor("scan_1000", "scan_floor_1000"));
    if (has("invoicing")) Print("invoicing_lines_per_s", counts["invoicing_lines"] / Median("invoicing"));
    if (has("save")) Print("save_ms", Median("save") * 1000);
    // What the figures rest on.
    for (const auto& [name, seconds] : runs)
        std::cerr << "# " << name << " median " << Median(name) << " s\n";
    for (const auto& [name, count] : counts) std::cerr << "# " << name << ' ' << count << '\n';
    benchmark::Shutdown();
}
