/*
 * Drives an HttpServer through local sockets to check answer order, dropped clients, refusals and
 * byte ranges, and tests form decoding without a server. The handler echoes path and body at once,
 * except for /late, whose responder goes into a shared list so that the test decides when to
 * answer. A test therefore waits for the list to grow before it uses an entry.
 */
#include "raw_client.h"
#include "services/http_server.h"

namespace tavo::services {
namespace {

using test::eventually;
using test::RawClient;

class HttpServerTest : public testing::Test {
protected:
    HttpServerTest() { server.listen(); }

    // Declared before the server, so it exists before the handler can fill it and is destroyed
    // after the server.
    std::vector<HttpResponder> held;
    HttpServer server{[this](const HttpRequest& request, const HttpResponder& responder) {
                          if (request.path == "/late")
                              held.push_back(responder);
                          else
                              responder.send(HttpResponse::text(request.path + request.body));
                      },
                      {.maxBodyBytes = 100}};
};

TEST_F(HttpServerTest, AnswersInOrderAndOnlyOnceWhileAnotherClientHangs) {
    RawClient slow(server.port());
    slow.write("GET /late HTTP/1.1\r\n\r\nGET /late HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return held.size() == 1; }));
    EXPECT_EQ(RawClient(server.port()).ask("POST", "/%E5%A9%9A//a+b?x", {}, "=1").body, "/婚//a+b=1");

    held[0].send(HttpResponse::text("first"));
    // The second request was sent together with the first, but reaches the handler only once the
    // first is answered.
    ASSERT_TRUE(eventually([&] { return held.size() == 2; }));
    // A repeated send has to be swallowed, or its text would be read below as the answer to the
    // second request.
    held[0].send(HttpResponse::text("first again"));
    held[1].send(HttpResponse::text("second"));
    EXPECT_EQ(slow.read().body, "first");
    EXPECT_EQ(slow.read().body, "second");
}

TEST_F(HttpServerTest, AnAnswerForADroppedClientGoesNowhere) {
    RawClient client(server.port());
    client.write("GET /late HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return held.size() == 1; }));
    server.dropConnections();
    // The responder outlives its connection, so send and drop on it must both do nothing.
    held[0].send({});
    EXPECT_EQ(client.read().status, 0);
    held[0].drop();
}

TEST_F(HttpServerTest, RefusesMalformedAndOversizedRequests) {
    // A Content-Length of 101 is one over the limit of 100 and is refused from the header alone,
    // as no body follows.
    const std::pair<QByteArray, int> cases[] = {
        {"\r\n\r\n", 400},
        {"nonsense\r\n\r\n", 400},
        {"GET /%zz HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nno colon\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", 413},
        {"GET /" + QByteArray(33'000, 'a'), 431},
    };
    for (const auto& [bytes, status] : cases) {
        RawClient client(server.port());
        client.write(bytes);
        EXPECT_EQ(client.read().status, status) << bytes.left(80).toStdString();
        EXPECT_TRUE(eventually([&] { return client.closed(); }));
    }
}

TEST_F(HttpServerTest, ServesRanges) {
    // Offsets count in the six bytes of /12345, so 1-3 is 123. An end past the last byte is cut to
    // 5, a start past it gives 416, and the reversed 3-1 is ignored in favour of the whole body.
    const std::tuple<QByteArray, int, QByteArray, QByteArray> cases[] = {
        {"bytes=1-3", 206, "123", "bytes 1-3/6"}, {"bytes=4-", 206, "45", "bytes 4-5/6"},
        {"bytes=-2", 206, "45", "bytes 4-5/6"},   {"bytes=5-99", 206, "5", "bytes 5-5/6"},
        {"bytes=9-", 416, "", "bytes */6"},       {"bytes=3-1", 200, "/12345", ""},
    };
    RawClient client(server.port());
    for (const auto& [range, status, body, contentRange] : cases) {
        const HttpResponse response = client.ask("GET", "/12345", {{"Range", range}});
        EXPECT_EQ(std::tuple(response.status, response.body, response.headers["content-range"]),
                  std::tuple(status, body, contentRange))
            << range.toStdString();
    }
}

TEST(HttpForm, DecodesFieldsAndRefusesBrokenOnes) {
    // A plus is a space and %2B a plus, the empty piece between two ampersands is skipped, and c
    // gets an empty value.
    EXPECT_EQ(parseForm("a=1+%2B%26%3D&%E5%A9%9A=&&c"), (FormFields{{"a", "1 +&="}, {"婚", ""}, {"c", ""}}));
    for (const char* broken : {"a=%", "a=%4", "a=%4g", "a=%FF"})
        EXPECT_FALSE(parseForm(broken)) << broken;
}

} // namespace
} // namespace tavo::services
