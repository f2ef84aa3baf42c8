// The result string of each operation of the search service, before the reply escapes it.
//
//   searchvod, searchbaidu   records "code$$title$RU$year" separated by CR LF, for the titles with
//                            QVOD (resp. Baidu Player) links
//   getvodandzhuyan          the QVOD links joined by "$$", then "<zy>" and the title's cast
//   getbaidu                 the Baidu Player links joined by "$$"
//
// An unknown film code, or an index that is not a decimal integer, gives the empty result.
#pragma once

#include <string>

#include "searchd/Catalogue.h"
#include "searchd/SoapRequest.h"

namespace searchd {

inline constexpr size_t kMaxSearchRecords = 200;

std::string OperationResult(Catalogue& catalogue, const SoapCall& call);

}  // namespace searchd
