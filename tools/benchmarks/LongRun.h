#pragma once

/// Plays `levels` levels in one run with software GL, as a player who takes all that is free, and prints the memory
/// that is resident, and that the heap has given out, after every twentieth level won and at the end.
void MeasureLongRun(int levels);
