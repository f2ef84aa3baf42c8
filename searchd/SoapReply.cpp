/*
 * Builds the two reply texts from fixed fragments: Result wraps an operation's string result in a
 * response element named after the operation, and Fault wraps a code and a message in a SOAP
 * Fault. Both share the declaration, the envelope start and the envelope end, so every reply
 * begins and ends with the same bytes.
 */
#include "searchd/SoapReply.h"

#include "searchd/MarkupEscape.h"

namespace searchd {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>\r\n";
constexpr std::string_view kEnvelopeStart =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">";
constexpr std::string_view kBodyStart =
    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""
    " xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\">";
constexpr std::string_view kEnvelopeEnd = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

}  // namespace

std::string SoapReply::Result(Operation operation, std::string_view result) {
    const std::string_view name = OperationName(operation);
    std::string reply;
    // Room for the fixed texts around the result, which escaping can still outgrow.
    reply.reserve(400 + result.size());
    reply.append(kDeclaration).append(kEnvelopeStart).append(kBodyStart);
    reply.append("<NS1:").append(name).append("Response><return xsi:type=\"xsd:string\">");
    // For kSearchVod and "a&b" this writes a&amp;b inside <NS1:searchvodResponse><return
    // xsi:type="xsd:string">.
    reply.append(EscapeMarkup(result, Quotes::kKept));
    reply.append("</return></NS1:").append(name).append("Response>").append(kEnvelopeEnd);
    return reply;
}

std::string SoapReply::Fault(std::string_view faultCode, std::string_view message) {
    std::string reply;
    // The Fault's Body carries neither encodingStyle nor the NS1 declaration, unlike a result's
    // Body.
    reply.append(kDeclaration).append(kEnvelopeStart).append("<SOAP-ENV:Body><SOAP-ENV:Fault>");
    reply.append("<faultcode>SOAP-ENV:").append(faultCode).append("</faultcode>");
    reply.append("<faultstring>").append(EscapeMarkup(message, Quotes::kKept)).append("</faultstring>");
    reply.append("</SOAP-ENV:Fault>").append(kEnvelopeEnd);
    return reply;
}

}  // namespace searchd
