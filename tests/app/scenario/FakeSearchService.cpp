/*
 * Serves both the SOAP search service and the suggestion service from one RawHttpServer whose
 * handler answers from maps the setters fill. A set failing status overrides every reply. Targets
 * starting with "/su?" are answered with a suggestion script for the decoded wd keyword.
 * Everything else is parsed as a SOAP call and answered with the result stored for its operation
 * and value, or an empty result when none is stored.
 */
#include "tests/app/scenario/FakeSearchService.h"

#include "searchd/SoapReply.h"
#include "searchd/SuggestReply.h"

namespace scenario_testing {
namespace {

// The value of the "wd" key, percent-decoded.
std::string KeywordOf(const std::string& target) {
    // When wd is the last argument, end is npos and the length wraps to a huge value, which substr
    // limits to the rest of the target.
    const std::size_t start = target.find("wd=");
    const std::size_t end = target.find('&', start);
    const std::string encoded = start == std::string::npos ? "" : target.substr(start + 3, end - start - 3);
    std::string keyword;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // A "%" needs two characters after it to be decoded; a shorter tail is copied literally.
        // "+" stays "+".
        if (encoded[i] == '%' && i + 2 < encoded.size()) {
            // Decoded bytes are kept as they are, so a percent-encoded UTF-8 keyword comes back in
            // UTF-8.
            keyword += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            keyword += encoded[i];
        }
    }
    return keyword;
}

std::string XmlReply(const std::string& xml) {
    // Marks the body as UTF-8 XML.
    return testing_support::Reply(200, xml, "Content-Type: text/xml; charset=utf-8\r\n");
}

}  // namespace

// server_ is declared last, so the maps its handler reads are built before it and destroyed after
// it.
FakeSearchService::FakeSearchService()
    : server_([this](const testing_support::RecordedRequest& request) { return Answer(request); }) {}

void FakeSearchService::SetResult(searchd::Operation operation, const std::string& value,
                                  const std::string& result) {
    // A later call for the same operation and value replaces the earlier result.
    results_[{operation, value}] = result;
}

void FakeSearchService::SetSuggestions(const std::string& keyword, std::vector<std::string> suggestions) {
    suggestions_[keyword] = std::move(suggestions);
}

std::string FakeSearchService::Host() const {
    return "127.0.0.1:" + std::to_string(server_.Port());
}

std::string FakeSearchService::Answer(const testing_support::RecordedRequest& request) const {
    // A set failing status takes precedence over every route, suggestions included.
    if (failStatus_ != 0) {
        return testing_support::Reply(failStatus_, "failed");
    }
    // rfind at position 0 tests whether the target starts with "/su?".
    if (request.target.rfind("/su?", 0) == 0) {
        return testing_support::Reply(200, AnswerSuggestion(request.target));
    }
    return AnswerSoap(request.body);
}

std::string FakeSearchService::AnswerSoap(const std::string& body) const {
    searchd::SoapRequestError error;
    const std::optional<searchd::SoapCall> call = searchd::SoapRequest::Parse(body, error);
    // An unparseable body gets a "Client" SOAP fault, sent with status 200.
    if (!call) {
        return XmlReply(searchd::SoapReply::Fault("Client", error.message));
    }
    const auto failing = failingOperations_.find(call->operation);
    if (failing != failingOperations_.end()) {
        return testing_support::Reply(failing->second, "failed");
    }
    // A pair with no stored result gets an empty result, not a fault.
    const auto result = results_.find({call->operation, call->value});
    return XmlReply(
        searchd::SoapReply::Result(call->operation, result == results_.end() ? "" : result->second));
}

std::string FakeSearchService::AnswerSuggestion(const std::string& target) const {
    const std::string keyword = KeywordOf(target);
    const auto found = suggestions_.find(keyword);
    // The callback name "a" is the cb the program asks for. An unknown keyword gets an empty list.
    return searchd::SuggestReply::Script(
        "a", searchd::SuggestReply::Arguments(
                 keyword, found == suggestions_.end() ? std::vector<std::string>{} : found->second));
}

}  // namespace scenario_testing
