// searchd: the companion search service of the film resource searcher.
#include <signal.h>
#include <sys/signalfd.h>

#include <iostream>

#include "searchd/CatalogueDatabase.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CataloguePool.h"
#include "searchd/CommandLine.h"
#include "searchd/ListeningSocket.h"
#include "searchd/SearchServer.h"
#include "searchd/ServiceManager.h"

namespace {

// Reads the data file through and says what it holds, or where its first fault is; 0 when valid.
int CheckData(const std::filesystem::path& data) {
    size_t titles = 0;
    size_t qvod = 0;
    size_t bdhd = 0;
    const auto counts = [&] {
        return std::to_string(titles) + " titles, " + std::to_string(qvod) + " QVOD links, " +
               std::to_string(bdhd) + " Baidu Player links";
    };
    try {
        searchd::ReadCatalogueFile(data, [&](const searchd::CatalogueEntry& entry) {
            ++titles;
            qvod += entry.qvod.size();
            bdhd += entry.bdhd.size();
        });
    } catch (const searchd::CatalogueFileError& fault) {
        std::cout << fault.what() << " (read before it: " << counts() << ")\n";
        return 1;
    }
    std::cout << data.string() << ": " << counts() << "\n";
    return 0;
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
    searchd::CatalogueDatabase::Prepare(line.data, line.db, std::cerr);
    if (!listener) {
        listener = searchd::ListeningSocket::Bind(line.address, line.port);
    }
    const int stopSignals = StopSignals();
    const searchd::ServerSettings settings{.idleExit = line.idleExit, .cacheBytes = line.cacheBytes};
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
        return line->checkData ? CheckData(*line->checkData) : Serve(*line);
    } catch (const std::exception& failure) {
        std::cerr << "searchd: " << failure.what() << "\n";
        return 1;
    }
}
