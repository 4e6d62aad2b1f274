/*
 * Stores the Quick Tour as a fixed table of boxes. Each entry pairs the text shown to the user
 * with the registered name of the window opened after OK. QuickTourStep hands out entries by their
 * 1-based number. The first and last entries have an empty window, so only their box appears. In
 * between, each box is followed by the window it describes, and frmOffBar comes up twice: at step
 * 8 to import players and fill the grid, and at step 10 to find the winning square.
 */
#include "shell/quick_tour.h"

#include <array>

#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The texts stand as the tour has always shown them, slips included.
constexpr std::array<TourStep, kTourStepCount> kSteps = {{
    {"Welcome to the Quarvell Quick Tour. This tour will get you started and show you the many "
     "features of the Quarvell. You can cancel the tour at any time by clicking the cancel "
     "button. Are you ready to tour the most powerful Zovira Raza on the market?",
     {}},
    {"The first thing we will be doing is entering players into the pool. You will need to keep "
     "the Players name to 17 character length or less. You are allowed to edit their names, "
     "delete them, or add as many as you like. For now, just add three names. Tango, Sierra, "
     "and Delta",
     windows::frmPlayer},
    {"Now you will need to set the Pool Options. You will be able to configure your pool any way "
     "you like. Throughout the many screen displays, I've installed help buttons. These buttons "
     "will bring up a help screen that gives help on the particular screen you have visible. For "
     "right now, lets go into the Options screen and LET EVERYTHING THE WAY IT IS. But please hit "
     "the help button that will show you how to configure your pool.",
     windows::frmOptions},
    {"Did you try out the help button? Now we will enter Points spreads in the Pool. Because in "
     "the Options Screen we had the Underdogs as getting the points, we will pretend that all "
     "the away teams are the underdogs, and we will place the points next to the away teams. "
     "These are the teams on the left side of the screen. Once again, a help button is there to "
     "guide you. For right now, make every Away team a 3 point underdog",
     windows::frmSpreads},
    {"It's now time to print out the piksheets for Tango, Sierra, and Delta. We will use the "
     "Compact Piksheet. When the screen opens up, Choose option One Per Player. If you do not "
     "want to print the piksheets now, when the form appears, simply hit the cancel button.",
     windows::frmCompact},
    {"Now lets quickly enter the Players selections. When the screen comes up, Delta will be the "
     "first player in the listbox. Simply click on the two random buttons to easily enter his "
     "picks. Then do the same for Tango and Sierra.",
     windows::frmPicks},
    {"Now lets check the Player Selections. When this screen appears, click on the VIEW "
     "CONFIDENCE POINTS. Then DOUBLE CLICK on Delta's name, and you will see how to edit Player "
     "Selections right from this screen.",
     windows::frmPMatrix},
    {"Now lets start having fun. We are going into the VuzaziVuz. You'll do three simple things. "
     "You will hit the IMPORT button to bring in the players from the regular pool, then you "
     "will click on the EQUAL NUMBER button, and then simply hit the OK button.",
     windows::frmOffBar},
    {"It's time to enter NFL Game scores. Enter any scores you want. You can zero them out after "
     "the tour is over.",
     windows::frmScores},
    {"Lets see who the VuzaziVuz winner was. Whoever had the square that corresponded to the "
     "Teams last digits in their score is the winner. DOUBLE CLICK on the Winning Square and the "
     "Winners name will pop up.",
     windows::frmOffBar},
    {"Its time to check out the Player Standings. After you're finished, we'll do so more fun "
     "stuff.",
     windows::frmPoolStn},
    {"Ready to see some Graphs? After the form appears, choose one of the Players from the "
     "listbox.",
     windows::frmPGraph},
    {"Now its time to check out the Player StatPak. This is where Players can come to see how "
     "they are doing throughout the season. It doesn't show much the first couple of weeks, but "
     "as the season moves on, the Players can always see how they did on a week-by-week basis. "
     "You might want to hit the help button on this screen to understand its many features.",
     windows::frmStats},
    {"Lets check out the NFL Ticker Tape really quick.", windows::frmNFLDisp},
    {"Thank you taking the time to learn about the Quarvell. Remember to check out the many NFL "
     "Handicapping Displays that are included in the Quarvell.",
     {}},
}};

}  // namespace

// The table is indexed with step - 1, so the caller must pass 1..kTourStepCount: step 1 is the
// welcome box and step 15 the closing thanks. The table is constexpr, so the returned reference
// stays valid for the whole run and the entries never change at run time. A caller walking the
// tour goes from 1 to 15 and opens Window after each box whenever it is not empty.
const TourStep& QuickTourStep(int step) { return kSteps[static_cast<std::size_t>(step - 1)]; }

}  // namespace quarvell
