// The yardstick of the cloud figures: a bare cpp-httplib server that answers every POST with the
// service's plain success, doing nothing else.
#include <httplib.h>

#include <cstdlib>

int main(int argc, char** argv) {
    httplib::Server server;
    server.set_tcp_nodelay(true);  // as the service does: answers leave at once
    server.Post("/data", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ret":0,"msg":""})", "application/json");
    });
    server.listen("127.0.0.1", argc > 1 ? std::atoi(argv[1]) : 18790);
}
