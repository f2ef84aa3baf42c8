// The searchd program as it is started: its options, building the database on the first start and
// reusing it afterwards, and refusing a broken data file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "FixtureCatalogue.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CommandLine.h"
#include "tests/support/ChildProcess.h"

namespace searchd {
namespace {

TEST(CommandLine, ReadsTheOptionsAndRefusesTheRest) {
    std::string error;
    const std::optional<CommandLine> line =
        CommandLine::Parse({"--db", "/tmp/x.db", "--port", "8080"}, error);
    ASSERT_TRUE(line.has_value()) << error;
    EXPECT_EQ(line->port, 8080);
    EXPECT_EQ(line->db, "/tmp/x.db");
    EXPECT_EQ(line->data, SEARCHD_SHIPPED_DATA);
    EXPECT_EQ(CommandLine::Parse({}, error)->port, kDefaultPort);
    EXPECT_EQ(CommandLine::Parse({}, error)->address, "127.0.0.1");
    EXPECT_EQ(CommandLine::Parse({"--listen", "0.0.0.0"}, error)->address, "0.0.0.0");
    EXPECT_TRUE(CommandLine::Parse({"--help"}, error)->help);
    const std::vector<std::vector<std::string>> refused = {
        {"--port", "0"}, {"--port", "65536"}, {"--port", "80x"}, {"--port"},
        {"--db", ""},    {"--bogus"},         {"db.sqlite"},     {"--listen"},
    };
    for (const std::vector<std::string>& arguments : refused) {
        error.clear();
        EXPECT_FALSE(CommandLine::Parse(arguments, error).has_value()) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(CommandLine::Usage().find("--db FILE"), std::string::npos);
    EXPECT_NE(CommandLine::Usage().find("unless --listen"), std::string::npos);
}

// A searchd child process, ended with SIGTERM when the test is done with it.
testsupport::ChildProcess Searchd(const std::vector<std::string>& arguments) {
    return testsupport::ChildProcess(SEARCHD_PROGRAM, arguments);
}

// Asks the service until it answers (it may still be building its database), for at most 20 s.
std::string SearchBaidu(int port, const std::string& keyword) {
    httplib::Client client("127.0.0.1", port);
    const std::string body =
        "<Envelope><Body><searchbaidu><keyword>" + keyword + "</keyword></searchbaidu></Body></Envelope>";
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (const httplib::Result res = client.Post(std::string(kServicePath), body, "text/xml")) {
            const size_t from = res->body.find("\"xsd:string\">") + 13;
            return res->body.substr(from, res->body.find("</return>") - from);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "<no answer>";
}

class SearchdProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream out(data_);
        for (const CatalogueEntry& entry : testing::FixtureEntries()) {
            WriteCatalogueEntry(out, entry);
        }
    }

    testing::TempFolder folder_;
    std::filesystem::path data_ = folder_.Path() / "catalogue.txt";
    std::filesystem::path db_ = folder_.Path() / "sub" / "catalogue.db";
};

TEST_F(SearchdProgramTest, FirstStartBuildsTheDatabaseLaterStartsReuseIt) {
    const int port = testsupport::FreePort();
    {
        testsupport::ChildProcess searchd =
            Searchd({"--port", std::to_string(port), "--db", db_.string(), "--data", data_.string()});
        EXPECT_EQ(SearchBaidu(port, "star 12"), "112$$Star 12$RU$2000");
    }
    EXPECT_TRUE(std::filesystem::exists(db_));
    // The data file is no longer needed.
    std::filesystem::remove(data_);
    testsupport::ChildProcess searchd =
        Searchd({"--port", std::to_string(port), "--db", db_.string(), "--data", data_.string()});
    EXPECT_EQ(SearchBaidu(port, "脉动"), "14$$地球脉动$RU$2006");
}

TEST_F(SearchdProgramTest, BrokenDataFileOrBadOptionsEndTheProgram) {
    std::ofstream(data_, std::ios::app) << "qvod\tqvod://1|short|name|\n";
    EXPECT_EQ(Searchd({"--port", std::to_string(testsupport::FreePort()), "--db", db_.string(), "--data",
                       data_.string()})
                  .Wait(),
              1);
    EXPECT_FALSE(std::filesystem::exists(db_));
    EXPECT_EQ(Searchd({"--port", "x"}).Wait(), 2);
    EXPECT_EQ(Searchd({"--help"}).Wait(), 0);
}

}  // namespace
}  // namespace searchd
