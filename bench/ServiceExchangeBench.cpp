// One service exchange round trip on loopback: the search request built, posted through the request
// object and the libcurl transport, the canned reply cut and decoded. Reports the median and the
// 99th percentile of single round trips besides the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/service/ServiceExchange.h"
#include "tests/support/RawHttpServer.h"

namespace {

using testing_support::RawHttpServer;
using testing_support::RecordedRequest;
using testing_support::Reply;

// Builds a reply of 50 records, one per line, with fields split by '$' and an escaped "&amp;" in
// each title, so every round trip decodes an entity and multibyte text in each record.
std::string SearchReply() {
    std::string films;
    for (int i = 1; i <= 50; ++i) {
        films += std::to_string(i) + "$$流浪地球 第" + std::to_string(i) + "部 &amp; 其他$RU$x\r\n";
    }
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
           "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\"><NS1:searchvodResponse><return "
           "xsi:type=\"xsd:string\">" +
           films + "</return></NS1:searchvodResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void BM_SearchRoundTrip(benchmark::State& state) {
    // Built once; the server's handler captures it by reference and returns the same text for
    // every request.
    const std::string reply = Reply(200, SearchReply());
    RawHttpServer server([&](const RecordedRequest&) { return reply; });
    web::HttpRequest request;
    app::service::ServiceExchange exchange(request,
                                           server.Address("/searchService.dll/soap/IqvodsearchService"));
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Only Run sits between the two clock reads, so building, posting and decoding are timed
        // together.
        auto result = exchange.Run(app::service::Operation::kSearchVod, "流浪地球");
        benchmark::DoNotOptimize(result);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // The vector is sorted, so index size / 2 is the median and size * 99 / 100 the 99th
    // percentile: with 1,000 samples, indices 500 and 990.
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
// Running at least two seconds fills the sample vector with many round trips for the percentiles.
BENCHMARK(BM_SearchRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
