// The search service's SOAP 1.1 reply texts.
//
// The program does not parse the reply; it cuts the result out between fixed texts. So every reply is
// written in exactly one shape: the XML declaration, CR LF, the envelope declaring SOAP-ENV, xsd, xsi
// and SOAP-ENC in that order, the body with encodingStyle before the NS1 declaration, then
// <NS1:{operation}Response><return xsi:type="xsd:string">, the result, and the closing tags, with
// single spaces between attributes and nothing between tags. The result is UTF-8 with "&", "<" and
// ">" escaped; CR LF inside it stays as it is, since it separates the records.
#pragma once

#include <string>
#include <string_view>

#include "searchd/SoapRequest.h"

namespace searchd {

class SoapReply {
  public:
    static std::string Result(Operation operation, std::string_view result);

    // A SOAP 1.1 Fault; faultCode is "Client" for a request the service cannot accept and "Server"
    // for a failure of its own.
    static std::string Fault(std::string_view faultCode, std::string_view message);
};

}  // namespace searchd
