#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/remote/FaultCodes.h"
#include "platform/remote/RemoteClient.h"
#include "platform/text/JsonText.h"
#include "support/LoopbackSyncService.h"
#include "support/RemoteOutcome.h"

namespace tivora::platform::remote {
namespace {

using nlohmann::json;
using test::ScriptedFault;
using namespace std::chrono_literals;

constexpr const char* password = "correct horse battery";

class RemoteClientTest : public testing::Test
{
protected:
    static HttpOptions options(std::chrono::milliseconds timeout = 5000ms, std::size_t maxAnswerBytes = 1 << 20)
    {
        return HttpOptions{timeout, 2000ms, maxAnswerBytes};
    }

    void SetUp() override { ASSERT_TRUE(service.isRunning()); }

    test::RemoteOutcome call(RemoteClient& through, const std::string& operation, const json& arguments)
    {
        return test::awaitAnswer(loop, through.call(operation, arguments));
    }
    test::RemoteOutcome call(const std::string& operation, const json& arguments)
    {
        return call(client, operation, arguments);
    }
    json signIn(const std::string& secret = password) const
    {
        return json{{"email", "ada@example.com"}, {"password", secret}};
    }
    std::string everythingRecorded() const
    {
        std::string all;
        for (const auto& request : service.requests())
            all += request.body.dump() + (request.session ? *request.session : "");
        return all;
    }

