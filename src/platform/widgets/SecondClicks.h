#pragma once

// Drops the second click of a double click that lands on another window than the first: when the first
// click closes its window and shows another in its place (a drill window's back button, a menu item, the
// result button), the second would press whatever button of the new window lies under the pointer. Clicks
// made one by one are untouched, however soon after a switch. Call it once per run.
void DropSecondClicksOnNewWindows();
