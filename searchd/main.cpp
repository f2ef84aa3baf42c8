// searchd: the companion search service of the film resource searcher.
#include <malloc.h>

#include <iostream>

#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CataloguePool.h"
#include "searchd/CommandLine.h"
#include "searchd/SearchServer.h"

namespace {

void BuildIfMissing(const searchd::CommandLine& line) {
    if (std::filesystem::exists(line.db)) {
        return;
    }
    std::cerr << "searchd: building " << line.db.string() << " from " << line.data.string() << "\n";
    if (line.db.has_parent_path()) {
        std::filesystem::create_directories(line.db.parent_path());
    }
    searchd::CatalogueBuilder::Build(searchd::ReadCatalogueFile(line.data), line.db);
    // The entries read for the build are freed, but the allocator would keep their memory (150 MB
    // for 100 000 titles) for as long as the service runs.
    malloc_trim(0);
}

int Serve(const searchd::CommandLine& line) {
    BuildIfMissing(line);
    const searchd::ServerSettings settings{.address = line.address};
    searchd::CataloguePool pool(line.db, settings.threads);
    searchd::SearchServer server(pool, settings);
    if (server.Bind(line.port) < 0) {
        std::cerr << "searchd: cannot listen on " << line.address << ":" << line.port << "\n";
        return 1;
    }
    std::cerr << "searchd: serving on http://" << line.address << ":" << line.port << "/\n";
    return server.Listen() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<searchd::CommandLine> line =
        searchd::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "searchd: " << error << "\n" << searchd::CommandLine::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << searchd::CommandLine::Usage();
        return 0;
    }
    try {
        return Serve(*line);
    } catch (const std::exception& failure) {
        std::cerr << "searchd: " << failure.what() << "\n";
        return 1;
    }
}