    loop::ManualRunLoop loop;
    test::LoopbackSyncService service;
    std::string accountId = service.addAccount("ada@example.com", password, "Ada Lovelace");
    RemoteClient client{loop, service.baseAddress(), options()};
};

// Signing in reaches the service as a JSON body and answers with the account.
TEST_F(RemoteClientTest, SignInAnswersWithTheAccount)
{
    // when the user signs in with the right password
    auto outcome = call("signIn", signIn());
    // then the answer carries the envelope and the account
    ASSERT_TRUE(outcome.result) << outcome.fault->message;
    EXPECT_EQ((*outcome.result)["status"], "1");
    EXPECT_EQ((*outcome.result)["user"]["id"], accountId);
    EXPECT_EQ((*outcome.result)["user"]["name"], "Ada Lovelace");
    // and the service saw the e-mail address, while nothing it kept holds the password
    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/v1/signIn");
    EXPECT_EQ(requests[0].body["email"], "ada@example.com");
    EXPECT_EQ(requests[0].body["password"], "[redacted]");
    EXPECT_EQ(everythingRecorded().find(password), std::string::npos);
}

// A refusal by the service is an answer for the caller to read, not a fault.
TEST_F(RemoteClientTest, RefusedSignInIsAResultWithItsCode)
{
    auto outcome = call("signIn", signIn("wrong password"));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ((*outcome.result)["status"], "0");
    EXPECT_EQ((*outcome.result)["code"], "INVALID_LOGIN");
    EXPECT_EQ((*outcome.result)["text"].get<std::string>().find("wrong password"), std::string::npos);
}

TEST_F(RemoteClientTest, TextThatIsNotUtf8IsSentReplacedInsteadOfFailing)
{
    auto outcome = call("signIn", json{{"email", "ada\xff@example.com"}, {"password", password}});
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ((*outcome.result)["code"], "INVALID_LOGIN");
}

// Every way the service can misbehave reaches the caller under its own code, and no
// fault text repeats what was sent.
TEST_F(RemoteClientTest, EachScriptedFaultMapsToItsCode)
{
    struct Case
    {
        const char* name;
        ScriptedFault fault;
        const char* resultCode; // a refusal the caller reads
        const char* faultCode;  // or a fault
    };
    const Case cases[] = {
        {"status 0", ScriptedFault::statusZero("ERROR_QUOTA_EXCEEDED"), "ERROR_QUOTA_EXCEEDED", nullptr},
        {"HTTP 409", ScriptedFault::duplicateSession(), nullptr, faultCodes::duplicateSession},
        {"HTTP 409 without a body", ScriptedFault::raw(409, ""), nullptr, faultCodes::duplicateSession},
        {"HTTP 500", ScriptedFault::serverError(), nullptr, faultCodes::serverProcessing},
        {"HTTP 503 naming its code", ScriptedFault::raw(503, R"({"status":"0","code":"ERROR_MAINTENANCE","text":"x"})"),
         nullptr, "ERROR_MAINTENANCE"},
        {"a redirect", ScriptedFault::raw(302, ""), nullptr, faultCodes::serverProcessing},
        {"no status", ScriptedFault::noStatus(), nullptr, faultCodes::invalidAnswer},
        {"status as a number", ScriptedFault::raw(200, R"({"status":1,"code":"","text":""})"), nullptr,
         faultCodes::invalidAnswer},
        {"status 2", ScriptedFault::raw(200, R"({"status":"2","code":"","text":""})"), nullptr,
         faultCodes::invalidAnswer},
        {"not JSON", ScriptedFault::raw(200, "<html>hello</html>"), nullptr, faultCodes::invalidAnswer},
        {"a JSON list", ScriptedFault::raw(200, R"([{"status":"1"}])"), nullptr, faultCodes::invalidAnswer},
        {"an empty body", ScriptedFault::raw(200, ""), nullptr, faultCodes::invalidAnswer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // given the service misbehaves on the next call
        service.script(c.fault);
        // when the user signs in
        auto outcome = call("signIn", signIn());
        // then the caller hears the case's code
        if (c.resultCode) {
            ASSERT_TRUE(outcome.result);
            EXPECT_EQ((*outcome.result)["status"], "0");
            EXPECT_EQ((*outcome.result)["code"], c.resultCode);
        } else {
            ASSERT_TRUE(outcome.fault);
            EXPECT_EQ(outcome.fault->code, c.faultCode);
            EXPECT_FALSE(outcome.fault->message.empty());
            EXPECT_EQ((outcome.fault->message + outcome.fault->details).find(password), std::string::npos);
        }
    }
}

// A service that cannot be reached, or takes too long, still answers every call.
TEST_F(RemoteClientTest, StoppedServiceAnswersMessageSend)
{
    service.stop();
    auto outcome = call("signIn", signIn());
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, faultCodes::messageSend);
    EXPECT_EQ(outcome.fault->message.find(password), std::string::npos);
}

TEST_F(RemoteClientTest, DelayBeyondTheTimeLimitAnswersMessageSend)
{
    // given a client that waits 300 ms and a service that takes a minute
    RemoteClient impatient(loop, service.baseAddress(), options(300ms));
    service.script(ScriptedFault::delayed(60s));
    // when the user signs in, the call still answers, with a transport fault
    auto outcome = call(impatient, "signIn", signIn());
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, faultCodes::messageSend);
}

TEST_F(RemoteClientTest, DelayWithinTheTimeLimitAnswersAsUsual)
{
    service.script(ScriptedFault::delayed(50ms));
    auto outcome = call("signIn", signIn());
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ((*outcome.result)["status"], "1");
}

// A client that goes away takes its calls with it: their owners are going too.
TEST_F(RemoteClientTest, ClientDestroyedWithCallsUnderWayAnswersNobody)
{
    bool heard = false;
    {
        RemoteClient doomed(loop, service.baseAddress(), options(60s));
        service.script(ScriptedFault::delayed(60s));
        for (int i = 0; i < 3; ++i)
            doomed.call("signIn", signIn())
                .addResponder([&](const json&) { heard = true; }, [&](const async::Fault&) { heard = true; });
    }
    loop.runUntilIdle();
    EXPECT_FALSE(heard);
}

TEST_F(RemoteClientTest, AnswerBeyondTheSizeLimitIsAFault)
{
    // given a client that reads at most 1 KiB, and a valid answer of 4 KiB
    RemoteClient small(loop, service.baseAddress(), options(5000ms, 1024));
    json big{{"status", "1"}, {"code", ""}, {"text", std::string(4096, 'x')}};
    service.script(ScriptedFault::raw(200, big.dump()));
    // when it arrives, the caller hears a fault rather than a cut answer
    auto outcome = call(small, "signIn", signIn());
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, faultCodes::invalidAnswer);
    // while an answer within the limit passes
    auto next = call(small, "signIn", signIn());
    ASSERT_TRUE(next.result);
}

// An answer nested `levels` deep: the answer object, then arrays inside each other.
std::string nestedAnswer(int levels)
{
    const auto arrays = static_cast<std::size_t>(levels - 1);
    return R"({"status":"1","code":"","text":"","deep":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}

// Answers are read only down to the nesting limit: an answer at the limit is a result,
// one level more is a fault, and so is a hostile answer of 100,000 levels, refused
// while it is read, before anything could walk or copy it.
TEST_F(RemoteClientTest, AnswerNestedBeyondTheLimitIsAFault)
{
    struct Case
    {
        int levels;
        bool taken;
    };
    const Case cases[] = {{text::maxJsonDepth, true}, {text::maxJsonDepth + 1, false}, {100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        // given the service answers the next call nested that deep
        service.script(ScriptedFault::raw(200, nestedAnswer(c.levels)));
        // when the user signs in
        auto outcome = call("signIn", signIn());
        // then
        if (c.taken) {
            ASSERT_TRUE(outcome.result) << outcome.fault->message;
            int levels = 1;
            for (const json* inner = &outcome.result->at("deep"); inner;
                 inner = inner->empty() ? nullptr : &inner->front())
                ++levels;
            EXPECT_EQ(levels, c.levels);
        } else {
            ASSERT_TRUE(outcome.fault);
            EXPECT_EQ(outcome.fault->code, faultCodes::invalidAnswer);
        }
    }
}

// The session id comes from the service's answers and goes back on every request.
TEST_F(RemoteClientTest, SessionFromAnAnswerTravelsOnTheNextRequests)
{
    ASSERT_TRUE(call("signIn", signIn()).result);
    std::string session = client.sessionId();
    EXPECT_FALSE(session.empty());
    ASSERT_TRUE(call("signIn", signIn()).result);
    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].session, std::nullopt);
    EXPECT_EQ(requests[1].session, session);
    EXPECT_EQ(client.sessionId(), session);
}

