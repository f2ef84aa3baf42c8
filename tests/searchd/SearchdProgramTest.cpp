// The searchd program as it is started: its options, building the database on the first start and
// reusing it afterwards, refusing a broken data file, the address it reports, the socket a service
// manager hands it, ending when idle, and draining on SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "FixtureCatalogue.h"
#include "RawClient.h"
#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CommandLine.h"
#include "searchd/ListeningSocket.h"
#include "tests/support/ChildProcess.h"

namespace searchd {
namespace {

using namespace std::chrono_literals;
using testing::RawClient;
using testing::StatusOf;

TEST(CommandLine, ReadsTheOptionsAndRefusesTheRest) {
    std::string error;
    const std::optional<CommandLine> line =
        CommandLine::Parse({"--db", "/tmp/x.db", "--port", "8080", "--idle-exit", "30"}, error);
    ASSERT_TRUE(line.has_value()) << error;
    EXPECT_EQ(line->port, 8080);
    EXPECT_EQ(line->db, "/tmp/x.db");
    EXPECT_EQ(line->data, SEARCHD_SHIPPED_DATA);
    EXPECT_EQ(line->idleExit, 30s);
    EXPECT_EQ(CommandLine::Parse({}, error)->port, kDefaultPort);
    EXPECT_EQ(CommandLine::Parse({}, error)->address, "127.0.0.1");
    EXPECT_EQ(CommandLine::Parse({}, error)->idleExit, 0s);
    EXPECT_EQ(CommandLine::Parse({"--port", "0"}, error)->port, 0);
    EXPECT_EQ(CommandLine::Parse({"--listen", "0.0.0.0"}, error)->address, "0.0.0.0");
    EXPECT_TRUE(CommandLine::Parse({"--help"}, error)->help);
    EXPECT_EQ(CommandLine::Parse({}, error)->cacheBytes, 64u << 20);
    EXPECT_EQ(CommandLine::Parse({"--cache-bytes", "0"}, error)->cacheBytes, 0u);
    EXPECT_EQ(CommandLine::Parse({}, error)->checkData, std::nullopt);
    EXPECT_EQ(CommandLine::Parse({"--check-data", "a.txt"}, error)->checkData, "a.txt");
    const std::vector<std::vector<std::string>> refused = {
        {"--port", "-1"},
        {"--port", "65536"},
        {"--port", "80x"},
        {"--port"},
        {"--db", ""},
        {"--bogus", "1"},
        {"db.sqlite"},
        {"--listen"},
        {"--idle-exit", "0"},
        {"--idle-exit", "1.5"},
        {"--idle-exit"},
        {"--idle-exit", "86401"},
        {"--cache-bytes", "-1"},
        {"--cache-bytes", "1099511627777"},
        {"--cache-bytes", "64M"},
        {"--check-data"},
    };
    for (const std::vector<std::string>& arguments : refused) {
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(arguments, error).has_value()) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
    for (const char* documented :
         {"--db FILE", "unless --listen", "--idle-exit SECONDS", "0 takes any free port", "HOST:PORT",
          "LISTEN_FDS", "SIGTERM", "--cache-bytes BYTES", "--check-data FILE"}) {
        EXPECT_NE(CommandLine::Usage().find(documented), std::string::npos) << documented;
    }
}

// The port of the "HOST:PORT" line searchd writes when it is ready; 0 when none came.
int PortOfAddressLine(const std::optional<std::string>& line) {
    int port = 0;
    if (!line || !line->starts_with("127.0.0.1:")) {
        return 0;
    }
    std::from_chars(line->data() + 10, line->data() + line->size(), port);
    return port;
}

// Searches on a new connection; the result text, or what went wrong.
std::string Search(int port, const std::string& operation, const std::string& keyword) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    const std::string body = "<Envelope><Body><" + operation + "><keyword>" + keyword + "</keyword></" +
                             operation + "></Body></Envelope>";
    const httplib::Result res = client.Post(std::string(kServicePath), body, "text/xml");
    if (!res) {
        return "<no answer>";
    }
    const size_t from = res->body.find("\"xsd:string\">") + 13;
    return res->body.substr(from, res->body.find("</return>") - from);
}

std::string SearchBaidu(int port, const std::string& keyword) {
    return Search(port, "searchbaidu", keyword);
}

std::string SearchVod(int port, const std::string& keyword) {
    return Search(port, "searchvod", keyword);
}

const std::string kStarTwelve =
    "<Envelope><Body><searchbaidu><keyword>star 12</keyword></searchbaidu></Body></Envelope>";

// The request for kStarTwelve, cut after its head and the body's first ten bytes: what a client
// has sent while its request is still in flight.
std::pair<std::string, std::string> StarTwelveInTwoParts() {
    const std::string request = "POST " + std::string(kServicePath) +
                                " HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: " +
                                std::to_string(kStarTwelve.size()) + "\r\n\r\n" + kStarTwelve;
    const size_t cut = request.find("\r\n\r\n") + 14;
    return {request.substr(0, cut), request.substr(cut)};
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class SearchdProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::WriteFixtureDataFile(data_); }

