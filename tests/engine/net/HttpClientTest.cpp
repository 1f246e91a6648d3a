/*
 * Checks that an http or https address with a host is accepted, and that Start refuses other
 * addresses with a fixed error.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(HttpAddress, OnlyHttpAndHttpsWithAHost) {
    for (const char* good : {"http://a", "https://example.com/x?cmd=TCget", "HTTP://127.0.0.1:8787/data",
                             "hTtPs://[::1]:443/"})
        EXPECT_TRUE(IsHttpAddress(good)) << good;
    for (const char* bad : {"", "?cmd=TCget", "http://", "https:///path", "ftp://a/", "file:///etc/passwd",
                            "gopher://a", "javascript:alert(1)", "http:/a", "http://a b/", "http://a/\r\nX: y",
                            " http://a/", "httpx://a"})
        EXPECT_FALSE(IsHttpAddress(bad)) << bad;
}

TEST(HttpAddress, OtherAddressesFailAtOnceWithoutANetwork) {
    HttpRequest request;
    request.url = "file:///etc/hostname";
    auto transfer = DefaultHttpClient().Start(request);
    // Nothing waits or polls before this, so Start itself must finish a refused transfer.
    ASSERT_TRUE(transfer->Done());
    EXPECT_FALSE(transfer->Result().ok);
    EXPECT_EQ(transfer->Result().error, "unsupported address (only http and https)");
}

}  // namespace
}  // namespace engine::net
