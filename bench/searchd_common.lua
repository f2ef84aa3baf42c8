-- What the service's wrk scripts share: cycling through their prepared requests, and the figures
-- line they end with (requests per second, latency percentiles and every kind of error: socket
-- errors and statuses other than 2xx or 3xx).
local common = {}

function common.cycle(requests)
  local counter = 0
  return function()
    counter = counter + 1
    return requests[(counter % #requests) + 1]
  end
end

function common.done(summary, latency, requests)
  io.write(string.format("requests/s %.0f  p50 %.0f us  p99 %.0f us  max %.0f us  errors %d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50), latency:percentile(99), latency.max,
    summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write +
    summary.errors.timeout))
end

return common
