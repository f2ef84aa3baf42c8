-- wrk script: searchvod requests with the keywords of a file, one a line, the most popular first
-- (bench/searchd_keywords writes one drawn from a catalogue's titles), as users would send them:
--
--   wrk ... -s bench/searchd_keywords.lua URL -- KEYWORD_FILE zipf|uniform
--
-- zipf draws the keyword of rank k with a probability proportional to 1/k (Zipf's law, exponent 1);
-- uniform draws every keyword alike. Each thread draws its own reproducible sequence.
local common = dofile("bench/searchd_common.lua")

local threads = 0
function setup(thread)
  threads = threads + 1
  thread:set("seed", threads)
end

local requests = {}
local cumulative = {}

function init(args)
  local total = 0
  for rank, keyword in ipairs(common.lines(args[1])) do
    requests[rank] = common.searchvod(keyword)
    total = total + (args[2] == "zipf" and 1 / rank or 1)
    cumulative[rank] = total
  end
  for rank = 1, #cumulative do
    cumulative[rank] = cumulative[rank] / total
  end
  math.randomseed(seed)
end

-- The first rank whose cumulative share reaches a uniform draw.
function request()
  local draw = math.random()
  local low, high = 1, #cumulative
  while low < high do
    local middle = math.floor((low + high) / 2)
    if cumulative[middle] < draw then
      low = middle + 1
    else
      high = middle
    end
  end
  return requests[low]
end

done = common.done
