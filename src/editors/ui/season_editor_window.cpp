/*
 * Implements the week stepping and closing shared by the season editor windows, and the rows of
 * the game windows. A spin step stores the week that was shown before it shows the new one. OK
 * stores the current week, saves through SaveEditedSeason, and then runs the same close check as
 * Cancel. That close check asks the editor's question only when the model reports a change.
 * GameRowsWindow lays its rows out in twips from the constants below and moves texts between the
 * model's EditorWeek and the boxes.
 */
#include "editors/ui/season_editor_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "data/program_state.h"
#include "data/week_step.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/byte_box_filter.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {
namespace {

// Each row sits 330 twips below the last and is 285 high. From left to right come the away name,
// away box, rule, home box and home name. For example, the away box starts at 120 + 1740 + 60 =
// 1920, the rule at 1920 + 495 + 75 = 2490, and the home name at 2595 + 495 + 60 = 3150.
constexpr int kRowStep = 330;
constexpr int kRowHeight = 285;
constexpr int kNameWidth = 1740;
constexpr int kBoxWidth = 495;
constexpr int kAwayNameLeft = 120;
constexpr int kAwayBoxLeft = kAwayNameLeft + kNameWidth + 60;
constexpr int kRuleLeft = kAwayBoxLeft + kBoxWidth + 75;
constexpr int kHomeBoxLeft = kRuleLeft + 105;
constexpr int kHomeNameLeft = kHomeBoxLeft + kBoxWidth + 60;

}  // namespace

SeasonEditorWindow::SeasonEditorWindow(ProgramState& state, CloseQuestion question, QWidget* parent)
    : QDialog(parent), state_(state), question_(std::move(question)) {}

void SeasonEditorWindow::ShowLoadedWeek() {
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  ShowWeek(state_.CurrentWeek);
}

QLabel* SeasonEditorWindow::CreateWeekControls(const FormBuilder& form, const QString& captionName,
                                               const QString& caption, int left, int top) {
  QLabel* label =
      form.Label(captionName, caption, {left, top + 60, 630, 285}, {.Points = 9.75, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {left + 630, top + 45, 450, 300},
                       {.Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignRight | Qt::AlignVCenter,
                        .Color = Qt::black,
                        .Background = Qt::white,
                        .Border = Outline::Sunken});
  SpinButton1 = form.Spin("SpinButton1", {left + 1140, top, 255, 375});
  connect(SpinButton1, &SpinButton::stepped, this, &SeasonEditorWindow::SpinButton1_Spin);
  return label;
}

void SeasonEditorWindow::SpinButton1_Spin(int delta) {
  // The shown week is read before the step, because the step may move CurrentWeek. When
  // StepCurrentWeek returns false, nothing is stored or shown.
  const int shown = state_.CurrentWeek;
  if (!StepCurrentWeek(state_, lblWeek, delta)) return;
  // Storing the old week before showing the new one keeps its edits. In the other order the boxes
  // would be refilled with the new week and then stored under the old one.
  TakeWeek(shown);
  ShowWeek(state_.CurrentWeek);
}

bool SeasonEditorWindow::SaveWork() {
  // The boxes hold only the current week, so they go into the working copy before the copy is
  // saved.
  TakeWeek(state_.CurrentWeek);
  return ReportSave(SaveEditedSeason(state_, Model()));
}

void SeasonEditorWindow::OK_Click() {
  // A failed save leaves the window open. After a good save the close still goes through
  // QueryClose, so CloseHandled runs for OK just as for Cancel.
  if (!SaveWork()) return;
  if (QueryClose()) QDialog::accept();
}

void SeasonEditorWindow::reject() {
  if (QueryClose()) QDialog::reject();
}

bool SeasonEditorWindow::QueryClose() {
  // When the model asks for it, the current week's boxes are compared with the working copy, so
  // edits still sitting only in the boxes are weighed before Changed is read.
  if (Model().CompareOnClose()) CheckWeek(state_.CurrentWeek);
  bool saveFailed = false;
  // An unchanged model closes at once. Otherwise AskToSaveChanges decides, and its save callback
  // records a failed save so that CloseHandled hears of it.
  const bool close = !Model().Changed() || AskToSaveChanges(question_, [&] {
    saveFailed = !SaveWork();
    return !saveFailed;
  });
  CloseHandled(saveFailed);
  return close;
}

void GameRowsWindow::CreateRows(const FormBuilder& form, int topTwips, const ByteBoxRule& rule) {
  const Look name{.Points = 9.75, .Bold = true};
  Look away = name;
  away.Align = Qt::AlignRight | Qt::AlignVCenter;
  Look home = name;
  home.Align = Qt::AlignLeft | Qt::AlignVCenter;
  const Look box{.Points = 9.75, .Bold = true, .Align = Qt::AlignCenter};
  for (int s = 0; s < kSlots; ++s) {
    const int top = topTwips + kRowStep * s;
    lblAway[s] = form.Label(IndexedName("lblAway", s), {},
                            {kAwayNameLeft, top, kNameWidth, kRowHeight}, away);
    txtAway[s] =
        form.TextBox(IndexedName("txtAway", s), {kAwayBoxLeft, top, kBoxWidth, kRowHeight}, box);
    txtHome[s] =
        form.TextBox(IndexedName("txtHome", s), {kHomeBoxLeft, top, kBoxWidth, kRowHeight}, box);
    lblHome[s] = form.Label(IndexedName("lblHome", s), {},
                            {kHomeNameLeft, top, kNameWidth, kRowHeight}, home);
    for (QLineEdit* b : {txtAway[s], txtHome[s]}) {
      UseByteBoxFilter(b, rule);
      SelectAllTextOnFocus(b);
    }
  }
  // One rule spans all the rows, starting 60 twips above the first. Its frame is laid out 30 twips
  // wide but then pinned to two pixels.
  Line1 =
      form.Add(new QFrame(this), "Line1", {kRuleLeft, topTwips - 60, 30, kRowStep * kSlots + 60},
               {.Background = Qt::black});
  Line1->setFixedWidth(2);
}

void GameRowsWindow::ShowRows(const EditorWeek& rows) {
  for (int s = 0; s < kSlots; ++s) {
    const EditorRow& row = rows[static_cast<std::size_t>(s)];
    lblAway[s]->setText(ToQString(row.AwayLocation));
    lblHome[s]->setText(ToQString(row.HomeLocation));
    txtAway[s]->setText(ToQString(row.AwayText));
    txtHome[s]->setText(ToQString(row.HomeText));
    for (QWidget* control : {static_cast<QWidget*>(lblAway[s]), static_cast<QWidget*>(txtAway[s]),
                             static_cast<QWidget*>(txtHome[s]), static_cast<QWidget*>(lblHome[s])})
      control->setVisible(row.Shown);
  }
  // The first away box takes the focus only when slot 0 is a shown game row.
  if (rows[0].Shown) txtAway[0]->setFocus();
}

WeekBoxes GameRowsWindow::Boxes() const {
  WeekBoxes boxes{};
  for (int s = 0; s < kSlots; ++s)
    boxes[static_cast<std::size_t>(s)] = {FromQString(txtAway[s]->text()),
                                          FromQString(txtHome[s]->text()), txtAway[s]->isModified(),
                                          txtHome[s]->isModified()};
  return boxes;
}

}  // namespace quarvell
