/*
 * Builds the modal edit box for one team: four captioned text boxes, each with its letter limit
 * beside the caption, filled from the editor's entries for that team. The texts as first shown are
 * kept in shown_. OK hands the editor the boxes' texts, those shown texts and each box's modified
 * flag, and keeps the list row that StoreEdit returns. The OK button's enabled state follows
 * whichever box changed last.
 */
#include "editors/ui/team_edit_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/control_characters.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

struct BoxPlace {
  const char* Caption;
  const char* Limit;
  int Left;
  int Top;
};
// The boxes sit two to a row, location and nickname on top and their abbreviations 900 twips
// lower, with the two columns 2700 twips apart.
constexpr std::array<BoxPlace, 4> kPlaces = {{
    {"NFL City ", "13 Letters Max.", 120, 120},
    {"NFL Name ", "13 Letters Max.", 2820, 120},
    {"City Abbrv. ", "3 Letters Max.", 120, 1020},
    {"Team Abbrv. ", "3 Letters Max.", 2820, 1020},
}};
constexpr int kBoxWidth = 2580;
constexpr int kCaptionWidth = 1260;

}  // namespace

frmEditCity::frmEditCity(TeamEditor& editor, int team, QWidget* parent)
    : QDialog(parent), editor_(editor), team_(team) {
  setObjectName(ToQString(windows::frmEditCity));
  // A dialog frame without a title bar or a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsToPixelsX(5520, this), TwipsToPixelsY(2580, this));
  const FormBuilder form(this);
  const Look caption{.Points = 8.25, .Bold = true};
  const Look limit{.Points = 8.25, .Align = Qt::AlignRight | Qt::AlignVCenter};
  // Each caption takes the left 1260 twips of its box's width and its limit the remaining 1320,
  // right-aligned, so the limit ends flush with the box. The box itself sits 270 twips below.
  for (int i = 0; i < 4; ++i) {
    const BoxPlace& p = kPlaces[static_cast<std::size_t>(i)];
    lblInput[i] = form.Label(IndexedName("lblInput", i), p.Caption,
                             {p.Left, p.Top, kCaptionWidth, 255}, caption);
    lblLimit[i] =
        form.Label(IndexedName("lblLimit", i), p.Limit,
                   {p.Left + kCaptionWidth, p.Top, kBoxWidth - kCaptionWidth, 255}, limit);
    txtInput[i] = form.TextBox(IndexedName("txtInput", i), {p.Left, p.Top + 270, kBoxWidth, 345},
                               {.Points = 9.75});
    SelectAllTextOnFocus(txtInput[i]);
    KeepOutControlCharacters(txtInput[i]);
  }
  cmdCancel = form.Button("cmdCancel", "&Cancel", {1380, 1980, 1215, 420});
  cmdOK = form.Button("cmdOK", "&OK", {2925, 1980, 1215, 420});

  // The OK button follows the box changed last.
  for (QLineEdit* box : txtInput) {
    connect(box, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdOK->setEnabled(!text.isEmpty()); });
    connect(box, &QLineEdit::returnPressed, this, [this, box] {
      // Enter in an empty box does nothing. In a filled box it runs OK's handler directly,
      // whatever OK's enabled state.
      if (!box->text().isEmpty()) cmdOK_Click();
    });
  }
  connect(cmdOK, &QPushButton::clicked, this, &frmEditCity::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  CenterForm(this);
  const TeamEntries entries = editor_.Entries(team_);
  for (int i = 0; i < 4; ++i) {
    txtInput[i]->setText(ToQString(entries[static_cast<std::size_t>(i)]));
    // shown_ is read back from the box, so it matches exactly what the box displays.
    shown_[static_cast<std::size_t>(i)] = FromQString(txtInput[i]->text());
  }
  SetHourglass(false);
}

void frmEditCity::cmdOK_Click() {
  TeamEntries boxes;
  TeamBoxesEdited edited;
  for (int i = 0; i < 4; ++i) {
    boxes[static_cast<std::size_t>(i)] = FromQString(txtInput[i]->text());
    // setText clears a line edit's modified flag, so the flag marks only boxes the user typed in
    // after the box opened.
    edited[static_cast<std::size_t>(i)] = txtInput[i]->isModified();
  }
  storedRow_ = editor_.StoreEdit(team_, boxes, shown_, edited);
  accept();
}

}  // namespace quarvell
