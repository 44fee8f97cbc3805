"""Starts the stand-in program and plays up to the first deal with nothing but urllib, websockets and zlib."""

import asyncio
import json
import subprocess
import sys
import urllib.request
import uuid
import zlib

import websockets

DIRECT = urllib.request.build_opener(urllib.request.ProxyHandler({}))


def ask(url, body=None, token=""):
    headers = {"Authorization": f"Bearer {token}", "lang": "english", "Content-Type": "application/json"}
    data = None if body is None else json.dumps(body).encode()
    with DIRECT.open(urllib.request.Request(url, data, headers), timeout=30) as answer:
        return json.load(answer)


def connect(url, token):
    headers = {"Authorization": f"Bearer {token}", "X-Language": "english", "ClientVersion": "1.0", "Compressed": "true"}
    return websockets.connect("ws" + url.removeprefix("http"), extra_headers=headers)


async def packets(socket):
    async for message in socket:
        yield zlib.decompress(message, wbits=-15).decode()


async def send(socket, text):
    await socket.send(zlib.compress(text.encode(), wbits=-15))


async def find_match(base, token):
    async with connect(base + "core/ws/event", token) as events:
        tracker_id = ask(base + "matchmaking/request/1?isFourPlayer=true", token=token)
        async for packet in packets(events):
            if packet.startswith("A"):
                push_id, envelope = packet[1:].split(";", 1)
                await send(events, "K" + push_id)
                tracker = json.loads(json.loads(envelope)["Message"])
                if tracker["id"] == tracker_id and tracker["matched"]:
                    return tracker_id


async def first_deal(base, token, tracker_id):
    async with connect(base + "core/ws/room/" + tracker_id, token) as room:
        await send(room, uuid.uuid4().hex)
        async for packet in packets(room):
            if packet.startswith("R"):
                number, _, command = packet[1:].split(";", 2)
                await send(room, f"P0;{number};")
                if deal := json.loads(command).get("InitialDeck"):
                    return [hand["$values"] for seat, hand in deal.items() if seat != "$type"]


async def play(base):
    center = ask(base + "v2/auth/login", {"uuid": "outside", "appid": 4, "region": ""})
    token = ask(base + "auth/login", center)["token"]
    return await first_deal(base, token, await find_match(base, token))


def main(program):
    with subprocess.Popen([program, "--port", "0", "--seed", "1"], stdout=subprocess.PIPE, text=True) as server:
        try:
            base = server.stdout.readline().split()[2]
            hands = asyncio.run(asyncio.wait_for(play(base), 100))
        finally:
            server.terminate()
        log = server.stdout.read()
    if "VIOLATION" in log:
        sys.exit(log)
    (size,) = {len(hand) for hand in hands}
    print(f"dealt {size} cards to each of {len(hands)} seats")


if __name__ == "__main__":
    main(sys.argv[1])
