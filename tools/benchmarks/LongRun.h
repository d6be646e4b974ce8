#pragma once

/// Plays `levels` levels in one run with software GL, as a player who takes all that is free, and prints the memory
/// that is resident after the twentieth and after the last.
void MeasureLongRun(int levels);
