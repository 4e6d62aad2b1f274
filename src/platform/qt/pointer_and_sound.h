#pragma once
// The hourglass pointer (one state, set or normal), the beep and the screen's colour count.

namespace quarvell {

void SetHourglass(bool on);
bool IsHourglass();

// Sounds the system beep; BeepCount tells tests how many beeps were given.
void Beep();
int BeepCount();

// The number of screen colours (2 to the power of the depth). Tests may set it; 0 clears.
long GetColorCount();
void SetColorCountOverride(long colors);

}  // namespace quarvell
