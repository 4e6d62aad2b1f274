/*
 * Builds the chart from a weekly win and loss series. Rebuild asks BuildWeekSeries for the chosen
 * method and location, feeds the values to the chart and shows the season totals. OpType_Click
 * redraws the same values as bars or lines with that kind's colours. Each button group uses an
 * option's index as its id, and the handlers cast these ids straight to GraphMethod and
 * GraphLocation. The constructor's indexing by enum value relies on the same match between option
 * order and enum order. The constructor checks the defaults and runs the type step before the
 * first Rebuild.
 */
#include "nfl/ui/nfl_graphs_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "output/ui/chart_output.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/chart_widget.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The index of the "BAR" option, which is also its id in types_.
constexpr int kBar = 0;  // the OpType index of the bar chart

}  // namespace

frmGraph::frmGraph(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  SetUpFixedDialog(this, windows::frmGraph, QStringLiteral("NFL Graphs"), 9720, 6810);
  CreateControls();

  CenterForm(this, 200);
  Graph1->ChartTitle(state_.SeasonYear + " NFL League Data");
  Graph1->AutoAdvance(1);
  // Checking options from code does not emit idClicked, so none of the click handlers runs here.
  // That is why OpType_Click and Rebuild are called by hand below.
  OpType[kBar]->setChecked(true);
  OpMethod[static_cast<int>(GraphMethod::NoSpreads)]->setChecked(true);
  OpLoc[static_cast<int>(GraphLocation::All)]->setChecked(true);
  // The type's step gives the two series their colours, which the rebuild keeps.
  OpType_Click(kBar);
  Rebuild(GraphMethod::NoSpreads, GraphLocation::All);
  SetHourglass(false);
}

