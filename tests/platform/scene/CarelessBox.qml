import Kesharo.Probes

Probe {}
