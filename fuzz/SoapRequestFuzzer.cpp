// The companion service's reading of SOAP requests. Input: one byte saying what the rest is: a
// request body as any client may send it, or a value that the program puts into its own request
// for the operation the byte's bits 1 and 2 choose. Any body gives a call or says what is wrong; the
// program's request is always read as its operation with the value it was given (line ends as
// XML reads them: CR LF and a lone CR become LF; a value of blanks alone reads as empty, which
// searches for nothing either way).
#include <string>

#include "app/service/SoapOperation.h"
#include "fuzz/FuzzSupport.h"
#include "searchd/SoapRequest.h"

namespace {

constexpr app::service::Operation kProgramOperations[] = {
    app::service::Operation::kSearchVod, app::service::Operation::kSearchBaidu,
    app::service::Operation::kGetVodAndZhuyan, app::service::Operation::kGetBaidu};
constexpr searchd::Operation kServiceOperations[] = {
    searchd::Operation::kSearchVod, searchd::Operation::kSearchBaidu, searchd::Operation::kGetVodAndZhuyan,
    searchd::Operation::kGetBaidu};

// The value as the service reads it.
std::string AsRead(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            out += '\n';
            at += text.substr(at + 1, 1) == "\n" ? 1 : 0;
        } else {
            out += text[at];
        }
    }
    return out.find_first_not_of(" \t\n") == std::string::npos ? std::string() : out;
}

void CheckAnyBody(std::string_view body) {
    searchd::SoapRequestError error;
    const std::optional<searchd::SoapCall> call = searchd::SoapRequest::Parse(body, error);
    FUZZ_CHECK(call.has_value() == error.message.empty());
}

void CheckProgramRequest(int index, std::string_view value) {
    // A zero byte ends an XML text, and the program never sends one.
    if (value.find('\0') != std::string_view::npos) {
        return;
    }
    searchd::SoapRequestError error;
    const std::string body = app::service::SoapRequest(kProgramOperations[index], value);
    const std::optional<searchd::SoapCall> call = searchd::SoapRequest::Parse(body, error);
    FUZZ_CHECK(call.has_value());
    FUZZ_CHECK(call->operation == kServiceOperations[index]);
    FUZZ_CHECK(call->value == AsRead(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        CheckProgramRequest(data[0] >> 1 & 3, rest);
    } else {
        CheckAnyBody(rest);
    }
    return 0;
}
