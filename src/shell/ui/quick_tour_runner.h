#pragma once
// Help > Quick Tour: its boxes in turn, each window opened after OK by its registered name,
// modally and without the hourglass. A window not registered yet is passed over: its box
// shows and the tour goes on.

class QWidget;

namespace quarvell {

struct WindowContext;

// Runs the whole tour over `owner`; returns when it has ended.
void RunQuickTour(const WindowContext& context, QWidget* owner);

}  // namespace quarvell
