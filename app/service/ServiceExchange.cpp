/*
 * Posts a SOAP request for an operation and classifies the reply by its HTTP status. It then cuts
 * the operation's result out of the reply between its markers and decodes it. ReadResult does the
 * cutting and decoding alone, with SoapOperationFor supplying the markers and whether the charset
 * is converted before or after cutting.
 */
#include "app/service/ServiceExchange.h"

#include "app/text/MarkerCut.h"
#include "app/text/XmlText.h"
#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"

namespace app::service {
namespace {

using Outcome = ExchangeResult::Outcome;

// The service answers in UTF-8; the program's own texts are UTF-8 too.
std::string FromService(std::string_view text) {
    return platform::text::ConvertCharset(text, "utf-8", web::kOwnCharset);
}

std::optional<std::string> Cut(const SoapOperation& soap, std::string_view reply) {
    int end = -1;
    std::string piece =
        text::TextBetweenMarkers(reply, soap.startMarker, {.endMarker = soap.endMarker}, &end);
    // Only a negative end means no result; the piece itself, even when empty, is not checked.
    if (end < 0) {
        return std::nullopt;
    }
    return piece;
}

std::optional<std::string> CutAndConvert(const SoapOperation& soap, std::string_view reply) {
    // Episode operations convert the whole reply before cutting; search operations cut first and
    // convert only the piece.
    if (soap.order == CutOrder::kConvertThenCut) {
        return Cut(soap, FromService(reply));
    }
    std::optional<std::string> piece = Cut(soap, reply);
    return piece ? std::optional(FromService(*piece)) : std::nullopt;
}

}  // namespace

std::optional<std::string> ReadResult(Operation operation, std::string_view reply) {
    std::optional<std::string> piece = CutAndConvert(SoapOperationFor(operation), reply);
    if (!piece) {
        return std::nullopt;
    }
    return platform::text::ValidUtf8(text::DecodeXmlReferences(*piece));
}

ServiceExchange::ServiceExchange(web::HttpRequest& request, std::string endpoint)
    : request_(request), endpoint_(std::move(endpoint)) {}

ExchangeResult ServiceExchange::Run(Operation operation, std::string_view value, std::stop_token stop) {
    // The reply's bytes: ReadResult converts them from the service's charset, once.
    const std::string reply =
        request_.PostFormBytes(endpoint_, SoapRequest(operation, value), {.stop = std::move(stop)});
    const int status = request_.LastStatus();
    // Status 0 is taken as no reply at all. In either case the transport's failure and the status
    // are kept for ExchangeFailureReason.
    if (status == 0 || status >= 400) {
        return {Outcome::kFailed, {}, request_.LastFailure(), status};
    }
    std::optional<std::string> result = ReadResult(operation, reply);
    if (!result) {
        return {Outcome::kNoResult, {}};
    }
    return {Outcome::kAnswered, std::move(*result)};
}

}  // namespace app::service
