/*
 * Turns the argument list into a CommandLine. Parse starts from the defaults and walks the
 * arguments as "--option value" pairs, handing each pair to TakeValue, which checks and stores it;
 * the first bad argument ends parsing with a message. Usage builds the help text and writes the
 * default port and cache size into it.
 */
#include "searchd/CommandLine.h"

#include <cstdlib>

#include "searchd/DecimalNumber.h"
#include "searchd/SearchServer.h"

namespace searchd {
namespace {

// The database goes under XDG_CACHE_HOME when it is set and not empty, else under HOME/.cache,
// else in the current folder; with only HOME set to /home/u the result is
// /home/u/.cache/searchd/catalogue.db.
std::filesystem::path DefaultDatabase() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder = cache != nullptr && *cache != '\0' ? std::filesystem::path(cache)
                                         : home != nullptr && *home != '\0'
                                             ? std::filesystem::path(home) / ".cache"
                                             : std::filesystem::path(".");
    return folder / "searchd" / "catalogue.db";
}

// Takes the value of one option into the line; false, with a message in error, when it is not one.
bool TakeValue(const std::string& option, const std::string& value, CommandLine& line, std::string& error) {
    if (option == "--port") {
        // The bounds are inclusive, so 0 and 65535 both pass; a failed parse leaves 0 in the
        // field, but the false return makes Parse throw the whole line away.
        const std::optional<int64_t> port = ParseDecimal(value, 0, 65535);
        line.port = static_cast<int>(port.value_or(0));
        // Clearing error on success matters because the result is read from whether error is
        // empty.
        error = port ? "" : "--port takes a number from 0 to 65535";
    } else if (option == "--idle-exit") {
        const std::optional<int64_t> seconds = ParseDecimal(value, 1, 86400);
        line.idleExit = std::chrono::seconds(seconds.value_or(0));
        error = seconds ? "" : "--idle-exit takes a number of seconds from 1 to 86400";
    } else if (option == "--cache-bytes") {
        // Written as int64_t{1} so that the shift to 2^40 (1 TiB) does not overflow an int.
        const std::optional<int64_t> bytes = ParseDecimal(value, 0, int64_t{1} << 40);
        line.cacheBytes = static_cast<size_t>(bytes.value_or(0));
        error = bytes ? "" : "--cache-bytes takes a number of bytes from 0 to 2^40";
    } else if (option == "--check-data") {
        line.checkData = value;
    } else if (option == "--listen") {
        line.address = value;
    } else if (option == "--db") {
        line.db = value;
    } else if (option == "--data") {
        line.data = value;
    } else {
        error = "unknown option " + option;
    }
    return error.empty();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    // Designated initialisers must follow the member order of CommandLine (port, db, data, then
    // cacheBytes); the other members keep their in-class defaults.
    CommandLine line{.port = kDefaultPort,
                     .db = DefaultDatabase(),
                     .data = SEARCHD_SHIPPED_DATA,
                     .cacheBytes = ServerSettings().cacheBytes};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Help is only noted and parsing goes on, so a later bad argument still fails.
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        if (!option.starts_with("--")) {
            error = "unknown option " + option;
            return std::nullopt;
        }
        // Every option takes exactly one following argument; an empty one counts as missing, while
        // one that itself starts with "--" is taken as the value.
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        // The pre-increment consumes the value, so the loop's own increment then lands on the next
        // option.
        if (!TakeValue(option, arguments[++i], line, error)) {
            return std::nullopt;
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    // The std::to_string pieces make this a std::string concatenation, while SEARCHD_SHIPPED_DATA,
    // a literal, joins the literals beside it at compile time.
    return "usage: searchd [--listen ADDRESS] [--port PORT] [--db FILE] [--data FILE] [--idle-exit SECONDS]\n"
           "               [--cache-bytes BYTES]\n"
           "       searchd --check-data FILE\n"
           "\n"
           "Serves the film search service, keyword suggestions and the program's web pages. Only\n"
           "this computer can reach it (it listens on 127.0.0.1) unless --listen says otherwise.\n"
           "\n"
           "  --listen ADDRESS  the address to listen on, for example 0.0.0.0 for every network\n"
           "                    (default 127.0.0.1, loopback only)\n"
           "  --port PORT       the port to listen on (default " +
           std::to_string(kDefaultPort) +
           "); 0 takes any free port\n"
           "  --db FILE         the catalogue database; built from the data file when it does not\n"
           "                    exist or the data file has changed since, in a folder made readable\n"
           "                    by the user alone (default $XDG_CACHE_HOME/searchd/catalogue.db)\n"
           "  --data FILE       the catalogue data file the database is built from (default the\n"
           "                    shipped " SEARCHD_SHIPPED_DATA
           ")\n"
           "  --idle-exit SECONDS  end once no request has come for this long and none is in flight\n"
           "                    (default: never), for a service started when its first client comes\n"
           "  --cache-bytes BYTES  how much the cache of finished replies may hold (default " +
           std::to_string(ServerSettings().cacheBytes) +
           ", 64 MiB); 0 for none\n"
           "  --check-data FILE  check a catalogue data file without building anything: say how many\n"
           "                    titles and links it holds, or which line is the first invalid one\n"
           "  --help            show this text\n"
           "\n"
           "When it is ready, searchd writes the address it serves to standard output as one line,\n"
           "HOST:PORT (\"127.0.0.1:18086\"; an IPv6 address in brackets), the form SEARCHER_SERVICE_HOST\n"
           "takes. Started by systemd with a listening socket (socket activation: LISTEN_PID and\n"
           "LISTEN_FDS, the socket as fd 3), it serves that socket and --listen and --port do not\n"
           "apply. SIGTERM or SIGINT drains: no new connection is taken, what is in flight is answered,\n"
           "and searchd exits with 0 within 5 seconds.\n";
}

}  // namespace searchd