// The duplicate-session fault drops the session id whichever call met it, so the
// next request opens a fresh session.
TEST_F(RemoteClientTest, NextRequestAfterADuplicateSessionCarriesNoSession)
{
    // given a client in a session
    ASSERT_TRUE(call("signIn", signIn()).result);
    std::string first = client.sessionId();
    // when the sign-in meets the duplicate-session fault
    service.script(ScriptedFault::duplicateSession().on("signIn"));
    auto outcome = call("signIn", signIn());
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, faultCodes::duplicateSession);
    // then the client holds no session, the next request carries none and gets a new one
    EXPECT_EQ(client.sessionId(), "");
    ASSERT_TRUE(call("signIn", signIn()).result);
    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].session, first);
    EXPECT_EQ(requests[2].session, std::nullopt);
    EXPECT_FALSE(client.sessionId().empty());
    EXPECT_NE(client.sessionId(), first);
}

TEST_F(RemoteClientTest, RequestWaitingBehindTheFaultedOneGoesWithoutTheSession)
{
    ASSERT_TRUE(call("signIn", signIn()).result);
    // given two calls sent in one turn, the first of which meets the fault
    service.script(ScriptedFault::duplicateSession());
    auto faulted = client.call("pull", json::object());
    auto waiting = client.call("signIn", signIn());
    test::RemoteOutcome second = test::awaitAnswer(loop, waiting);
    // then the second left after the fault and carried no session
    auto requests = service.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[1].session.has_value());
    EXPECT_EQ(requests[2].session, std::nullopt);
    ASSERT_TRUE(second.result);
}

TEST_F(RemoteClientTest, SessionTheServiceNoLongerKnowsIsDroppedAndReplaced)
{
    ASSERT_TRUE(call("signIn", signIn()).result);
    service.forgetSessions();
    auto refused = call("signIn", signIn());
    ASSERT_TRUE(refused.fault);
    EXPECT_EQ(refused.fault->code, faultCodes::duplicateSession);
    auto retried = call("signIn", signIn());
    ASSERT_TRUE(retried.result);
    EXPECT_EQ((*retried.result)["status"], "1");
}

TEST_F(RemoteClientTest, SessionIdCanBeSetAndResetButNeverBreaksTheHeader)
{
    client.setSessionId("handed-over.session~1");
    EXPECT_EQ(client.sessionId(), "handed-over.session~1");
    client.resetSession();
    EXPECT_EQ(client.sessionId(), "");
    client.setSessionId("abc\r\nX-Injected: 1");
    EXPECT_EQ(client.sessionId(), "");
    ASSERT_TRUE(call("signIn", signIn()).result);
    EXPECT_EQ(service.requests()[0].session, std::nullopt);
}

// Plain http leaves the device for nobody; https is tried with its certificate checked.
TEST_F(RemoteClientTest, PlainHttpToAnotherHostIsRefusedUnsent)
{
    RemoteClient outside(loop, "http://sync.example.com/api/v1", options());
    auto outcome = call(outside, "signIn", signIn());
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, faultCodes::messageSend);
    EXPECT_NE(outcome.fault->message.find("refused"), std::string::npos);
}

TEST_F(RemoteClientTest, HttpsIsTriedAndFailsWithoutAValidPeer)
{
    // given an https address where only a plain-http service listens
    RemoteClient secure(loop, "https://" + service.pingHost() + "/api/v1", options());
    auto outcome = call(secure, "signIn", signIn());
    // then the exchange is tried, fails in the handshake and reaches no operation
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->code, faultCodes::messageSend);
    EXPECT_EQ(outcome.fault->message.find("refused"), std::string::npos);
    for (const auto& request : service.requests())
        EXPECT_NE(request.operation, "signIn");
}

TEST_F(RemoteClientTest, OperationNameThatIsNotAWordIsRefusedUnsent)
{
    for (const char* name : {"", "../ping", "push?x=1", "sign In", "push/"}) {
        auto outcome = call(name, json::object());
        ASSERT_TRUE(outcome.fault) << name;
        EXPECT_EQ(outcome.fault->code, faultCodes::messageSend) << name;
    }
    EXPECT_TRUE(service.requests().empty());
}

} // namespace
} // namespace tivora::platform::remote
