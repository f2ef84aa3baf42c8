// Reading an operation's result out of a reply of the search web service. Input: one byte choosing
// the operation (its low two bits) and what the rest is (bit 2): a reply as it comes from the
// network, or a result the companion service writes into its reply. A reply of any bytes gives
// valid UTF-8 without a zero byte; a result the service writes is read back as it was, up to the
// "<zy>" that ends the QVOD episode links.
#include <optional>
#include <string>

#include "app/service/ServiceExchange.h"
#include "fuzz/FuzzSupport.h"
#include "searchd/SoapReply.h"

namespace {

using app::service::Operation;

constexpr Operation kProgramOperations[] = {Operation::kSearchVod, Operation::kSearchBaidu,
                                            Operation::kGetVodAndZhuyan, Operation::kGetBaidu};
constexpr searchd::Operation kServiceOperations[] = {
    searchd::Operation::kSearchVod, searchd::Operation::kSearchBaidu, searchd::Operation::kGetVodAndZhuyan,
    searchd::Operation::kGetBaidu};

void CheckAnyReply(Operation operation, std::string_view reply) {
    const std::optional<std::string> result = app::service::ReadResult(operation, reply);
    if (!result) {
        return;
    }
    FUZZ_CHECK(fuzz::IsValidUtf8(*result));
    FUZZ_CHECK(result->find('\0') == std::string::npos);
    FUZZ_CHECK(result->size() <= 3 * reply.size());
}

void CheckServiceResult(int index, std::string_view result) {
    if (!fuzz::IsValidUtf8(result) || result.find('\0') != std::string_view::npos) {
        return;
    }
    const std::string reply = searchd::SoapReply::Result(kServiceOperations[index], result);
    const std::optional<std::string> read = app::service::ReadResult(kProgramOperations[index], reply);
    const bool vodEpisodes = kProgramOperations[index] == Operation::kGetVodAndZhuyan;
    const size_t cast = result.find("<zy>");
    if (vodEpisodes && cast == std::string_view::npos) {
        FUZZ_CHECK(!read);
        return;
    }
    FUZZ_CHECK(read);
    FUZZ_CHECK(*read == (vodEpisodes ? result.substr(0, cast) : result));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const int index = data[0] & 3;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 4) {
        CheckServiceResult(index, rest);
    } else {
        CheckAnyReply(kProgramOperations[index], rest);
    }
    return 0;
}
