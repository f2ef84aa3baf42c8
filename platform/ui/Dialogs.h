// Descriptions of the modal user interface: popup menus, the save-file dialog and message boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

// A popup menu item; an item with id 0 and text "-" is a separator.
struct MenuItem {
    int id = 0;
    std::string text;
    bool Separator() const { return text == "-"; }
};

struct Menu {
    std::vector<MenuItem> items;
};

// "Description|*.ext" filter pairs, the default extension (with its dot) and the proposed name.
struct SaveDialogOptions {
    std::string filter;
    std::string defaultExtension;
    std::string fileName;
    std::uint32_t flags = 0;
};

}  // namespace platform::ui
