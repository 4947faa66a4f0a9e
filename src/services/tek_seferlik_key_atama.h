// The one-time key assignment of a device's first start: it seeds the upgrade levels and converts
// progress saved on the former 0-100 upgrade scale to whole steps.
#pragma once

namespace game {

void TekSeferlikKeyAtama();

// Runs TekSeferlikKeyAtama once per device, marking it done with "TekSefer" first. The upgrade panel
// calls this when it is first enabled; the marker and the levels reach the disk in one commit.
void RunFirstStartKeyAssignment();

}  // namespace game
