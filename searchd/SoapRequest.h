// Reads an operation call of the search service out of a SOAP 1.1 request body.
//
// The body is parsed as XML; the element names are matched by their local part, so the prefixes the
// caller chose do not matter. The request must be an Envelope whose Body holds one of the four
// operations with its parameter element (keyword for the searches, index for the episode lists).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace searchd {

enum class Operation { kSearchVod, kSearchBaidu, kGetVodAndZhuyan, kGetBaidu };

// The operation's name as the request and the reply spell it ("searchvod", ...).
std::string_view OperationName(Operation operation);

struct SoapCall {
    Operation operation;
    std::string value;  // the parameter's text, UTF-8 as sent
};

struct SoapRequestError {
    std::string message;  // what was wrong, for the Fault's faultstring
};

class SoapRequest {
  public:
    // Either the call or what made the body unacceptable.
    static std::optional<SoapCall> Parse(std::string_view body, SoapRequestError& error);
};

}  // namespace searchd
