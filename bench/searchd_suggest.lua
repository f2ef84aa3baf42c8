-- wrk script: keyword suggestions from searchd, cycling through keywords as the program sends them
-- (percent-encoded UTF-8), with the figures line of searchd_common.lua.
local keywords = { "%E8%A5%BF", "%E5%9C%B0%E7%90%83", "%E6%B5%81", "The", "river", "%E6%98%8E%E6%9C%88",
                   "wand", "%FF%FE", "no%20such%20title" }

local common = dofile("bench/searchd_common.lua")
local requests = {}
for i, keyword in ipairs(keywords) do
  requests[i] = common.format("GET", "/su?wd=" .. keyword .. "&p=3&cb=a&t=b")
end
request = common.cycle(requests)
done = common.done
