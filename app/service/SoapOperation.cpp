/*
 * Builds the four search-service operations from shared SOAP envelope pieces. Each operation has a
 * request template with a placeholder for its value, plus start and end markers that enclose the
 * result in the reply. SoapOperationFor keeps them in a static table indexed by Operation and
 * built on first use. SoapRequest copies an operation's template and puts the XML-escaped value in
 * place of its placeholder.
 */
#include "app/service/SoapOperation.h"

#include "app/text/XmlText.h"

namespace app::service {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>\r\n";
constexpr std::string_view kEnvelope =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">";
constexpr std::string_view kRequestBody =
    "<SOAP-ENV:Body xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\" "
    "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">";
// The service writes the two attributes of its reply body the other way round.
constexpr std::string_view kReplyBody =
    "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\">";
constexpr std::string_view kClose = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
constexpr std::string_view kSearchPlaceholder = "[影片名称]";
constexpr std::string_view kEpisodePlaceholder = "[qvod编码]";

std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

std::string Template(std::string_view name, std::string_view parameter, std::string_view type,
                     std::string_view placeholder) {
    // For name "searchvod" the body becomes <NS1:searchvod><keyword
    // xsi:type="xsd:string">[影片名称]</keyword></NS1:searchvod>, between the envelope and kClose.
    return Cat({kDeclaration, kEnvelope, kRequestBody, "<NS1:", name, "><", parameter, " xsi:type=\"", type,
                "\">", placeholder, "</", parameter, "></NS1:", name, ">", kClose});
}

std::string ReturnStart(std::string_view name) {
    return Cat({"<NS1:", name, "Response><return xsi:type=\"xsd:string\">"});
}

// The reply's text through the start of the result, with or without the XML declaration before it.
std::string EnvelopedReturnStart(std::string_view name, bool withDeclaration) {
    return Cat({withDeclaration ? kDeclaration : "", kEnvelope, kReplyBody, ReturnStart(name)});
}

std::string ReturnEnd(std::string_view name) {
    return Cat({"</return></NS1:", name, "Response>", kClose});
}

// Search replies are cut between the whole enveloped start of the result and its closing tags,
// then converted. withDeclaration says whether the start marker includes the XML declaration.
SoapOperation Search(std::string_view name, bool withDeclaration) {
    return {name,
            kSearchPlaceholder,
            Template(name, "keyword", "xsd:string", kSearchPlaceholder),
            EnvelopedReturnStart(name, withDeclaration),
            ReturnEnd(name),
            CutOrder::kCutThenConvert};
}

// Episode operations take their markers from the caller and convert the reply before cutting.
SoapOperation Episodes(std::string_view name, std::string startMarker, std::string endMarker) {
    return {name,
            kEpisodePlaceholder,
            Template(name, "index", "xsd:int", kEpisodePlaceholder),
            std::move(startMarker),
            std::move(endMarker),
            CutOrder::kConvertThenCut};
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // Searching again from just after the inserted text keeps a replacement that contains the
    // placeholder from being replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

const SoapOperation& SoapOperationFor(Operation operation) {
    // The vod episodes end at the escaped separator before the second part of their result.
    static const SoapOperation kOperations[] = {
        Search("searchvod", false),
        Search("searchbaidu", true),
        Episodes("getvodandzhuyan", ReturnStart("getvodandzhuyan"), "&lt;zy&gt;"),
        Episodes("getbaidu", EnvelopedReturnStart("getbaidu", true), ReturnEnd("getbaidu")),
    };
    // The table's order must follow Operation's enumerators, since the enumerator's value is the
    // index.
    return kOperations[static_cast<int>(operation)];
}

std::string SoapRequest(Operation operation, std::string_view value) {
    const SoapOperation& soap = SoapOperationFor(operation);
    std::string request = soap.requestTemplate;
    // The value is escaped, so markup characters in a keyword are sent as escaped text and cannot
    // alter the envelope.
    ReplaceAll(request, soap.placeholder, text::XmlEscape(value));
    return request;
}

}  // namespace app::service
