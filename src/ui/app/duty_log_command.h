#pragma once

namespace kavro {

class MainWindow;

// "From logged data…" on the duty cycle panel and in the File menu: the duty cycle of the open
// analysis from a trend log. Without an open analysis the user is told to start one.
void DutyLogClick(MainWindow& window);

}  // namespace kavro
