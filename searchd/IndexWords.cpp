/*
 * Splits text into words with the full-text engine's unicode61 tokenizer, outside any table. The
 * constructor obtains the fts5 API through the connection, looks the tokenizer up and creates one
 * instance. Of runs that instance over a text and collects each token in order, and the destructor
 * deletes the instance.
 */
#include "searchd/IndexWords.h"

#include <sqlite3.h>

#include "searchd/SqliteConnection.h"

namespace searchd {
namespace {

fts5_api* FullTextApi(SqliteConnection& db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db.Handle(), "SELECT fts5(?1)", -1, &select, nullptr) != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(db.Handle()));
    }
    // The query's result is the pointer written into api; when stepping fails it stays null and
    // the check below throws.
    sqlite3_bind_pointer(select, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
    sqlite3_step(select);
    sqlite3_finalize(select);
    if (api == nullptr) {
        throw SqliteError("SQLite has no full-text engine");
    }
    return api;
}

// Called once per token; flags and offsets are ignored, so each token is appended in the order
// found.
int AddWord(void* words, int /*flags*/, const char* word, int size, int /*start*/, int /*end*/) {
    static_cast<std::vector<std::string>*>(words)->emplace_back(word, static_cast<size_t>(size));
    return SQLITE_OK;
}

}  // namespace

IndexWords::IndexWords(SqliteConnection& db) : methods_(std::make_unique<fts5_tokenizer>()) {
    fts5_api* api = FullTextApi(db);
    void* context = nullptr;
    if (api->xFindTokenizer(api, "unicode61", &context, methods_.get()) != SQLITE_OK ||
        methods_->xCreate(context, nullptr, 0, &splitter_) != SQLITE_OK) {
        throw SqliteError("SQLite has no unicode61 word splitter");
    }
}

IndexWords::~IndexWords() {
    methods_->xDelete(splitter_);
}

std::vector<std::string> IndexWords::Of(std::string_view text) const {
    std::vector<std::string> words;
    if (methods_->xTokenize(splitter_, &words, FTS5_TOKENIZE_DOCUMENT, text.data(),
                            static_cast<int>(text.size()), AddWord) != SQLITE_OK) {
        throw SqliteError("the word splitter failed");
    }
    return words;
}

}  // namespace searchd
