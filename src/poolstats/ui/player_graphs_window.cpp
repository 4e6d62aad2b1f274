/*
 * A dialog that charts one pool player's weekly figures against the pool's and shows totals and
 * averages beside the chart. graphs_ is built from the program state and supplies the list order,
 * the names, the selected player and the chart data. The window fills the combo box, reads the
 * radio buttons and pushes values into Graph1. Choosing a player selects it in graphs_ and
 * redraws; changing the method or the graph type redraws with the current choice. Print and BMP
 * output the chart as drawn.
 */
#include "poolstats/ui/player_graphs_window.h"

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
#include "widgets/ui/fast_line_combo.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// These indexes double as the button-group ids in types_, which OpType_Click receives as its type.
constexpr int kBar = 0;  // OpType indexes
constexpr int kLine = 1;

// The boxes' captions by their index in the control array.
constexpr std::array<const char*, 4> kBoxCaptions = {"Player Avg.", "Pool Avg.", "Player Tot.",
                                                     "Tot. Pool Avg"};

}  // namespace

frmPGraph::frmPGraph(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), graphs_(state) {
  SetUpFixedDialog(this, windows::frmPGraph, QString(), 9720, 6810);
  CreateControls();
  CenterForm(this, 200);
  // Each row's text comes from the callback, so row r names the player at ListOrder()[r];
  // Combo1_Click maps rows back the same way.
  Combo1->SetLines(
      static_cast<int>(graphs_.ListOrder().size()),
      [this](int row) {
        return ToQString(graphs_.NameOf(graphs_.ListOrder()[static_cast<std::size_t>(row)]));
      },
      -1);
  SetHourglass(false);
  Graph1->AutoAdvance(1);
  // Nothing is drawn until a player is chosen.
  OpMethod[static_cast<int>(PlayerGraphMethod::WinPct)]->setChecked(true);
  // setChecked emits no clicked signal, so these defaults draw nothing.
  OpType[kBar]->setChecked(true);
}

