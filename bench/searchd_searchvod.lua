-- wrk script: searchvod requests to searchd, cycling through a mix of keywords.
local keywords = { "地球", "流浪", "江湖", "传奇", "风云奇缘", "The Silent", "river", "Golden Empire",
                   "午夜", "少年行者", "Harbor", "明月", "frozen sig", "古城之恋", "wand", "no such title" }

local common = dofile("bench/searchd_common.lua")
local requests = {}
for i, keyword in ipairs(keywords) do
  requests[i] = common.searchvod(keyword)
end
request = common.cycle(requests)
done = common.done
