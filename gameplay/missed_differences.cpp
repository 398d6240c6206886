#include "gameplay/missed_differences.h"

namespace sd {

const OperationTable& MissedDifferences::operations() const {
    static const OperationTable table = OperationTable().add("ShowMissed", &MissedDifferences::ShowMissed);
    return table;
}

void MissedDifferences::update() {}
void MissedDifferences::ShowMissed() {}
void MissedDifferences::BringBack() {}

}  // namespace sd
