// What a server does with a peer that does not speak the client's wire: a frame that does not decrypt closes that
// connection alone; a request that does not decode, or that no handler knows, gets the error notice.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/socket_tcp.h"
#include "platform/cipher.h"
#include "sandbox/sandbox_fixture.h"

namespace {

using sandboxtest::SandboxTest;
using Bytes = std::vector<uint8_t>;

// A bare client socket with bounded waits.
class RawPeer {
  public:
    explicit RawPeer(int port) {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() { ::close(socket); }

    void Send(const Bytes& bytes) {
        ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    // Up to count bytes; fewer when the peer closes or two seconds pass.
    Bytes Read(std::size_t count) {
        Bytes bytes(count);
        std::size_t got = 0;
        while (got < count) {
            pollfd wait{socket, POLLIN, 0};
            if (::poll(&wait, 1, 2000) != 1) break;
            const auto n = ::recv(socket, bytes.data() + got, count - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }
    bool ClosedByPeer() {
        pollfd wait{socket, POLLIN, 0};
        if (::poll(&wait, 1, 2000) != 1) return false;
        uint8_t byte = 0;
        return ::recv(socket, &byte, 1, 0) == 0;
    }

    bool connected = false;

  private:
    int socket = -1;
};

class Wire : public SandboxTest {
  protected:
    Bytes Frame(int32_t id, const Bytes& plain) {
        const std::string key = servers->PayloadKey(), iv = servers->PayloadIv();
        const auto encrypted =
            *platform::crypto::DesCbcEncrypt(plain, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
        return net::SocketTcp::BuildFrame(id, encrypted);
    }
    // The error notice that answers, decrypted and decoded.
    Shared<CommonProtocol::ErrorCode> Notice(RawPeer& peer) {
        const auto head = peer.Read(8);
        if (head.size() < 8) return {};
        const auto length = UtilsExtend::BytesToIntBigEnd(std::span(head).first(4));
        EXPECT_EQ(UtilsExtend::BytesToIntBigEnd(std::span(head).subspan(4)), 100);
        const auto body = peer.Read(static_cast<std::size_t>(length - 4));
        const std::string key = servers->PayloadKey(), iv = servers->PayloadIv();
        const auto plain =
            platform::crypto::DesCbcDecrypt(body, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
        return plain ? Proto::Unmarshal<CommonProtocol::ErrorCode>(*plain) : nullptr;
    }
};

TEST_F(Wire, AFrameThatDoesNotDecryptClosesThatConnectionAlone) {
    RawPeer stranger(servers->GamePort());
    ASSERT_TRUE(stranger.connected);
    stranger.Send(net::SocketTcp::BuildFrame(2000, Bytes{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(stranger.ClosedByPeer());
    EXPECT_TRUE(NewAccountInGame()) << "the server goes on for everyone else";
}

TEST_F(Wire, ARequestThatDoesNotDecodeOrThatNoHandlerKnowsIsRefused) {
    RawPeer peer(servers->LoginPort());
    ASSERT_TRUE(peer.connected);
    const struct {
        int32_t id;
        Bytes payload;
        const char* text;
    } cases[] = {
        {static_cast<int32_t>(LoginSer::MsgId::LoginToSer), {0xFF, 0xFF, 0xFF}, "请求无法识别"},
        {static_cast<int32_t>(LoginSer::MsgId::IdCardCheck), {0}, "该功能暂未开放"},
    };
    for (const auto& c : cases) {
        peer.Send(Frame(c.id, c.payload));
        const auto notice = Notice(peer);
        ASSERT_TRUE(notice) << c.id;
        EXPECT_EQ(notice->RpcCode, c.id);
        EXPECT_EQ(notice->Info, c.text);
    }
    // A heartbeat is no request: nothing answers it, and the connection stays.
    peer.Send(Bytes(net::TcpNet::heartBeatBytes.begin(), net::TcpNet::heartBeatBytes.end()));
    peer.Send(Frame(static_cast<int32_t>(LoginSer::MsgId::IdCardCheck), {0}));
    const auto notice = Notice(peer);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->RpcCode, static_cast<int32_t>(LoginSer::MsgId::IdCardCheck));
}

}  // namespace
