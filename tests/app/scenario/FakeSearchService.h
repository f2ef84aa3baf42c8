// A search service and a suggestion service on loopback for the program's scenarios: canned results
// per operation and value, canned suggestions per keyword, and a way to make every reply, or the
// replies of one operation, fail.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "searchd/SoapRequest.h"
#include "tests/support/RawHttpServer.h"

namespace scenario_testing {

class FakeSearchService {
  public:
    FakeSearchService();

    // The result the operation gives for the value (the keyword or the film code).
    void SetResult(searchd::Operation operation, const std::string& value, const std::string& result);
    void SetSuggestions(const std::string& keyword, std::vector<std::string> suggestions);
    // Every reply from now on has this HTTP status and no result.
    void FailWith(int status) { failStatus_ = status; }
    // The replies to this operation from now on have this HTTP status and no result.
    void FailOperation(searchd::Operation operation, int status) { failingOperations_[operation] = status; }

    // host:port
    std::string Host() const;
    std::vector<testing_support::RecordedRequest> Requests() const { return server_.Requests(); }

  private:
    std::string Answer(const testing_support::RecordedRequest& request) const;
    std::string AnswerSoap(const std::string& body) const;
    std::string AnswerSuggestion(const std::string& target) const;

    std::map<std::pair<searchd::Operation, std::string>, std::string> results_;
    std::map<std::string, std::vector<std::string>> suggestions_;
    int failStatus_ = 0;
    std::map<searchd::Operation, int> failingOperations_;
    testing_support::RawHttpServer server_;
};

}  // namespace scenario_testing
