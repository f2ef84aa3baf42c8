// The drawn controls of one window as ATK objects, for the desktop's screen readers (AT-SPI reads
// ATK through its bridge). The window's drawing area has an accessible of its own type (see
// DrawnAccessible.h) whose children are one object per node of the window's accessible description;
// a table's column headers and cells are objects made when first asked for, kept until their row
// or column goes (then they are defunct, never given to another row).
//
// The objects answer from the description the window record keeps. When the program's description
// goes stale the area reads it again from an idle callback (only once someone has asked for the
// area's accessible) and turns what changed into ATK's signals; a control that takes the keyboard is
// also told to ATK's focus tracker, and a table with it tells its selected row as its active
// descendant. What a screen reader asks (a button's action, a row chosen) reaches the program as an
// input event of the window system.
#pragma once

#include <atk/atk.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/AccessibleNode.h"
#include "platform/ui/backend/AccessibleDiff.h"

namespace platform::gtk {

class HostWindow;

// What a drawn accessible stands for: a control, or a column header or a cell of a control's table.
struct DrawnAddress {
    enum class Kind { kControl, kHeader, kCell };
    Kind kind = Kind::kControl;
    std::uint64_t key = 0;
    int row = 0;
    int column = 0;
};

class AccessibleArea {
  public:
    explicit AccessibleArea(HostWindow& window);
    // Every object it made is defunct from then on.
    ~AccessibleArea();
    AccessibleArea(const AccessibleArea&) = delete;
    AccessibleArea& operator=(const AccessibleArea&) = delete;

    // The drawing area's accessible was made: the description is read and the objects made.
    void Attach(AtkObject* areaObject);
    // The description went stale: with an accessible attached, it is read again soon.
    void ScheduleRefresh();
    // Reads the description again and announces what changed.
    void Refresh();

    // --- for the drawing area's accessible ---
    const std::string& WindowTitle() const;
    int ChildCount() const;
    // A new reference, or null.
    AtkObject* RefChild(int index) const;

    // --- for the drawn accessibles ---
    AtkObject* AreaObject() const { return areaObject_; }
    // The node behind the object's address, or null once it is gone.
    const ui::AccessibleNode* Node(const DrawnAddress& address) const;
    AtkObject* ObjectOf(std::uint64_t key) const;
    int IndexOf(std::uint64_t key) const;
    // A table's column header and cell objects (new references), made when first asked for; null
    // outside the table.
    AtkObject* RefHeader(std::uint64_t key, int column);
    AtkObject* RefCell(std::uint64_t key, int row, int column);
    // A rectangle in client coordinates in the coordinates ATK asks for; nothing when the window is
    // not shown.
    std::optional<ui::Rect> ToAtkCoordinates(const ui::Rect& client, AtkCoordType type,
                                             const ui::Rect& parent) const;
    bool Shown() const;
    // Passes a screen reader's request to the program.
    void Request(const ui::AccessibleRequest& request);

  private:
    using CellKey = std::tuple<std::uint64_t, int, int>;

    void Apply(const ui::AccessibleEvent& event);
    void AddObject(std::uint64_t key, int index);
    void RemoveObject(std::uint64_t key, int index);
    void NotifyStates(AtkObject* object, std::uint32_t changed, std::uint32_t states);
    void NotifySelection(std::uint64_t key, int before);
    void AnnounceActiveRow(AtkObject* object, const ui::AccessibleNode& node);
    // Drops the header and cell objects of the table (the cells from that row on), defunct.
    void DropTableObjects(std::uint64_t key, int fromRow, bool headers);
    void DropAll();

    HostWindow& window_;
    AtkObject* areaObject_ = nullptr;  // weak: the drawing area's accessible
    unsigned refreshSource_ = 0;
    std::map<std::uint64_t, AtkObject*> objects_;
    std::map<std::pair<std::uint64_t, int>, AtkObject*> headers_;
    std::map<CellKey, AtkObject*> cells_;
};

}  // namespace platform::gtk
