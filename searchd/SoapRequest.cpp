/*
 * Parses a request body with pugixml and maps it onto one of the four operations. The table gives
 * each operation its name and the one parameter element it must hold. LocalName lets any prefix
 * match, and OnlyElementChild demands a single element at both the body and the call level. Parse
 * either returns the operation with the parameter's text or fills the error's message and returns
 * nothing.
 */
#include "searchd/SoapRequest.h"

#include <pugixml.hpp>

#include <array>

namespace searchd {
namespace {

struct OperationInfo {
    Operation operation;
    std::string_view name;
    std::string_view parameter;
};

constexpr std::array<OperationInfo, 4> kOperations = {{
    {Operation::kSearchVod, "searchvod", "keyword"},
    {Operation::kSearchBaidu, "searchbaidu", "keyword"},
    {Operation::kGetVodAndZhuyan, "getvodandzhuyan", "index"},
    {Operation::kGetBaidu, "getbaidu", "index"},
}};

// Drops everything up to the first colon: "soap:Body" and "Body" both give "Body".
std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Text, whitespace and comments are skipped; a null node comes back for no element child or for
// two or more, so a call with a stray extra element is refused.
pugi::xml_node OnlyElementChild(const pugi::xml_node& node) {
    pugi::xml_node found;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (found) {
            return {};
        }
        found = child;
    }
    return found;
}

}  // namespace

std::string_view OperationName(Operation operation) {
    for (const OperationInfo& info : kOperations) {
        if (info.operation == operation) {
            return info.name;
        }
    }
    return {};
}

std::optional<SoapCall> SoapRequest::Parse(std::string_view body, SoapRequestError& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(body.data(), body.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error.message = std::string("Malformed XML at offset ") + std::to_string(parsed.offset) + ": " +
                        parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node envelope = document.document_element();
    pugi::xml_node soapBody;
    // Should several Body elements appear, the last one is kept.
    for (pugi::xml_node child : envelope.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == "Body") {
            soapBody = child;
        }
    }
    if (LocalName(envelope) != "Envelope" || !soapBody) {
        error.message = "The request is not a SOAP envelope with a body";
        return std::nullopt;
    }
    const pugi::xml_node call = OnlyElementChild(soapBody);
    for (const OperationInfo& info : kOperations) {
        if (!call || LocalName(call) != info.name) {
            continue;
        }
        const pugi::xml_node parameter = OnlyElementChild(call);
        if (!parameter || LocalName(parameter) != info.parameter) {
            error.message = "The operation " + std::string(info.name) + " takes one parameter " +
                            std::string(info.parameter);
            return std::nullopt;
        }
        // text() reads the element's first text child, so an empty parameter gives an empty value,
        // not a failure.
        return SoapCall{info.operation, parameter.text().get()};
    }
    // A null call means the body held no element or more than one; otherwise its name matched no
    // operation.
    error.message =
        call ? "Unknown operation " + std::string(LocalName(call)) : "The body holds no single operation";
    return std::nullopt;
}

}  // namespace searchd