void frmGraph::CreateControls() {
  const FormBuilder form(this);
  Graph1 = form.Add(new ChartWidget(this), "Graph1", {90, 90, 9540, 4620});

  const Look frameLook{.Points = 9.75, .Bold = true};
  const Look optionLook{.Points = 9.75};
  frLocation = form.Frame("frLocation", "Location", {90, 4830, 1710, 1380}, frameLook);
  const char* locations[] = {"At Home", "On Road", "All"};
  locations_ = new QButtonGroup(this);
  // Each option's id is its index i, which the click handlers later cast to the enum. Options
  // stack 345 units apart, starting at 300.
  for (int i = 0; i < 3; ++i) {
    OpLoc[static_cast<std::size_t>(i)] = form.In(frLocation)
                                             .Option(IndexedName("OpLoc", i), locations[i],
                                                     {150, 300 + 345 * i, 1440, 300}, optionLook);
    locations_->addButton(OpLoc[static_cast<std::size_t>(i)], i);
  }

  frMethod =
      form.Frame("frMethod", "Determine NFL Data Using", {1935, 4830, 3045, 1725}, frameLook);
  const char* methods[] = {"Favorites", "Underdogs", "NFL vs. Spread", "NFL - No Spreads"};
  methods_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    OpMethod[static_cast<std::size_t>(i)] = form.In(frMethod).Option(
        IndexedName("OpMethod", i), methods[i], {150, 300 + 345 * i, 2775, 300}, optionLook);
    methods_->addButton(OpMethod[static_cast<std::size_t>(i)], i);
  }

  frType = form.Frame("frType", "Graph", {5115, 4830, 1245, 1035}, frameLook);
  const char* types[] = {"BAR", "LINE"};
  types_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    OpType[static_cast<std::size_t>(i)] = form.In(frType).Option(
        IndexedName("OpType", i), types[i], {150, 300 + 345 * i, 975, 300}, optionLook);
    types_->addButton(OpType[static_cast<std::size_t>(i)], i);
  }

  const Look captionLook{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  const Look boxLook{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  lblWins = form.Label("lblWins", "Total Wins", {6465, 4920, 1410, 300}, captionLook);
  TxtWins = form.TextBox("TxtWins", {7950, 4890, 780, 345}, boxLook);
  lblLosses = form.Label("lblLosses", "Total Losses", {6465, 5355, 1410, 300}, captionLook);
  TxtLosses = form.TextBox("TxtLosses", {7950, 5325, 780, 345}, boxLook);
  // The totals are only ever written by Rebuild.
  for (QLineEdit* box : {TxtWins, TxtLosses}) box->setReadOnly(true);

  cmdPrint = form.PrintButton("cmdPrint", {8970, 4875, 510, 510}, QStringLiteral("&Print"));
  cmdHint = form.Button("cmdHint", "&Hint", {6465, 6090, 1380, 420});
  cmdOK = form.Button("cmdOK", "&OK", {8010, 6090, 1380, 420});

  // idClicked fires only for user clicks and passes the clicked button's id.
  connect(types_, &QButtonGroup::idClicked, this, &frmGraph::OpType_Click);
  connect(methods_, &QButtonGroup::idClicked, this, &frmGraph::OpMethod_Click);
  connect(locations_, &QButtonGroup::idClicked, this, &frmGraph::OpLoc_Click);
  // Print uses the chart as it is currently drawn; nothing is rebuilt first.
  connect(cmdPrint, &QPushButton::clicked, this,
          [this] { PrintChart(*Graph1, state_.Printer, "NFL Graphs"); });
  connect(cmdHint, &QPushButton::clicked, this, &frmGraph::cmdHint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// checkedId gives the checked option's id. The constructor checks one option in every group before
// any click can reach this.
int frmGraph::Selected(const QButtonGroup* group) const { return group->checkedId(); }

// The 42 values: the wins of weeks 1 to 21, then the losses.
void frmGraph::FeedValues() {
  // AutoAdvance, set in the constructor, makes each PointValue call fill the next point. The call
  // order alone therefore places every value.
  for (int w = 0; w < kWeeks; ++w) Graph1->PointValue(series_[static_cast<std::size_t>(w)].Wins);
  for (int w = 0; w < kWeeks; ++w) Graph1->PointValue(series_[static_cast<std::size_t>(w)].Losses);
}

// The same values drawn again in the other kind, with its colours.
void frmGraph::OpType_Click(int type) {
  // Both series are reset and fed again because the kind and colours change for both.
  Graph1->ChartReset(1);
  Graph1->ChartReset(2);
  FeedValues();
  Graph1->SeriesSelect(1);
  // Series 1 gets a different colour for bars than for lines; series 2 keeps the same colour in
  // both kinds.
  Graph1->SeriesColor(type == kBar ? 9 : 10);
  Graph1->SeriesSelect(2);
  Graph1->SeriesColor(12);
  if (type == kBar) {
    Graph1->ChartKind(kChartBar);
  } else {
    Graph1->ChartKind(kChartLine);
    // Only the line kind gets week labels, one per week from 1 to kWeeks.
    for (int week = 1; week <= kWeeks; ++week) Graph1->PointLabel(std::to_string(week));
  }
  Graph1->ChartStyle(0);
  Graph1->Draw();
}

void frmGraph::OpMethod_Click(int method) {
  // The method comes from the click and the location from the other group's checked option;
  // OpLoc_Click does the reverse.
  Rebuild(static_cast<GraphMethod>(method), static_cast<GraphLocation>(Selected(locations_)));
}

void frmGraph::OpLoc_Click(int location) {
  Rebuild(static_cast<GraphMethod>(Selected(methods_)), static_cast<GraphLocation>(location));
}

void frmGraph::Rebuild(GraphMethod method, GraphLocation location) {
  // Cleared first, so BuildWeekSeries always starts from an empty series rather than the previous
  // method's values.
  series_ = {};
  BuildWeekSeries(series_, state_.SeasonGames, method, location);
  Graph1->ChartReset(1);
  FeedValues();
  // The totals are kept in members for the accessors as well as being shown in the boxes.
  const SeriesTotals totals = TotalsOf(series_);
  totalWins_ = totals.TotalWins;
  totalLosses_ = totals.TotalLosses;
  // The kind is read from the BAR option because a method or location click can arrive while LINE
  // is selected.
  Graph1->ChartKind(OpType[kBar]->isChecked() ? kChartBar : kChartLine);
  Graph1->Draw();
  TxtWins->setText(QString::number(totalWins_));
  TxtLosses->setText(QString::number(totalLosses_));
}

void frmGraph::cmdHint_Click() {
  ShowMessage(QStringLiteral("By going back to the Main Menu\r\nand opening up a previous season"
                             "\r\nyou will see the entire graph filled."),
              QStringLiteral("Reading Graphs"), MsgIcon::Information);
}

}  // namespace quarvell
