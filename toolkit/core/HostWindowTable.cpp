/*
 * Implements the host table as a vector whose records keep their index equal to their 1-based
 * position.
 */
#include "toolkit/core/HostWindowTable.h"

#include "toolkit/core/TablePosition.h"

namespace toolkit {

int HostWindowTable::Append(HostWindowRecord record) {
    records_.push_back(record);
    // Set after the push, so the index equals the new size: the third host gets 3.
    records_.back().index = Size();
    return Size();
}

HostWindowRecord& HostWindowTable::At(int position) {
    CheckTablePosition("host window table", position, records_.size());
    return records_[position - 1];
}

void HostWindowTable::Remove(int position) {
    CheckTablePosition("host window table", position, records_.size());
    records_.erase(records_.begin() + (position - 1));
    // Only records behind the removed one are renumbered; their host objects are not told here.
    for (int i = position; i <= Size(); ++i) {
        records_[i - 1].index = i;
    }
}

int HostWindowTable::Find(platform::ui::Hwnd hwnd) const {
    // The first match wins, and its position is i + 1.
    for (int i = 0; i < Size(); ++i) {
        if (records_[i].hwnd == hwnd) {
            return i + 1;
        }
    }
    return 0;
}

HostWindowTable& HostWindows() {
    static HostWindowTable table;
    return table;
}

int FindHostPosition(platform::ui::Hwnd hwnd) {
    return HostWindows().Find(hwnd);
}

}  // namespace toolkit