    // searchd on the fixture catalogue, with its standard output read by the test.
    testsupport::ChildProcess Start(std::vector<std::string> arguments,
                                    const testsupport::ChildOptions& options = {}) {
        arguments.insert(arguments.end(), {"--db", db_.string(), "--data", data_.string()});
        testsupport::ChildOptions reading = options;
        reading.readOutput = true;
        return testsupport::ChildProcess(SEARCHD_PROGRAM, arguments, reading);
    }

    testing::TempFolder folder_;
    std::filesystem::path data_ = folder_.Path() / "catalogue.txt";
    std::filesystem::path db_ = folder_.Path() / "sub" / "deeper" / "catalogue.db";
};

TEST_F(SearchdProgramTest, FirstStartBuildsTheDatabaseInAPrivateFolderLaterStartsReuseIt) {
    {
        testsupport::ChildProcess searchd = Start({"--port", "0"});
        const int port = PortOfAddressLine(searchd.ReadLine());
        ASSERT_GT(port, 0);
        EXPECT_EQ(SearchBaidu(port, "star 12"), "112$$Star 12$RU$2000");
    }
    EXPECT_TRUE(std::filesystem::exists(db_));
    EXPECT_EQ(ModeOf(db_.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(db_.parent_path().parent_path()), 0700u);
    // The data file is no longer needed.
    std::filesystem::remove(data_);
    testsupport::ChildProcess searchd = Start({"--port", "0"});
    const int port = PortOfAddressLine(searchd.ReadLine());
    ASSERT_GT(port, 0);
    EXPECT_EQ(SearchBaidu(port, "脉动"), "14$$地球脉动$RU$2006");
    // Only the one line goes to standard output.
    EXPECT_EQ(searchd.Stop(), 0);
    EXPECT_EQ(searchd.ReadLine(1s), std::nullopt);
}

// The database is built again when the data file has changed since, or when it records no data
// file (built by an older searchd), so that a new catalogue needs no more than a restart.
TEST_F(SearchdProgramTest, AChangedDataFileIsBuiltAgain) {
    std::filesystem::create_directories(db_.parent_path());
    CatalogueBuilder::Build(testing::FixtureEntries(), db_);
    const auto searchesFor = [this](const std::string& code) {
        testsupport::ChildProcess searchd = Start({"--port", "0"});
        const int port = PortOfAddressLine(searchd.ReadLine());
        return SearchVod(port, "star " + code) == code + "$$Star " + code + "$RU$2012";
    };
    const auto addTitle = [this](const std::string& code) {
        std::ofstream(data_, std::ios::app) << "title\t" << code << "\tStar " << code << "\t2012\tSomeone\n"
                                            << "qvod\tqvod://1|" << std::string(40, 'C') << "|a.mkv|\n";
    };
    addTitle("901");
    EXPECT_TRUE(searchesFor("901"));
    addTitle("902");
    EXPECT_TRUE(searchesFor("902"));
    // Unchanged, the data file is not read again.
    const auto built = std::filesystem::last_write_time(db_);
    EXPECT_TRUE(searchesFor("902"));
    EXPECT_EQ(std::filesystem::last_write_time(db_), built);
}

TEST_F(SearchdProgramTest, CheckDataSaysWhatTheFileHoldsOrWhereItIsBroken) {
    testsupport::ChildProcess check(SEARCHD_PROGRAM, {"--check-data", data_.string()}, {.readOutput = true});
    size_t qvod = 0;
    size_t bdhd = 0;
    for (const CatalogueEntry& entry : testing::FixtureEntries()) {
        qvod += entry.qvod.size();
        bdhd += entry.bdhd.size();
    }
    EXPECT_EQ(check.ReadLine(), data_.string() + ": " + std::to_string(testing::FixtureEntries().size()) +
                                    " titles, " + std::to_string(qvod) + " QVOD links, " +
                                    std::to_string(bdhd) + " Baidu Player links");
    EXPECT_EQ(check.Wait(), 0);
    std::ofstream(data_, std::ios::app) << "title\t5\tFive\t2000\t\nqvod\tqvod://1|short|name|\n";
    testsupport::ChildProcess broken(SEARCHD_PROGRAM, {"--check-data", data_.string()}, {.readOutput = true});
    const std::optional<std::string> fault = broken.ReadLine();
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->starts_with(data_.string() + ":")) << *fault;
    EXPECT_NE(fault->find(": a link is prefix, size"), std::string::npos) << *fault;
    EXPECT_NE(
        fault->find("(read before it: " + std::to_string(testing::FixtureEntries().size()) + " titles, "),
        std::string::npos)
        << *fault;
    EXPECT_EQ(broken.Wait(), 1);
    EXPECT_FALSE(std::filesystem::exists(db_.parent_path()));
}

