// The words the title index finds in a text: the full-text engine's own word splitting (unicode61),
// run outside an index, so that the words of a title or a keyword can be paired up before they are
// stored or searched. Words come lower-cased and without diacritics, as the index holds them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Fts5Tokenizer;
struct fts5_tokenizer;

namespace searchd {

class SqliteConnection;

class IndexWords {
  public:
    // The connection provides the engine's word splitter and must outlive this object.
    explicit IndexWords(SqliteConnection& db);
    IndexWords(const IndexWords&) = delete;
    IndexWords& operator=(const IndexWords&) = delete;
    ~IndexWords();

    std::vector<std::string> Of(std::string_view text) const;

  private:
    std::unique_ptr<fts5_tokenizer> methods_;
    Fts5Tokenizer* splitter_ = nullptr;
};

}  // namespace searchd
