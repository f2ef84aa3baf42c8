/*
 * Wires the keyword box and the suggestion list to the handlers below. Typing fetches completions,
 * Enter or a double-click starts a FilmSearch, and keys left over go to KeyboardNavigation. Item
 * positions in the list start at 1, and 0 means no selection. Fetch skips the hint text and the
 * selected item's text, so filling the box from the list does not fetch again.
 */
#include "app/KeywordSuggestions.h"

#include "app/domain/SuggestionReply.h"
#include "app/domain/SuggestionRequest.h"
#include "app/service/Addresses.h"

namespace app {

namespace ui = platform::ui;

void KeywordSuggestions::BindEvents() {
    main_.keywordBox->SetEvents({.textChanged = [this] { Fetch(); },
                                 .keyPressed = [this](int key) { OnKeywordKey(key); },
                                 .gotFocus = [this] { OnKeywordFocus(); },
                                 .lostFocus = [this] { OnKeywordBlur(); }});
    main_.suggestionList->SetEvents(
        {.itemSelected = [this](const std::string& item) { OnSuggestionSelected(item); },
         .keyPressed = [this](int key) { OnSuggestionKey(key); },
         .doubleClicked = [this](const std::string& item) { OnSuggestionDoubleClick(item); }});
}

void KeywordSuggestions::OnKeywordFocus() {
    // The hint is cleared only if it is still the box's exact text, so a typed keyword survives.
    if (main_.keywordBox->Text() == kHintText) {
        main_.keywordBox->SetText("");
    }
}

void KeywordSuggestions::OnKeywordBlur() {
    if (main_.keywordBox->Text().empty()) {
        main_.keywordBox->SetText(std::string(kHintText));
    }
}

// Down goes into the list only while it is shown: the focus never rests on a hidden widget.
void KeywordSuggestions::OnKeywordKey(int key) {
    if (key == platform::ui::kVkDown) {
        if (main_.suggestionList->Visible()) {
            main_.suggestionList->Focus();
        }
    } else if (key == platform::ui::kVkReturn) {
        if (!main_.keywordBox->Text().empty()) {
            // Enter in an empty box starts no search.
            search_.Run();
        }
    } else {
        // Tab, Ctrl+L and Alt+D are handled there.
        keys_.OnKeywordKey(key);
    }
}

void KeywordSuggestions::OnSuggestionSelected(const std::string& item) {
    TakeSuggestion(item);
}

void KeywordSuggestions::OnSuggestionKey(int key) {
    if (key == platform::ui::kVkReturn) {
        // The selection is written into the box first, so the search uses it.
        TakeSelectedSuggestion();
        search_.Run();
    } else {
        keys_.OnKeywordKey(key);
    }
}

void KeywordSuggestions::OnSuggestionDoubleClick(const std::string& item) {
    TakeSuggestion(item);
    search_.Run();
}

void KeywordSuggestions::TakeSuggestion(const std::string& item) {
    ui::ListBox& list = *main_.suggestionList;
    if (SelectedSuggestion() != item) {
        // Searches from the last position down to 1. For example, with three items and the match
        // at 2, it checks 3, then stops at 2. With no match it reaches 0, and Select(0) is called.
        int position = list.Count();
        while (position > 0 && list.Item(position) != item) {
            --position;
        }
        list.Select(position);
    }
    main_.keywordBox->SetText(item);
}

// A fetch the user stops leaves the list as it was.
void KeywordSuggestions::Fetch() {
    if (!main_.LetPendingMessagesThrough()) {
        return;
    }
    const std::string keyword = main_.keywordBox->Text();
    // A keyword equal to the selected item was put there by TakeSuggestion. Fetching for it would
    // replace the list the user is choosing from.
    if (keyword == SelectedSuggestion() || keyword == kHintText) {
        return;
    }
    const std::string address = domain::SuggestionAddress(service::SuggestHost(), keyword);
    std::string reply;
    // Each fetch uses a new request with the main request's observer and limits. It runs under the
    // stop token, and finished is false once the user stops it.
    const bool finished = platform::ui::Ui().RunBlocking([&](std::stop_token stop) {
        reply = web::HttpRequest(main_.request.Observer(), main_.request.Limits())
                    .GetBytes(address, {.stop = stop});
    });
    if (!finished) {
        return;
    }

    // The list is cleared only after a reply, so an earlier list stays until new items arrive.
    main_.suggestionList->Clear();
    for (const std::string& suggestion : domain::ParseSuggestionReply(reply)) {
        main_.suggestionList->AddItem(suggestion);
    }
    main_.ShowSuggestions(main_.suggestionList->Count() > 1);
}

std::string KeywordSuggestions::SelectedSuggestion() const {
    // Selected() is 0 when nothing is selected, and that gives the empty string.
    return main_.suggestionList->Item(main_.suggestionList->Selected());
}

// With no item selected the keyword stays as it is, so Enter searches what the box holds.
void KeywordSuggestions::TakeSelectedSuggestion() {
    if (main_.suggestionList->Selected() != 0) {
        main_.keywordBox->SetText(SelectedSuggestion());
    }
}

}  // namespace app