TEST_F(SearchdProgramTest, BrokenDataFileOrBadOptionsEndTheProgram) {
    std::ofstream(data_, std::ios::app) << "qvod\tqvod://1|short|name|\n";
    EXPECT_EQ(Start({"--port", "0"}).Wait(), 1);
    EXPECT_FALSE(std::filesystem::exists(db_));
    EXPECT_EQ(testsupport::ChildProcess(SEARCHD_PROGRAM, {"--port", "x"}).Wait(), 2);
    EXPECT_EQ(testsupport::ChildProcess(SEARCHD_PROGRAM, {"--help"}).Wait(), 0);
}

// A service manager's listening socket is served, and left listening when searchd ends after the
// idle time, so that the next client's connection waits for the next start instead of being refused.
TEST_F(SearchdProgramTest, ServesTheSocketItIsHandedAndLeavesItListeningWhenIdle) {
    ListeningSocket listener = ListeningSocket::Bind("127.0.0.1", 0);
    testsupport::ChildProcess searchd = Start({"--idle-exit", "1"}, {.listeningSocket = listener.Fd()});
    EXPECT_EQ(searchd.ReadLine(), listener.Address());
    EXPECT_EQ(SearchBaidu(listener.Port(), "star 12"), "112$$Star 12$RU$2000");
    EXPECT_EQ(searchd.Wait(20s), 0);
    RawClient next(listener.Port());
    EXPECT_TRUE(next.Connected());
}

// A request in flight keeps an idle service running until it is answered.
TEST_F(SearchdProgramTest, IdleExitWaitsForTheRequestInFlight) {
    testsupport::ChildProcess searchd = Start({"--port", "0", "--idle-exit", "1"});
    const int port = PortOfAddressLine(searchd.ReadLine());
    ASSERT_GT(port, 0);
    const auto [head, rest] = StarTwelveInTwoParts();
    RawClient client(port);
    ASSERT_TRUE(client.Send(head));
    EXPECT_EQ(searchd.Wait(2500ms), std::nullopt);
    ASSERT_TRUE(client.Send(rest));
    const std::string reply = client.ReadReply();
    EXPECT_EQ(StatusOf(reply), 200) << reply;
    EXPECT_NE(reply.find("112$$Star 12$RU$2000"), std::string::npos);
    EXPECT_EQ(searchd.Wait(20s), 0);
}

