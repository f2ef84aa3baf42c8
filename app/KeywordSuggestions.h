// The keyword box and the suggestion list: the hint text while the box is empty and unfocused,
// completions of the keyword from the suggestion service while the user types, and searches
// started from the box or the list.
#pragma once

#include "app/FilmSearch.h"
#include "app/KeyboardNavigation.h"
#include "app/MainWindow.h"

namespace app {

class KeywordSuggestions {
  public:
    KeywordSuggestions(MainWindow& main, FilmSearch& search, KeyboardNavigation& keys)
        : main_(main), search_(search), keys_(keys) {}

    // Binds the handlers below to the keyword box and the suggestion list.
    void BindEvents();

    void OnKeywordFocus();
    void OnKeywordBlur();
    void OnKeywordKey(int key);
    void OnSuggestionSelected(const std::string& item);
    void OnSuggestionKey(int key);
    void OnSuggestionDoubleClick(const std::string& item);
    // Asks for completions of the keyword and shows them when there are two or more.
    void Fetch();

  private:
    // The suggestion list's selected item, empty when none is selected.
    std::string SelectedSuggestion() const;
    void TakeSelectedSuggestion();
    // The item the user chose: selected in the list again should a refill have undone that, then
    // written into the keyword box.
    void TakeSuggestion(const std::string& item);

    MainWindow& main_;
    FilmSearch& search_;
    KeyboardNavigation& keys_;
};

}  // namespace app
