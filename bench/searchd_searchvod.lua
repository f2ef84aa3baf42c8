-- wrk script: searchvod requests to searchd, cycling through a mix of keywords.
local keywords = { "地球", "流浪", "江湖", "传奇", "风云奇缘", "The Silent", "river", "Golden Empire",
                   "午夜", "少年行者", "Harbor", "明月", "frozen sig", "古城之恋", "wand", "no such title" }

local template = '<?xml version="1.0"?>\r\n<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" '
  .. 'xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
  .. 'xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body '
  .. 'xmlns:NS1="urn:qvodsearchServiceIntf-IqvodsearchService" '
  .. 'SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><NS1:searchvod>'
  .. '<keyword xsi:type="xsd:string">%s</keyword></NS1:searchvod></SOAP-ENV:Body></SOAP-ENV:Envelope>'

local requests = {}
for i, keyword in ipairs(keywords) do
  requests[i] = wrk.format("POST", "/searchService.dll/soap/IqvodsearchService",
    { ["Content-Type"] = "application/x-www-form-urlencoded" }, string.format(template, keyword))
end

local common = dofile("bench/searchd_common.lua")
request = common.cycle(requests)
done = common.done
