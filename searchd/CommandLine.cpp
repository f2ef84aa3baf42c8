#include "searchd/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "searchd/SearchServer.h"

namespace searchd {
namespace {

std::filesystem::path DefaultDatabase() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder = cache != nullptr && *cache != '\0' ? std::filesystem::path(cache)
                                         : home != nullptr && *home != '\0'
                                             ? std::filesystem::path(home) / ".cache"
                                             : std::filesystem::path(".");
    return folder / "searchd" / "catalogue.db";
}

std::optional<int> ParsePort(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line{kDefaultPort, DefaultDatabase(), SEARCHD_SHIPPED_DATA, false};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        if (option != "--port" && option != "--db" && option != "--data" && option != "--listen") {
            error = "unknown option " + option;
            return std::nullopt;
        }
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (option == "--port") {
            const std::optional<int> port = ParsePort(value);
            if (!port) {
                error = "--port takes a number from 1 to 65535";
                return std::nullopt;
            }
            line.port = *port;
        } else if (option == "--listen") {
            line.address = value;
        } else if (option == "--db") {
            line.db = value;
        } else {
            line.data = value;
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: searchd [--listen ADDRESS] [--port PORT] [--db FILE] [--data FILE]\n"
           "\n"
           "Serves the film search service, keyword suggestions and the program's web pages. Only\n"
           "this computer can reach it (it listens on 127.0.0.1) unless --listen says otherwise.\n"
           "\n"
           "  --listen ADDRESS  the address to listen on, for example 0.0.0.0 for every network\n"
           "                    (default 127.0.0.1, loopback only)\n"
           "  --port PORT       the port to listen on (default " +
           std::to_string(kDefaultPort) +
           ")\n"
           "  --db FILE         the catalogue database; built from the data file when it does not\n"
           "                    exist (default $XDG_CACHE_HOME/searchd/catalogue.db)\n"
           "  --data FILE       the catalogue data file the database is built from (default the\n"
           "                    shipped " SEARCHD_SHIPPED_DATA
           ")\n"
           "  --help            show this text\n";
}

}  // namespace searchd
