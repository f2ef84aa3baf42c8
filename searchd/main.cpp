// searchd: the companion search service of the film resource searcher.
#include <malloc.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/stat.h>

#include <cerrno>
#include <iostream>
#include <system_error>

#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CataloguePool.h"
#include "searchd/CommandLine.h"
#include "searchd/ListeningSocket.h"
#include "searchd/SearchServer.h"
#include "searchd/ServiceManager.h"

namespace {

// Creates the folder and the parents it lacks, each readable and writable by the user alone.
void CreatePrivateFolders(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::exists(folder)) {
        return;
    }
    CreatePrivateFolders(folder.parent_path());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + folder.string());
    }
}

void BuildIfMissing(const searchd::CommandLine& line) {
    if (std::filesystem::exists(line.db)) {
        return;
    }
    std::cerr << "searchd: building " << line.db.string() << " from " << line.data.string() << "\n";
    CreatePrivateFolders(line.db.parent_path());
    searchd::CatalogueBuilder::Build(searchd::ReadCatalogueFile(line.data), line.db);
    // The entries read for the build are freed, but the allocator would keep their memory (150 MB
    // for 100 000 titles) for as long as the service runs.
    malloc_trim(0);
}

// SIGTERM and SIGINT start the drain: blocked here, before any thread starts (threads inherit the
// mask), and read by the server's accept loop from the descriptor returned.
int StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

int Serve(const searchd::CommandLine& line) {
    std::optional<searchd::ListeningSocket> listener = searchd::ListeningSocket::HandedOver();
    BuildIfMissing(line);
    if (!listener) {
        listener = searchd::ListeningSocket::Bind(line.address, line.port);
    }
    const int stopSignals = StopSignals();
    const searchd::ServerSettings settings{.idleExit = line.idleExit};
    searchd::CataloguePool pool(line.db, settings.threads);
    searchd::SearchServer server(pool, settings);
    // The one line on standard output, for whoever started the service on port 0.
    std::cout << listener->Address() << std::endl;
    std::cerr << "searchd: serving on http://" << listener->Address() << "/\n";
    searchd::NotifyServiceManager("READY=1");
    server.Serve(*listener, stopSignals);
    std::cerr << "searchd: stopped\n";
    return 0;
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
