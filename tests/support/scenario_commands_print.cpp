// Commands about the printer: the runner's printer is a recording one, and its log is
// compared with expected files or checked with the page checker.
#include "platform/qt/qt_printer_device.h"
#include "platform/safe_file.h"
#include "support/page_checker.h"
#include "support/recording_printer.h"
#include "support/scenario_commands.h"

namespace quarvell::test {
namespace {

// The dynamic_cast yields null when the program's printer device is any other kind, and each
// command below turns that null into a failure with kNotRecording instead of using the pointer.
RecordingPrinterDevice* RecordingPrinter(ScenarioContext& c) {
  return dynamic_cast<RecordingPrinterDevice*>(c.State.Printer.Device());
}

constexpr const char* kNotRecording = "the program's printer is not the recording printer";

// Whether the pages printed since the log was last cleared are clean.
StepResult CleanPages(const RecordingPrinterDevice& printer) {
  // Every fault PageFaults finds in the log lines is counted, but only the first five are listed:
  // with 8 faults the message reads "8 faults on the printed pages:" followed by five indented
  // lines. An empty log has no faults and so passes here.
  const std::vector<std::string> faults = PageFaults(printer.Lines());
  if (faults.empty()) return StepResult::Ok();
  std::string list;
  for (std::size_t i = 0; i < faults.size() && i < 5; ++i) list += "\n  " + faults[i];
  return StepResult::Failed(
      Utf8(std::to_string(faults.size()) + " faults on the printed pages:" + list));
}

}  // namespace

void AddPrintCommands(CommandTable& table) {
  table["expect-print"] = {
      1, 1, "expect-print FILE", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        // The word's text is copied so that the step, which runs later, holds its own string and
        // does not depend on the argument list it was made from.
        const std::string name = a[0].Text;
        return [&c, name]() -> StepResult {
          auto* printer = RecordingPrinter(c);
          if (!printer) return StepResult::Failed(kNotRecording);
          // Page faults fail the step before any comparison is made, and the log is then left
          // uncleared.
          if (c.CheckPages) {
            const StepResult clean = CleanPages(*printer);
            if (clean.Kind != StepResult::Done) return clean;
          }
          // With comparison switched off the expected file is never read, but the log is still
          // cleared, so each later expect-print starts from the same point it would with
          // comparison on.
          if (!c.ComparePrints) {
            printer->Clear();
            return StepResult::Ok();
          }
          // A missing or unreadable expected file fails the step and, like a mismatch, leaves the
          // log as it is.
          const auto expected = ReadWholeFile(c.Expected(name));
          if (!expected)
            return StepResult::Failed(
                Utf8("cannot read the expected file " + c.Expected(name).string()));
          const std::string difference = DescribeDifference(printer->Text(), *expected);
          // On a mismatch the actual log is saved under the same relative name in
          // ActualPrintsFolder, if one is set. Directory errors are caught in ec and ignored, and
          // the step still fails below.
          if (!difference.empty() && !c.ActualPrintsFolder.empty()) {
            const std::filesystem::path actual = c.ActualPrintsFolder / name;
            std::error_code ec;
            std::filesystem::create_directories(actual.parent_path(), ec);
            // A failure shows as a missing file.
            static_cast<void>(WriteWholeFile(actual, printer->Text()));
          }
          if (!difference.empty())
            return StepResult::Failed(
                Utf8("the printer log differs from " + name + ": " + difference));
          printer->Clear();  // the next expect-print sees what is printed from now on
          return StepResult::Ok();
        };
      }};
  table["expect-clean-print"] = {0, 0, "expect-clean-print",
                                 [](ScenarioContext& c, const auto&, std::string*) -> Step {
                                   return [&c]() -> StepResult {
                                     auto* printer = RecordingPrinter(c);
                                     if (!printer) return StepResult::Failed(kNotRecording);
                                     // Unlike CleanPages on its own, which passes an empty log,
                                     // this command fails when nothing was printed. It never
                                     // clears the log, so later checks still see these pages.
                                     if (printer->Lines().empty())
                                       return StepResult::Failed("nothing was printed");
                                     return CleanPages(*printer);
                                   };
                                 }};
  table["paper"] = {1, 1, "paper Letter|A4",
                    [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                      const std::string name = a[0].Text;
                      // The paper name is checked while the script is read, so a bad value stops
                      // the run before any step, with this message in place of the usage line.
                      if (name != "Letter" && name != "A4") {
                        *error = "paper takes Letter or A4";
                        return {};
                      }
                      return [&c, name]() -> StepResult {
                        auto* printer = RecordingPrinter(c);
                        if (!printer) return StepResult::Failed(kNotRecording);
                        printer->SetPaper(name == "A4" ? Paper::A4 : Paper::Letter);
                        return StepResult::Ok();
                      };
                    }};
  table["expect-pdf"] = {
      1, 1, "expect-pdf \"FILE\"", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const std::string name = a[0].Text;
        return [&c, name]() -> StepResult {
          // This command looks for a QtPrinterDevice, not the recording printer, and it also needs
          // a PDF folder to be set for the runner.
          auto* pdf = dynamic_cast<QtPrinterDevice*>(c.State.Printer.Device());
          if (!pdf || c.PdfFolder.empty())
            return StepResult::Failed("the runner prints no PDF files (--pdf)");
          // The path of the last printout must equal PdfFolder/name, so an earlier printout to the
          // right file that is followed by another one elsewhere fails.
          if (pdf->LastPdfFile() != c.PdfFolder / name)
            return StepResult::Failed(
                Utf8("the last printout went to \"" + pdf->LastPdfFile().string() + "\""));
          const auto bytes = ReadWholeFile(c.PdfFolder / name);
          // Only the start of the file is checked: a file that begins with the PDF header "%PDF"
          // passes, whatever follows.
          if (!bytes || !bytes->starts_with("%PDF"))
            return StepResult::Failed(Utf8("\"" + name + "\" holds no PDF"));
          return StepResult::Ok();
        };
      }};
  table["expect-pdf-box"] = {2, 2, "expect-pdf-box \"title\" \"text\"",
                             [](ScenarioContext& c, const auto& a, std::string*) -> Step {
                               // The {folder} placeholder lets the expected box text name the PDF
                               // folder. The folder is normalized first, so a folder given as
                               // out/./pdf appears as out/pdf.
                               QString text = Utf8(a[1].Text);
                               text.replace(
                                   QStringLiteral("{folder}"),
                                   QString::fromStdString(c.PdfFolder.lexically_normal().string()));
                               return c.Driver.ExpectBox(Utf8(a[0].Text), text);
                             }};
  table["expect-print-job"] = {
      1, 1, "expect-print-job \"name\"",
      [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const std::string name = a[0].Text;
        return [&c, name]() -> StepResult {
          auto* printer = RecordingPrinter(c);
          if (!printer) return StepResult::Failed(kNotRecording);
          // The job name must match exactly, including case.
          if (printer->JobName() == name) return StepResult::Ok();
          return StepResult::Failed(Utf8("the last print job is named \"" + printer->JobName() +
                                         "\", not \"" + name + "\""));
        };
      }};
}

}  // namespace quarvell::test