void frmPGraph::CreateControls() {
  const FormBuilder form(this);
  Graph1 = form.Add(new ChartWidget(this), "Graph1", {90, 90, 9540, 4620});
  Graph1->ChartTitle("Player Graph");
  Graph1->BottomTitle = "Week Number";
  Graph1->KeyText = {"Player", "Pool"};

  const Look frameLook{.Points = 9.75, .Bold = true};
  const Look optionLook{.Points = 9.75};
  SSFrame2 = form.Frame("SSFrame2", "Graph Using", {90, 4830, 2310, 1380}, frameLook);
  const char* methods[] = {"Wins", "Confidence Points", "Win Pct."};
  // Each button's id is its index, and OpType_Click casts checkedId to PlayerGraphMethod. The
  // order of `methods` must therefore follow that enum's values.
  methods_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    OpMethod[static_cast<std::size_t>(i)] = form.In(SSFrame2).Option(
        IndexedName("OpMethod", i), methods[i], {150, 300 + 345 * i, 2040, 300}, optionLook);
    methods_->addButton(OpMethod[static_cast<std::size_t>(i)], i);
  }

  SSFrame1 = form.Frame("SSFrame1", "Graph Type", {2520, 4830, 1245, 1035}, frameLook);
  const char* types[] = {"BAR", "LINE"};
  types_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    OpType[static_cast<std::size_t>(i)] = form.In(SSFrame1).Option(
        IndexedName("OpType", i), types[i], {150, 300 + 345 * i, 975, 300}, optionLook);
    types_->addButton(OpType[static_cast<std::size_t>(i)], i);
  }

  const Look bold{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
  Combo1 = form.Add(new FastLineCombo(this), "Combo1", {3900, 4905, 2715, 330}, bold);

  // Four columns: caption over box, player's total and average, then the pool's.
  const Look captionLook{.Points = 8.25, .Bold = true, .Align = Qt::AlignCenter};
  const Look boxLook{.Family = "MS Sans Serif",
                     .Points = 8.25,
                     .Bold = true,
                     .Align = Qt::AlignRight | Qt::AlignVCenter};
  // Maps each caption to its column, so "Player Tot." (index 2) sits over txtPlTot at 3900 and
  // "Player Avg." (index 0) over TxtPlAvg at 5355.
  const std::array<int, 4> columnOf = {1, 3, 0, 2};  // Label1 index to its column
  for (int i = 0; i < 4; ++i) {
    // Columns are 1455 apart. Each caption starts 60 left of its box and is 120 wider than it,
    // which centres it over the box.
    const int left = 3900 + 1455 * columnOf[static_cast<std::size_t>(i)];
    Label1[static_cast<std::size_t>(i)] =
        form.Label(IndexedName("Label1", i), kBoxCaptions[static_cast<std::size_t>(i)],
                   {left - 60, 5415, 1395, 255}, captionLook);
  }
  txtPlTot = form.TextBox("txtPlTot", {3900, 5685, 1275, 330}, boxLook);
  TxtPlAvg = form.TextBox("TxtPlAvg", {5355, 5685, 1275, 330}, boxLook);
  txtPoolTot = form.TextBox("txtPoolTot", {6810, 5685, 1275, 330}, boxLook);
  TxtPoolAvg = form.TextBox("TxtPoolAvg", {8265, 5685, 1275, 330}, boxLook);
  // Only the two average boxes are made read-only.
  TxtPlAvg->setReadOnly(true);
  TxtPoolAvg->setReadOnly(true);

  cmdPrint = form.Button("cmdPrint", "&Print", {90, 6300, 1095, 405});
  cmdBMP = form.Button("cmdBMP", "&BMP", {1305, 6300, 1095, 405});
  cmdOK = form.Button("cmdOK", "&OK", {8160, 6300, 1380, 405});

  connect(Combo1, &QComboBox::activated, this, &frmPGraph::Combo1_Click);
  // A method change passes the current graph type, because OpType_Click takes the type and reads
  // the method itself.
  connect(methods_, &QButtonGroup::idClicked, this, [this] { OpType_Click(SelectedType()); });
  // The clicked id is kBar or kLine, passed on as the type.
  connect(types_, &QButtonGroup::idClicked, this, &frmPGraph::OpType_Click);
  connect(cmdPrint, &QPushButton::clicked, this,
          [this] { PrintChart(*Graph1, state_.Printer, "Player Graph"); });
  connect(cmdBMP, &QPushButton::clicked, this, &frmPGraph::cmdBMP_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

int frmPGraph::SelectedType() const { return OpType[kBar]->isChecked() ? kBar : kLine; }

void frmPGraph::Combo1_Click(int row) {
  // Ignores a cleared selection and rows with empty text.
  if (row < 0 || Combo1->itemText(row).isEmpty()) return;
  graphs_.Select(graphs_.ListOrder()[static_cast<std::size_t>(row)]);
  OpType_Click(SelectedType());
}

// Draws the chosen player (or nobody) by the selected method as bars or lines.
void frmPGraph::OpType_Click(int type) {
  // The method comes from the checked button, whichever button triggered the redraw.
  const auto method = static_cast<PlayerGraphMethod>(methods_->checkedId());
  const PlayerGraph graph = graphs_.Draw(method);
  // Both series are cleared before being refilled, so a redraw never adds to old points.
  Graph1->ChartReset(1);
  Graph1->ChartReset(2);
  Graph1->ChartTitle(graphs_.Title());
  Graph1->AxisMax(graph.AxisMax);
  // The points' steps are a tenth of the top the chart holds, taken whole.
  Graph1->AxisTicks(method == PlayerGraphMethod::ConfidencePoints
                        ? static_cast<int>(Graph1->AxisMax()) / 10
                        : graph.AxisTicks);
  // Player values go first, then the pool's, matching the key order {"Player", "Pool"}.
  for (float v : graph.PlayerValues) Graph1->PointValue(v);
  for (float v : graph.PoolValues) Graph1->PointValue(v);

  txtPlTot->setText(ToQString(graph.PlayerTotal));
  TxtPlAvg->setText(ToQString(graph.PlayerAverage));
  txtPoolTot->setText(ToQString(graph.PoolTotal));
  TxtPoolAvg->setText(ToQString(graph.PoolAverage));

  Graph1->SeriesSelect(1);
  // Series 1's colour depends on the graph type; series 2 keeps the same colour for both.
  Graph1->SeriesColor(type == kBar ? 15 : 10);
  Graph1->SeriesSelect(2);
  Graph1->SeriesColor(12);
  if (type == kBar) {
    Graph1->ChartKind(kChartBar);
    Graph1->ChartStyle(1);
  } else {
    Graph1->ChartKind(kChartLine);
    // Week labels 1..kWeeks are set only for line charts.
    for (int week = 1; week <= kWeeks; ++week) Graph1->PointLabel(std::to_string(week));
    Graph1->ChartStyle(0);
  }
  Graph1->Draw();
}

void frmPGraph::cmdBMP_Click() {
  // A negative SelectedPlayer means nobody has been chosen yet, so there is nothing to save.
  if (graphs_.SelectedPlayer() < 0) {
    ShowMessage(QStringLiteral("You First Need to Select a Player from the Listbox"),
                QStringLiteral("Wake Up!"), MsgIcon::Exclamation);
    return;
  }
  // If writing the bitmap fails, this returns without showing the confirmation.
  if (!WriteChartBitmap(*Graph1, state_.ProgramFolder / kPlayerGraphBitmap)) return;
  ShowMessage(ToQString(PlayerGraphBitmapText(graphs_.NameOf(graphs_.SelectedPlayer()))),
              QStringLiteral("Windows Bitmap"), MsgIcon::Information);
}

}  // namespace quarvell
