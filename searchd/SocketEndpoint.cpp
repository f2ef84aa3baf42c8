/*
 * Asks the kernel for a socket's local or peer address and turns an IPv4 or IPv6 address into its
 * text form and a host-order port. On a failed lookup or another address family, the endpoint
 * keeps an empty ip and port 0.
 */
#include "searchd/SocketEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace searchd {
namespace {

// sockaddr_storage is large enough for either family, so the cast to the family's own structure
// stays inside it.
SocketEndpoint EndpointOf(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    SocketEndpoint endpoint;
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        // ntohs turns the network-order port into its number, 18086 rather than its byte-swapped
        // value.
        endpoint.port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        endpoint.port = ntohs(v6.sin6_port);
    }
    endpoint.ip = text;
    return endpoint;
}

}  // namespace

SocketEndpoint LocalEndpoint(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? EndpointOf(address)
                                                                                    : SocketEndpoint{};
}

SocketEndpoint PeerEndpoint(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? EndpointOf(address)
                                                                                    : SocketEndpoint{};
}

}  // namespace searchd
