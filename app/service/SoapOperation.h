// The four operations of the search web service: their request templates and the markers their
// results are cut out of the reply with. Requests and replies are never parsed as XML: a request is
// its template with the value put in, and a result is the text between two fixed markers.
#pragma once

#include <string>
#include <string_view>

namespace app::service {

enum class Operation { kSearchVod, kSearchBaidu, kGetVodAndZhuyan, kGetBaidu };

// The film searches cut the reply first and convert the piece; the episode listings convert the
// whole reply and cut it afterwards.
enum class CutOrder { kCutThenConvert, kConvertThenCut };

struct SoapOperation {
    std::string_view name;         // "searchvod"
    std::string_view placeholder;  // replaced by the value in the request template
    std::string requestTemplate;
    std::string startMarker;
    std::string endMarker;
    CutOrder order;
};

const SoapOperation& SoapOperationFor(Operation operation);

// The request text for the value: the template with every placeholder replaced by the value,
// written as XML text.
std::string SoapRequest(Operation operation, std::string_view value);

}  // namespace app::service
