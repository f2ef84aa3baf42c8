/*
 * Builds the program's outside addresses from two hosts. The hosts are read from the environment
 * on each call, so a changed variable takes effect for the next address built.
 */
#include "app/service/Addresses.h"

#include <cstdlib>

namespace app::service {
namespace {

std::string HostFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset or empty variable falls back to kDefaultHost.
    return value && *value ? std::string(value) : std::string(kDefaultHost);
}

}  // namespace

std::string ServiceHost() {
    return HostFromEnvironment("SEARCHER_SERVICE_HOST");
}

std::string SuggestHost() {
    return HostFromEnvironment("SEARCHER_SUGGEST_HOST");
}

std::string StartPageAddress() {
    return "http://" + ServiceHost() + "//Software/Search/1.html";
}

std::string HomePageAddress() {
    return "http://" + ServiceHost() + "/";
}

std::string MicroblogAddress() {
    return "http://" + ServiceHost() + "/microblog.html";
}

// Every operation posts to this one path on the service host.
std::string SearchServiceAddress() {
    return "http://" + ServiceHost() + std::string(kSearchServicePath);
}

}  // namespace app::service
