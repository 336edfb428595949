#pragma once

#include <optional>
#include <string>

#include "host/reports/report.h"

// All of these need a QGuiApplication, and throw Error when the print does not come out.
namespace velonte {

// Replaces the file, but only once the new one is complete.
void WritePdf(const RenderedReport& report, const std::string& path);

// Writes a PDF named after the report into the folder, never over another file. Returns its path.
std::string WriteNewPdf(const RenderedReport& report, const std::string& folder);

// Prints on the default printer. Without one it writes a PDF into PdfFolder and returns its path.
std::optional<std::string> PrintReport(const RenderedReport& report);

// The program's folder among the user's documents; it may not exist yet.
std::string PdfFolder();

// The report's title as a file name, without the extension.
std::string PdfName(const RenderedReport& report);

}  // namespace velonte
