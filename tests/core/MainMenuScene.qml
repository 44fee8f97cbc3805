import Kesharo.Platform

SceneInstaller {}
