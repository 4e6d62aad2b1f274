/*
 * Builds print job names and drives a PrinterDevice through one job at a time. Every drawing call
 * goes through BeforeDrawing, which opens the document on the first draw and opens a new page only
 * when NewPage has left a break pending. As a result, blank pages and empty jobs never reach the
 * device. EndDoc and KillDoc clear the job state through Reset, which also restores the chosen
 * orientation.
 */
#include "platform/printer.h"

#include <algorithm>

namespace quarvell {
namespace {

constexpr std::string_view kJobNameLead = "Quarvell - ";

}  // namespace

std::string PrintJobName(std::string_view report) {
  if (report.empty()) return "Quarvell";
  return std::string(kJobNameLead) + std::string(report);
}

std::string ReportOfJob(std::string_view jobName) {
  // Plain "Quarvell" lacks the lead and also yields an empty name.
  if (!jobName.starts_with(kJobNameLead)) return {};
  return std::string(jobName.substr(kJobNameLead.size()));
}

void Printer::SetDevice(std::shared_ptr<PrinterDevice> device) {
  // A running job is abandoned on the old device before that device is replaced.
  if (jobStarted_) KillDoc();
  device_ = std::move(device);
}

PrinterDevice& Printer::RequireDevice() const {
  if (!device_) throw PrinterError(kNoPrinterText);
  return *device_;
}

void Printer::SetOrientation(PrinterOrientation orientation) { orientation_ = orientation; }

void Printer::ChooseOrientation(PrinterOrientation orientation) {
  chosenOrientation_ = orientation;
  // During a job the current orientation is kept; Reset applies the chosen one when the job ends.
  if (!jobStarted_) orientation_ = orientation;
}

double Printer::ScaleWidth() const { return RequireDevice().PrintableArea(orientation_).Width; }

double Printer::ScaleHeight() const { return RequireDevice().PrintableArea(orientation_).Height; }

double Printer::TextWidth(std::string_view text) const {
  return RequireDevice().TextWidth(Font, text);
}

double Printer::TextWidth(const PrinterFont& font, std::string_view text) const {
  return RequireDevice().TextWidth(font, text);
}

double Printer::TextHeight() const { return RequireDevice().TextHeight(Font); }

void Printer::BeforeDrawing() {
  PrinterDevice& device = RequireDevice();
  if (!jobStarted_) {
    device.SetJobName(JobName);
    // The flag is set only after BeginDocument returns, so a throw leaves no job started.
    device.BeginDocument(orientation_);
    jobStarted_ = true;
    page_ = 1;
  } else if (pageBreakPending_) {
    device.BeginPage(orientation_);
    ++page_;
  }
  pageBreakPending_ = false;
  pageHasInk_ = true;
}

void Printer::DrawTextHere(std::string_view text, const PrinterFont& font) {
  if (text.empty()) return;
  // A line that would cross the bottom goes to the top of a new page.
  if (CurrentY > 0 && CurrentY + TextHeight() > ScaleHeight()) {
    const double x = CurrentX;
    // On a page that has no ink yet, no break is requested, so no blank page appears; x is saved
    // because NewPage resets it.
    if (pageHasInk_) NewPage();
    CurrentX = x;
    CurrentY = 0;
  }
  BeforeDrawing();
  // Font.Size is passed as lineSize even when the text uses a smaller fitted font, so the smaller
  // text keeps the line's baseline.
  device_->DrawText(CurrentX, CurrentY, font, text, Font.Size);
}

void Printer::Print(std::string_view text) {
  DrawTextHere(text, Font);
  CurrentX = 0;
  CurrentY += TextHeight();
}

void Printer::PrintNoBreak(std::string_view text) {
  DrawTextHere(text, Font);
  CurrentX += TextWidth(text);
}

void Printer::PrintNoBreakFitted(std::string_view text, double size) {
  PrinterFont font = Font;
  font.Size = std::min(size, Font.Size);
  DrawTextHere(text, font);
  CurrentX += TextWidth(font, text);
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  BeforeDrawing();
  device_->DrawLine(x1, y1, x2, y2, DrawWidth);
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2, bool filled) {
  BeforeDrawing();
  device_->DrawBox(x1, y1, x2, y2, DrawWidth, filled);
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::Picture(double x1, double y1, double x2, double y2, const PrinterPicture& picture) {
  BeforeDrawing();
  device_->DrawPicture(x1, y1, x2, y2, picture);
}

void Printer::NewPage() {
  if (jobStarted_ && pageHasInk_) {
    pageBreakPending_ = true;
    pageHasInk_ = false;
  }
  CurrentX = 0;
  CurrentY = 0;
}

void Printer::EndDoc() {
  const bool started = jobStarted_;
  // Reset runs first, so the state is already clear even if EndDocument throws.
  Reset();
  if (started) RequireDevice().EndDocument();
}

void Printer::KillDoc() {
  const bool started = jobStarted_;
  Reset();
  // Unlike EndDoc, this does not throw when the device is missing.
  if (started && device_) device_->AbortDocument();
}

void Printer::Reset() {
  orientation_ = chosenOrientation_;
  jobStarted_ = false;
  pageHasInk_ = false;
  pageBreakPending_ = false;
  page_ = 1;
  CurrentX = 0;
  CurrentY = 0;
}

}  // namespace quarvell