TEST_F(SearchdProgramTest, AnnouncedSocketsAreCheckedBeforeUse) {
    // Announced for another process: not ours, so searchd listens on its own.
    setenv("LISTEN_PID", "1", 1);
    setenv("LISTEN_FDS", "1", 1);
    testsupport::ChildProcess searchd = Start({"--port", "0"});
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    const int port = PortOfAddressLine(searchd.ReadLine());
    ASSERT_GT(port, 0);
    EXPECT_EQ(SearchBaidu(port, "star 12"), "112$$Star 12$RU$2000");
    // Announced for us, but fd 3 is a socket that does not listen.
    const int notListening = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(Start({"--port", "0"}, {.listeningSocket = notListening}).Wait(), 1);
    close(notListening);
}

// SIGTERM: the health check says so, new connections are refused, idle ones closed, the requests in
// flight answered, one that never finishes cut off at the end of the drain, and the exit status is 0.
TEST_F(SearchdProgramTest, SigtermDrainsAnsweringWhatIsInFlight) {
    testsupport::ChildProcess searchd = Start({"--port", "0"});
    const int port = PortOfAddressLine(searchd.ReadLine());
    ASSERT_GT(port, 0);
    RawClient idle(port);
    ASSERT_TRUE(idle.Send("GET /health HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string serving = idle.ReadReply();
    EXPECT_EQ(StatusOf(serving), 200) << serving;
    const auto [head, rest] = StarTwelveInTwoParts();
    RawClient search(port);
    RawClient health(port);
    RawClient stuck(port);
    ASSERT_TRUE(search.Send(head));
    ASSERT_TRUE(health.Send("GET /health HTTP/1.1\r\nHost: x\r\n"));
    ASSERT_TRUE(stuck.Send(head));
    // Give the three requests time to reach a worker.
    std::this_thread::sleep_for(200ms);
    const auto signalled = std::chrono::steady_clock::now();
    kill(searchd.Pid(), SIGTERM);
    EXPECT_TRUE(idle.ClosedSilently());
    EXPECT_FALSE(RawClient(port).Connected());

    ASSERT_TRUE(search.Send(rest));
    const std::string searched = search.ReadReply();
    EXPECT_EQ(StatusOf(searched), 200) << searched;
    EXPECT_NE(searched.find("112$$Star 12$RU$2000"), std::string::npos);
    EXPECT_NE(searched.find("Connection: close\r\n"), std::string::npos);
    ASSERT_TRUE(health.Send("\r\n"));
    EXPECT_EQ(StatusOf(health.ReadReply()), 503);

    EXPECT_EQ(searchd.Wait(20s), 0);
    EXPECT_TRUE(stuck.ReadToEnd(1s).empty());
    ::testing::Test::RecordProperty("drain_ms",
                                    static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::steady_clock::now() - signalled)
                                                         .count()));
}

// A new replica started on the port of a running one shares it, and serves it alone once the old
// one has drained: the way a catalogue is replaced without refusing anybody.
TEST_F(SearchdProgramTest, ANewReplicaTakesOverThePortOfADrainingOne) {
    testsupport::ChildProcess old = Start({"--port", "0"});
    const int port = PortOfAddressLine(old.ReadLine());
    ASSERT_GT(port, 0);
    testsupport::ChildProcess next = Start({"--port", std::to_string(port)});
    EXPECT_EQ(PortOfAddressLine(next.ReadLine()), port);
    EXPECT_EQ(old.Stop(), 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(SearchBaidu(port, "star 12"), "112$$Star 12$RU$2000");
    }
}

}  // namespace
}  // namespace searchd
