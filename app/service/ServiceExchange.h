// One exchange with the search web service: the request built from the operation's template is
// posted to the service, and the operation's result is cut out of the reply and decoded.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "app/service/SoapOperation.h"
#include "web/HttpRequest.h"

namespace app::service {

struct ExchangeResult {
    enum class Outcome {
        kAnswered,  // the reply held a result (text, possibly empty)
        kNoResult,  // the service answered, but its reply holds no result between the markers
        kFailed,    // no reply, or an HTTP error status
        kStopped,   // the user stopped the exchange: nothing of it is used
    };
    Outcome outcome;
    std::string text;
    // Why a failed exchange failed: the transport's reason, or the reply's HTTP error status.
    platform::net::TransportFailure failure = platform::net::TransportFailure::kNone;
    int status = 0;
};

// The operation's result read out of a reply: cut between the operation's markers, converted from
// the service's charset, references decoded, as valid UTF-8. Nothing when the reply holds no result.
std::optional<std::string> ReadResult(Operation operation, std::string_view reply);

class ServiceExchange {
  public:
    ServiceExchange(web::HttpRequest& request, std::string endpoint);

    // Blocks until the reply has arrived, or the stop is asked for.
    ExchangeResult Run(Operation operation, std::string_view value, std::stop_token stop = {});

  private:
    web::HttpRequest& request_;
    std::string endpoint_;
};

}  // namespace app::service
