-- wrk script: the start page, which touches neither the catalogue nor the XML parser; its tail is the
-- tail of the connection handling and of the machine alone, to hold the other mixes against.
local common = dofile("bench/searchd_common.lua")
request = common.cycle({ common.format("GET", "/Software/Search/1.html") })
done = common.done
