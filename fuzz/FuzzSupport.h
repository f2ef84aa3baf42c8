// What the fuzz targets share: checking a property (a failed check ends the run with a message, so
// the fuzzer keeps the input that broke it), cutting an input into the parts a target needs, and
// independent text checks to hold the parsers' results against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] void Fail(const char* condition, const char* file, int line);

// The parts of an input, cut at the first parts - 1 bytes 0x1E (the record separator); always
// exactly parts of them, the missing ones empty.
std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size, size_t parts);

// The text is well-formed UTF-8: no stray or missing continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// A byte below 0x20, or 0x7F.
bool HasControl(std::string_view text);

// A valid UTF-8 text holds a C0 or C1 control, DEL, or a direction embedding, override or isolate
// (U+202A to U+202E, U+2066 to U+2069): what no shown or copied text may hold.
bool HasControlOrOverride(std::string_view text);

// The text with its control bytes (as HasControl counts them) left out.
std::string WithoutControls(std::string_view text);

}  // namespace fuzz

// A property every input must keep; the condition's text names the property in the report.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::fuzz::Fail(#condition, __FILE__, __LINE__))
