/*
 * Runs the discovery datagram codec on fuzzer bytes and, separately, on one fixed announcement.
 */
#include "ZuFuzzHarness.h"

#include "ZuDiscoveryDatagram.h"

// Whatever a datagram says, decoding it either fails and leaves an empty announcement, or
// yields one that encodes and decodes to itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZuDiscoveryAnnouncement first;
    const ZuAppStatus status = ZuDiscoveryDatagram::decode(reinterpret_cast<const char*>(data), qsizetype(size), first);
    if (status.isError()) {
        ZU_FUZZ_REQUIRE(first == ZuDiscoveryAnnouncement());
        return 0;
    }
    QByteArray again;
    ZU_FUZZ_REQUIRE(ZuDiscoveryDatagram::encode(first, again).isOk());
    ZuDiscoveryAnnouncement second;
    ZU_FUZZ_REQUIRE(ZuDiscoveryDatagram::decode(again.constData(), again.size(), second).isOk());
    // Announcements are compared, not bytes, so an accepted datagram need not be laid out exactly
    // as encode() writes it.
    ZU_FUZZ_REQUIRE(first == second);
    return 0;
}

// Catches a decoder that has come to refuse good input: the fuzz entry point would still pass
// then, because it returns early on an error with an empty announcement.
bool zuFuzzWellFormedStillParses()
{
    ZuDiscoveryAnnouncement sent;
    sent.serverId = QUuid::createUuid();
    sent.controlPort = 64200;
    sent.streamPort = 49681;
    sent.nodeSubtypes = {1, 2, 4};
    sent.serverName = QStringLiteral("server");
    QByteArray datagram;
    ZuDiscoveryAnnouncement received;
    return ZuDiscoveryDatagram::encode(sent, datagram).isOk()
        && ZuDiscoveryDatagram::decode(datagram.constData(), datagram.size(), received).isOk() && received == sent;
}
