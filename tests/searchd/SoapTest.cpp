/*
 * Tests that SoapRequest::Parse turns a SOAP envelope into one SoapCall (an operation and the text
 * of its single parameter) or refuses it with a non-empty error message. They also check that
 * SoapReply builds the response and fault envelopes byte for byte. Request wraps a test body in
 * the envelope and Body element, so each case lists only the operation element.
 */
#include <gtest/gtest.h>

#include "searchd/SoapReply.h"
#include "searchd/SoapRequest.h"

namespace searchd {
namespace {

// The XML declaration ends with CRLF, and the Body declares the NS1 prefix the operation elements
// use. An empty body gives an envelope with an empty Body.
std::string Request(std::string_view body) {
    return std::string("<?xml version=\"1.0\"?>\r\n") +
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\">" +
           std::string(body) + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

TEST(SoapRequest, ReadsEachOperationAndItsParameter) {
    struct Case {
        std::string body;
        Operation operation;
        std::string value;
    };
    // The cases check several things. Entities are decoded (&amp; becomes &, &lt; becomes <). An
    // empty parameter element gives "". A prefix other than NS1 still works. Bytes that are not
    // UTF-8 pass through unchanged.
    const Case cases[] = {
        {"<NS1:searchvod><keyword xsi:type=\"xsd:string\">流浪地球</keyword></NS1:searchvod>",
         Operation::kSearchVod, "流浪地球"},
        {"<NS1:searchbaidu><keyword>Tom &amp; Jerry &lt;1&gt;</keyword></NS1:searchbaidu>",
         Operation::kSearchBaidu, "Tom & Jerry <1>"},
        {"<NS1:getvodandzhuyan><index xsi:type=\"xsd:int\">12</index></NS1:getvodandzhuyan>",
         Operation::kGetVodAndZhuyan, "12"},
        {"<x:getbaidu><index/></x:getbaidu>", Operation::kGetBaidu, ""},
        {"<NS1:searchvod><keyword>\xC1\xF7\xFF</keyword></NS1:searchvod>", Operation::kSearchVod,
         "\xC1\xF7\xFF"},
        // A bare ampersand is taken as text; entities a document type declares are never expanded.
        {"<NS1:searchvod><keyword>a & b</keyword></NS1:searchvod>", Operation::kSearchVod, "a & b"},
        {"<!DOCTYPE Envelope [<!ENTITY a \"aaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;\">]><Envelope><Body><searchvod><keyword>&b;"
         "</keyword></searchvod></Body></Envelope>",
         Operation::kSearchVod, "&b;"},
    };
    for (const Case& c : cases) {
        SoapRequestError error;
        // Bodies starting "<!" are whole documents and are passed unwrapped; the document-type
        // case also shows that unprefixed Envelope and Body elements are accepted.
        const std::string body = c.body.starts_with("<!") ? c.body : Request(c.body);
        const std::optional<SoapCall> call = SoapRequest::Parse(body, error);
        ASSERT_TRUE(call.has_value()) << c.body << ": " << error.message;
        EXPECT_EQ(call->operation, c.operation) << c.body;
        EXPECT_EQ(call->value, c.value) << c.body;
    }
}

TEST(SoapRequest, RefusesWhatIsNotOneKnownCall) {
    const std::string keyword = "<keyword>a</keyword>";
    // In order: empty, cut-off and non-XML input, a bare '<' in text, a mismatched end tag, an
    // envelope with no Body, a root other than Envelope, an unknown operation, a parameter the
    // operation does not take, a missing parameter, a repeated parameter, two operations, and an
    // empty Body.
    const std::string bodies[] = {
        "",
        "<x",
        "not xml at all",
        Request("<NS1:searchvod><keyword>a < b</keyword></NS1:searchvod>"),
        Request("<NS1:searchvod><keyword>a</NS1:searchvod>"),
        "<Envelope><Header/></Envelope>",
        "<Other><Body><NS1:searchvod>" + keyword + "</NS1:searchvod></Body></Other>",
        Request("<NS1:deleteall>" + keyword + "</NS1:deleteall>"),
        Request("<NS1:searchvod><index>1</index></NS1:searchvod>"),
        Request("<NS1:searchvod/>"),
        Request("<NS1:searchvod>" + keyword + keyword + "</NS1:searchvod>"),
        Request("<NS1:searchvod>" + keyword + "</NS1:searchvod><NS1:searchvod>" + keyword +
                "</NS1:searchvod>"),
        Request(""),
    };
    for (const std::string& body : bodies) {
        SoapRequestError error;
        EXPECT_FALSE(SoapRequest::Parse(body, error).has_value()) << body;
        EXPECT_FALSE(error.message.empty()) << body;
    }
}

TEST(SoapReply, ResultHasTheShapeTheProgramCuts) {
    // Only &, < and > in the returned text are escaped; the $ separators and the CRLF between
    // records stay as they are. The response element is the operation's name with "Response"
    // added.
    const std::string reply = SoapReply::Result(Operation::kSearchBaidu, "12$$A&B <x>$RU$2019\r\n13$$C$RU$");
    EXPECT_EQ(reply,
              "<?xml version=\"1.0\"?>\r\n"
              "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
              "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
              "xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\">"
              "<NS1:searchbaiduResponse><return xsi:type=\"xsd:string\">"
              "12$$A&amp;B &lt;x&gt;$RU$2019\r\n13$$C$RU$"
              "</return></NS1:searchbaiduResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

TEST(SoapReply, FaultIsASoapFaultWithEscapedMessage) {
    // The fault code gets the SOAP-ENV prefix and the message is escaped; find checks only the
    // Fault element, so the rest of the envelope is not pinned here.
    const std::string fault = SoapReply::Fault("Client", "Unknown operation <x>");
    EXPECT_NE(fault.find("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode>"
                         "<faultstring>Unknown operation &lt;x&gt;</faultstring></SOAP-ENV:Fault>"),
              std::string::npos)
        << fault;
}

}  // namespace
}  // namespace searchd
