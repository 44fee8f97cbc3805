"""A WebSocket server built on somebody else's protocol and DEFLATE code.

It prints its port, greets with the request headers, and answers each message with the sizes of its frames and its text.
The message "close:REASON" makes it close; how the connection ended is printed. Arguments: [CERTIFICATE KEY].
"""

import asyncio
import ssl
import sys
import zlib

import websockets

HEADERS = ("Authorization", "X-Language", "ClientVersion", "Compressed")


class FrameCounter(websockets.WebSocketServerProtocol):
    frame_sizes = ()

    async def read_data_frame(self, max_size):
        frame = await super().read_data_frame(max_size)
        if frame is not None:
            self.frame_sizes += (len(frame.data),)
            if frame.fin:
                self.messages_framed.append(self.frame_sizes)
                self.frame_sizes = ()
        return frame

    def connection_made(self, transport):
        self.messages_framed = []
        super().connection_made(transport)


async def talk(line):
    compressed = line.request_headers.get("Compressed") == "true"

    async def say(text):
        if not compressed:
            return await line.send(text)
        packed = zlib.compress(text.encode(), wbits=-15)
        await line.send([packed[:5], packed[5:]])

    await say("|".join(line.request_headers.get(name, "") for name in HEADERS))
    async for message in line:
        text = zlib.decompress(message, wbits=-15).decode() if compressed else message
        if text.startswith("close:"):
            return await line.close(reason=text.removeprefix("close:"))
        await say(f"{'+'.join(map(str, line.messages_framed.pop(0)))} {text}")
    print(line.close_code, line.close_reason, flush=True)


async def main():
    tls = None
    if sys.argv[1:]:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*sys.argv[1:])
    async with websockets.serve(talk, "127.0.0.1", 0, create_protocol=FrameCounter, ssl=tls) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        await asyncio.get_running_loop().run_in_executor(None, sys.stdin.read)


asyncio.run(main())
