// Throughput and latency of the searchvod operation of searchd on loopback, over keep-alive
// connections, on the shipped catalogue and on a generated catalogue of 100 000 titles.
//
// Each iteration sends a batch of requests on every connection at once (one thread per connection)
// and times each request; the counters give requests per second over the whole run and the 50th and
// 99th percentile of the request latency in microseconds. Building the 100 000-title database takes
// a while before the first figures appear.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "bench/LoopbackSearchd.h"
#include "searchd/CatalogueFile.h"
#include "searchd/CatalogueGenerator.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRequestsPerConnection = 200;

// A mix of keywords: Chinese and Latin, common and rare words, whole titles, and one that finds nothing.
constexpr const char* kKeywords[] = {
    "地球", "流浪",     "江湖",   "传奇", "风云奇缘",   "The Silent", "river", "Golden Empire",
    "午夜", "少年行者", "Harbor", "明月", "frozen sig", "古城之恋",   "wand",  "no such title"};

std::string SearchVod(std::string_view keyword) {
    return "<?xml version=\"1.0\"?>\r\n<SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
           "xmlns:NS1=\"urn:qvodsearchServiceIntf-IqvodsearchService\" "
           "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><NS1:searchvod><keyword "
           "xsi:type=\"xsd:string\">" +
           std::string(keyword) + "</keyword></NS1:searchvod></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

bench_support::LoopbackSearchd& Shipped() {
    static bench_support::LoopbackSearchd server(searchd::ReadCatalogueFile(SEARCHD_SHIPPED_DATA));
    return server;
}

bench_support::LoopbackSearchd& Large() {
    static bench_support::LoopbackSearchd server(searchd::GenerateCatalogue(100000, 20121108));
    return server;
}

double Percentile(std::vector<double>& sorted, double fraction) {
    return sorted.empty() ? 0
                          : sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

void SearchVodOver(benchmark::State& state, bench_support::LoopbackSearchd& server) {
    const int connections = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int c = 0; c < connections; ++c) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server.Port()));
        clients.back()->set_tcp_nodelay(true);
        clients.back()->set_keep_alive(true);
    }
    std::vector<std::string> bodies;
    for (const char* keyword : kKeywords) {
        bodies.push_back(SearchVod(keyword));
    }
    std::vector<double> latencies;
    std::mutex latenciesMutex;
    int64_t failures = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c) {
            threads.emplace_back([&, c] {
                std::vector<double> mine;
                int64_t failed = 0;
                for (int i = 0; i < kRequestsPerConnection; ++i) {
                    const auto start = Clock::now();
                    const httplib::Result res = clients[c]->Post(searchd::kServicePath.data(),
                                                                 bodies[(c + i) % bodies.size()], "text/xml");
                    mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                    failed += !res || res->status != 200;
                }
                std::lock_guard lock(latenciesMutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
                failures += failed;
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    std::sort(latencies.begin(), latencies.end());
    state.SetItemsProcessed(static_cast<int64_t>(latencies.size()));
    state.counters["p50_us"] = Percentile(latencies, 0.50);
    state.counters["p99_us"] = Percentile(latencies, 0.99);
    state.counters["failures"] = static_cast<double>(failures);
}

void BM_SearchVodShipped(benchmark::State& state) {
    SearchVodOver(state, Shipped());
}
void BM_SearchVod100k(benchmark::State& state) {
    SearchVodOver(state, Large());
}

BENCHMARK(BM_SearchVodShipped)
    ->ArgName("connections")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchVod100k)
    ->ArgName("connections")
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
