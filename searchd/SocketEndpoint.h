// The two ends of a socket as text: the IP address and the port.
#pragma once

#include <string>

namespace searchd {

struct SocketEndpoint {
    std::string ip;  // "127.0.0.1", "::1"; empty when the socket has no IP address
    int port = 0;
};

SocketEndpoint LocalEndpoint(int socket);
SocketEndpoint PeerEndpoint(int socket);

}  // namespace searchd
