-- What the service's wrk scripts share: requests with a Host header, the searchvod call, reading a
-- keyword file, cycling through prepared requests, and the figures line they end with (requests per
-- second, latency percentiles and every kind of error: socket errors and statuses other than 2xx or 3xx).
local common = {}

-- A request as wrk.format makes it, with a Host header: wrk gives none to requests made while the
-- script loads, and nginx answers those with 400.
function common.format(method, path, headers, body)
  headers = headers or {}
  headers["Host"] = headers["Host"] or "127.0.0.1"
  return wrk.format(method, path, headers, body)
end

local template = '<?xml version="1.0"?>\r\n<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" '
  .. 'xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
  .. 'xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body '
  .. 'xmlns:NS1="urn:qvodsearchServiceIntf-IqvodsearchService" '
  .. 'SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><NS1:searchvod>'
  .. '<keyword xsi:type="xsd:string">%s</keyword></NS1:searchvod></SOAP-ENV:Body></SOAP-ENV:Envelope>'

-- The searchvod call for a keyword, as the program posts it.
function common.searchvod(keyword)
  local escaped = keyword:gsub("&", "&amp;"):gsub("<", "&lt;"):gsub(">", "&gt;")
  return common.format("POST", "/searchService.dll/soap/IqvodsearchService",
    { ["Content-Type"] = "application/x-www-form-urlencoded" }, string.format(template, escaped))
end

-- The lines of a file, in order.
function common.lines(path)
  local lines = {}
  for line in io.lines(path) do
    lines[#lines + 1] = line
  end
  return lines
end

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
